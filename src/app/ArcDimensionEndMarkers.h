// The end markers of the dimension line: a line arrow drawn as two short lines, or one of the
// host's point markers. When the two markers reach further along the line than it is long, both
// are turned round to stand outside its ends.
#pragma once

#include <array>

#include "app/ArcDimension.h"
#include "app/ArcDimensionGeometry.h"

// The "z" flag written ahead of each of the dimension's entities ("z3").
inline constexpr int kDimensionEntityAttr = 4;

// One end's marker as it is written: a line arrow (kind 0) as two lines from its tip at `at` to
// arrowEnds, or a point marker of code `kind` at `at`, size factor `size`, turned to `direction`.
struct EndMarkerPlan {
  int kind = 0;
  PlanePoint at;
  double direction = 0.0;  // degrees: the marker points this way, away from the other end
  double size = 1.0;
  std::array<PlanePoint, 2> arrowEnds{};  // the line arrow's lines at +aang and -aang
};

struct EndMarkersPlan {
  EndMarkerPlan start;  // at d1, kind k1
  EndMarkerPlan end;    // at d2, kind k2
};

// The markers k1 at d1 and k2 at d2 (settings.k1, k2, ms, alen, aang). scale turns paper mm into
// drawing units; it applies to the reaches and the arrow length, not to a point marker's size
// factor ms. An index without a list entry (-1: no selection) reaches as far as a line arrow and
// is written as a point marker with that index as its code.
EndMarkersPlan PlanEndMarkers(PlanePoint d1, PlanePoint d2, const ArcDimensionSettings& settings,
                              double scale);

// Writes the two markers, each entity preceded by S_Attr(4) and one more S_Attr(4) between the
// two ends.
void WriteEndMarkers(TJGdata& jg, const EndMarkersPlan& markers);

// PlanEndMarkers, then WriteEndMarkers.
void DrawEndMarkers(TJGdata& jg, PlanePoint d1, PlanePoint d2, const ArcDimensionSettings& settings,
                    double scale);
