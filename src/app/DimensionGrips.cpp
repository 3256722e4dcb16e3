/*
 * Places four drag handles on a planned dimension, finds the one under a pane position, and turns
 * a dragged position back into a dialog value. PlaceGrips fills a DimensionGrips, and the
 * functions after it read everything from that, so it has to run first. Handles are held in
 * drawing units; hit testing happens in pixels, and the lengths handed back are paper mm because
 * they are divided by the stored scale.
 */
#include "app/DimensionGrips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "preview/Style.h"
#include "util/MyFunc.h"

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Takes the running sense from the same test ExtensionArcAngles uses, so the handle ends chosen in
// PlaceGrips match the arc as planned.
GripArc ReadArc(const ExtensionArcPlan& arc, double rayDeg) {
  return GripArc{arc.radius, arc.measuredDeg, ArcRunsClockwise(arc.measuredDeg, rayDeg)};
}

PlanePoint OnCircle(PlanePoint centre, double radius, double deg) {
  return PointAtAngle(centre, radius, deg);
}

preview::Pt AsPt(PlanePoint p) {
  return {p.x, p.y};
}

// The projection is clamped to the segment, so beyond an end the distance is to that end. A
// segment of zero length keeps t at 0 and measures to a, avoiding a division by zero.
double DistanceToSegment(preview::Pt p, preview::Pt a, preview::Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double lengthSquared = dx * dx + dy * dy;
  double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Paper mm along an arc of the grips' radius for a turn of turnDeg.
double ArcLengthMm(const DimensionGrips& grips, const GripArc& arc, double turnDeg) {
  return arc.radius * (turnDeg / kDegreesPerRadian) / grips.scale;
}

}  // namespace

DimensionGrips PlaceGrips(const ArcDimensionPlan& plan, PlanePoint centre, double scale) {
  DimensionGrips grips;
  grips.centre = centre;
  grips.scale = scale;
  grips.rayDeg = plan.rayDeg;
  // With equal radii A counts as the inner circle. The overshoot is handled on the inner arc and
  // the gap on the outer one.
  const bool aInner = plan.arcA.radius <= plan.arcB.radius;
  grips.lineInner = aInner ? plan.d1 : plan.d2;
  grips.lineOuter = aInner ? plan.d2 : plan.d1;
  const ExtensionArcPlan& inner = aInner ? plan.arcA : plan.arcB;
  const ExtensionArcPlan& outer = aInner ? plan.arcB : plan.arcA;
  grips.overshootArc = ReadArc(inner, plan.rayDeg);
  grips.gapArc = ReadArc(outer, plan.rayDeg);

  // The value text: u along its reading direction, n to its left; its box from the base point
  // along its visible length (the spacing after the last character not counted) and up its height.
  const PlanePoint u{plan.place.ux / 10, plan.place.uy / 10};
  grips.textNormal = {-u.y, u.x};
  grips.lineMiddle = {(plan.d1.x + plan.d2.x) / 2, (plan.d1.y + plan.d2.y) / 2};
  const TJwwMojisyu& look = plan.style.look;
  grips.textHalfHeight = look.h * scale / 2;
  const double halfLength =
      std::max(0.0, TextWidth(plan.value, look.w, look.d) - look.d) * scale / 2;

  auto& at = grips.at;
  at[static_cast<size_t>(GripKind::Direction)] = grips.lineOuter;
  at[static_cast<size_t>(GripKind::Text)] = {
      plan.place.px + u.x * halfLength + grips.textNormal.x * grips.textHalfHeight,
      plan.place.py + u.y * halfLength + grips.textNormal.y * grips.textHalfHeight};
  const ArcAngles& innerAngles = inner.angles;
  // A clockwise arc is stored from the ray's side, so its overshoot end is sa and its gap end is
  // ea. With the ray at 30 and the point at 100 degrees the ray is 290 ahead, so the arc is
  // clockwise and sa is 30 minus the overshoot.
  at[static_cast<size_t>(GripKind::Overshoot)] = OnCircle(
      centre, inner.radius, grips.overshootArc.clockwise ? innerAngles.sa : innerAngles.ea);
  at[static_cast<size_t>(GripKind::Gap)] =
      OnCircle(centre, outer.radius, grips.gapArc.clockwise ? outer.angles.ea : outer.angles.sa);
  return grips;
}

