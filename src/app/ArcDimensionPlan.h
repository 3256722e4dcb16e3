// Everything the dimension's commands carry, computed from the exchange object and the dialog's
// values before a single command is written: the two extension arcs, the dimension line with its
// value text and its place, and the end markers. The writer sends exactly this; the checks of OK
// look at exactly this, so what is refused is what would have been drawn wrong.
#pragma once

#include <string>

#include "app/ArcDimension.h"
#include "app/ArcDimensionEndMarkers.h"
#include "app/ArcDimensionGeometry.h"

// One extension arc as S_Arc takes it: about centre, counter-clockwise from angles.sa to .ea.
struct ExtensionArcPlan {
  PlanePoint centre;
  double radius = 0.0;
  double measuredDeg = 0.0;  // the direction of its measured point from the centre
  ArcAngles angles;
};

struct ArcDimensionPlan {
  ExtensionArcPlan arcA;  // through the start point A, radius CA
  ExtensionArcPlan arcB;  // through the end point B, radius CB
  double rayDeg = 0.0;    // the direction of the dimension line's ray from the centre
  PlanePoint d1;          // the dimension line's end on the circle of A
  PlanePoint d2;          // its end on the circle of B
  double length = 0.0;    // from d1 to d2: the measured value
  TJwwTextStyle style;    // the value text's
  std::u16string value;  // the value text
  TextPlacement place;   // where the value text stands and which way it reads
  EndMarkersPlan markers;
};

// The dimension of jg's indicated points 1 to 4 (a point the host did not send stands at (0, 0))
// with the dialog's values. Nothing is checked: radii of 0 or coordinates near the end of the
// range give infinite or undefined numbers in the plan, which IsDrawable tells.
ArcDimensionPlan PlanArcDimension(const TJGdata& jg, const ArcDimensionSettings& settings);

// True when every length and point of the plan is a finite number and every angle one that the
// exchange file can carry: reals are written with 15 significant digits, so an angle of 1e15
// degrees or more loses even its units on the way and no longer says where on its circle an arc
// begins or ends (a gap far longer than its circle gives such a start angle).
bool IsDrawable(const ArcDimensionPlan& plan);
