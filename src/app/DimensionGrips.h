// The grips on the dimension in the preview pane: where each stands on the dimension as the
// builder plans it (and so as the pane draws it), which one the pointer takes, and what value a
// pointer at a drawing point stands for.
//
// - Direction: at the dimension line's outer end (the end farther from the centre); the line
//   itself takes the pointer too. It turns the line about the centre.
// - Text: in the middle of the value text. It sets the text's distance from the line.
// - Overshoot: at the overshoot end of the inner extension arc. It sets the overshoot.
// - Gap: at the gap end of the outer extension arc, near its measured point. It sets the gap.
// The two length grips stand on different arcs, so that they do not cover each other.
#pragma once

#include <array>
#include <optional>

#include "app/ArcDimensionGeometry.h"
#include "app/ArcDimensionPlan.h"
#include "preview/PanePicture.h"

enum class GripKind { Direction, Text, Overshoot, Gap };
inline constexpr std::array<GripKind, 4> kGripKinds = {GripKind::Direction, GripKind::Text,
                                                       GripKind::Overshoot, GripKind::Gap};

// How far beyond its square a grip takes the pointer, and how near the dimension line the pointer
// must be for the line to take it, in pixels at 96 DPI.
inline constexpr double kGripSlackPx = 2.0;
inline constexpr double kGripLineReachPx = 4.0;

// One extension arc as a grip reads it.
struct GripArc {
  double radius = 0.0;
  double measuredDeg = 0.0;  // its measured point's direction
  bool clockwise = false;    // it runs clockwise from its measured point to the ray
};

struct DimensionGrips {
  PlanePoint centre;
  double scale = 1.0;   // drawing units per paper mm
  double rayDeg = 0.0;  // the dimension line's direction from the centre
  PlanePoint lineInner;
  PlanePoint lineOuter;
  GripArc overshootArc;  // the inner extension arc
  GripArc gapArc;        // the outer one
  PlanePoint lineMiddle;
  PlanePoint textNormal;        // unit vector to the left of the text's reading direction
  double textHalfHeight = 0.0;  // drawing units
  std::array<PlanePoint, kGripKinds.size()> at{};  // by GripKind

  const PlanePoint& At(GripKind kind) const { return at[static_cast<size_t>(kind)]; }
};

// The grips of the planned dimension whose centre is centre, at scale drawing units per paper mm.
DimensionGrips PlaceGrips(const ArcDimensionPlan& plan, PlanePoint centre, double scale);

// The grip whose square (of the view's density) holds pixel px, the nearest when several do; the
// direction grip when only the dimension line passes near px; nothing otherwise.
std::optional<GripKind> GripAt(const DimensionGrips& grips, const preview::PaneView& view,
                               preview::Pt px);

// The direction of point p from the centre, degrees in [0, 360).
double DirectionOf(const DimensionGrips& grips, PlanePoint p);
// The text distance, in paper mm, that puts the text grip at the height of p above the line.
double TextDistanceAt(const DimensionGrips& grips, PlanePoint p);
// The overshoot and the gap, in paper mm along their arcs, that put their grip at p's direction;
// negative when p lies on the other side of the line or of the measured point.
// An arc runs round its centre as often as its length asks, so a point reads as many lengths,
// a whole turn of the arc apart: these give the one nearest nearMm (a drag passes the length it
// read last, so that the reading follows the pointer round and round).
double OvershootAt(const DimensionGrips& grips, PlanePoint p, double nearMm = 0.0);
double GapAt(const DimensionGrips& grips, PlanePoint p, double nearMm = 0.0);

// The angle in (-180, 180] that turns the direction fromDeg to toDeg counter-clockwise.
double TurnBetween(double fromDeg, double toDeg);