// Handles win over the line, which is tried only when no handle is hit and then counts as the
// direction handle.
std::optional<GripKind> GripAt(const DimensionGrips& grips, const preview::PaneView& view,
                               preview::Pt px) {
  const preview::PixelView pixels = view.Pixels();
  const double reach = (preview::style::kGripSidePx / 2 + kGripSlackPx) * view.markScale;
  std::optional<GripKind> nearest;
  double nearestDistance = 0.0;
  for (GripKind kind : kGripKinds) {
    const preview::Pt at = pixels.Pixel(AsPt(grips.At(kind)));
    const double dx = std::fabs(px.x - at.x), dy = std::fabs(px.y - at.y);
    // Written as a negation so that a handle with an undefined position is skipped.
    if (!(dx <= reach && dy <= reach)) continue;
    const double distance = std::hypot(dx, dy);
    // The strict comparison leaves a tie with the kind listed earlier in kGripKinds.
    if (!nearest || distance < nearestDistance) {
      nearest = kind;
      nearestDistance = distance;
    }
  }
  if (nearest) return nearest;
  const double lineDistance = DistanceToSegment(px, pixels.Pixel(AsPt(grips.lineInner)),
                                                pixels.Pixel(AsPt(grips.lineOuter)));
  if (lineDistance <= kGripLineReachPx * view.markScale) return GripKind::Direction;
  return std::nullopt;
}

// The result lies above -180 and up to 180: from 350 to 10 fmod gives -340, which becomes 20,
// while exactly -180 becomes 180.
double TurnBetween(double fromDeg, double toDeg) {
  double turn = std::fmod(toDeg - fromDeg, 360.0);
  if (turn <= -180) turn += 360;
  if (turn > 180) turn -= 360;
  return turn;
}

double DirectionOf(const DimensionGrips& grips, PlanePoint p) {
  const double deg = std::atan2(p.y - grips.centre.y, p.x - grips.centre.x) * kDegreesPerRadian;
  return deg < 0 ? deg + 360 : deg;
}

// Inverse of the text handle's placement: half the text height is taken off, so the handle's own
// position gives back the current distance, negative on the other side of the line.
double TextDistanceAt(const DimensionGrips& grips, PlanePoint p) {
  const double across = (p.x - grips.lineMiddle.x) * grips.textNormal.x +
                        (p.y - grips.lineMiddle.y) * grips.textNormal.y;
  return (across - grips.textHalfHeight) / grips.scale;
}

// The length along the arc from the direction fromDeg to p, of those a whole turn apart the one
// nearest nearMm.
double LengthNear(const DimensionGrips& grips, const GripArc& arc, double fromDeg, PlanePoint p,
                  double nearMm) {
  // Makes lengths positive in the arc's own running sense; a position behind fromDeg gives a
  // negative one.
  const double sign = arc.clockwise ? -1.0 : 1.0;
  const double turn = sign * TurnBetween(fromDeg, DirectionOf(grips, p));
  const double wholeTurnMm = ArcLengthMm(grips, arc, 360.0);
  const double length = ArcLengthMm(grips, arc, turn);
  // A circle without a positive length would divide by zero below, so the plain length is
  // returned.
  if (!(wholeTurnMm > 0.0) || !std::isfinite(nearMm)) return length;
  // Keeps a drag continuous past half a turn. With a whole turn of 100 mm, a length of 10 and
  // nearMm 195, round(1.85) adds two turns and gives 210.
  return length + wholeTurnMm * std::round((nearMm - length) / wholeTurnMm);
}

double OvershootAt(const DimensionGrips& grips, PlanePoint p, double nearMm) {
  return LengthNear(grips, grips.overshootArc, grips.rayDeg, p, nearMm);
}

double GapAt(const DimensionGrips& grips, PlanePoint p, double nearMm) {
  return LengthNear(grips, grips.gapArc, grips.gapArc.measuredDeg, p, nearMm);
}
