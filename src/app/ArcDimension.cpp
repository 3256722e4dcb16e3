// The arc-leader dimension run: reads the indicated points and the host's settings from the
// exchange object, plans the dimension, writes its commands in the host's order and saves them.
#include "app/ArcDimension.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "app/ArcDimensionEndMarkers.h"
#include "app/ArcDimensionGeometry.h"
#include "app/ArcDimensionPlan.h"
#include "app/ArcDimensionValueText.h"
#include "exchange/EntityRules.h"
#include "util/MyFunc.h"

namespace {

// The host's number ("hp1") of the centre; start, end and direction point follow it.
constexpr std::size_t kCentrePoint = 1;

// The numbered text styles of Mojisyu.
constexpr int kFirstTextStyle = 1;
constexpr int kLastTextStyle = 10;

void ShowStatus(const StatusTextSink& showStatus, const char16_t* text) {
  if (showStatus) showStatus(text);
}

bool IsNumberedTextStyle(int n) {
  return n >= kFirstTextStyle && n <= kLastTextStyle;
}

TJwwTextStyle NumberedTextStyle(const TJGdata& jg, int n) {
  return TJwwTextStyle{n, jg.Mojisyu[static_cast<std::size_t>(n)]};
}

// The style chosen in the list: a numbered style, or (for entry 0, and for no selection) the
// host's current one. A current style number outside 1..10 other than 0 falls back to style 1.
TJwwTextStyle ChosenTextStyle(const TJGdata& jg, int choice) {
  if (IsNumberedTextStyle(choice)) return NumberedTextStyle(jg, choice);
  if (jg.CurMjs == 0) return TJwwTextStyle{0, jg.CurMjsLook()};
  return NumberedTextStyle(jg, IsNumberedTextStyle(jg.CurMjs) ? jg.CurMjs : kFirstTextStyle);
}

void WriteHostAttributes(TJGdata& jg) {
  jg.S_LGrp(jg.CurLGrp);
  jg.S_Lay(jg.CurLay);
  jg.S_Col(jg.CurCol, 0);
  jg.S_PCol(jg.CurCol, 0);
  jg.S_Ltp(jg.CurLtp, 0);
  jg.S_Wid(jg.CurWid);
  jg.S_Font(jg.CurFont);
}

// The extension arc on the circle about `centre` through `measured`, leading round to the ray at
// rayDeg; gap and overshoot are drawing-unit lengths along the circle.
ExtensionArcPlan PlanExtensionArc(PlanePoint centre, PlanePoint measured, double rayDeg, double gap,
                                  double overshoot) {
  const double radius = Distance(centre.x, centre.y, measured.x, measured.y);
  const double measuredDeg = AngleDeg(measured.x - centre.x, measured.y - centre.y);
  return ExtensionArcPlan{centre, radius, measuredDeg,
                          ExtensionArcAngles(measuredDeg, rayDeg, ArcLengthToDegrees(gap, radius),
                                             ArcLengthToDegrees(overshoot, radius))};
}

void WriteExtensionArc(TJGdata& jg, const ExtensionArcPlan& arc) {
  jg.S_Attr(kDimensionEntityAttr);
  jg.S_Arc(arc.centre.x, arc.centre.y, arc.radius, arc.angles.sa, arc.angles.ea, 1.0, 0.0);
}

// Angles in degrees of this size or more are written without their units (15 significant digits).
constexpr double kWritableAngleLimit = 1e15;

bool IsFinite(PlanePoint p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

bool IsWritableAngle(double degrees) {
  return std::fabs(degrees) < kWritableAngleLimit;  // false for infinities and NaN too
}

bool IsDrawable(const ExtensionArcPlan& arc) {
  return IsFinite(arc.centre) && std::isfinite(arc.radius) && IsWritableAngle(arc.angles.sa) &&
         IsWritableAngle(arc.angles.ea);
}

bool IsDrawable(const EndMarkerPlan& marker) {
  return IsFinite(marker.at) && IsWritableAngle(marker.direction) && std::isfinite(marker.size) &&
         IsFinite(marker.arrowEnds[0]) && IsFinite(marker.arrowEnds[1]);
}

}  // namespace

DimensionPoints ReadDimensionPoints(const TJGdata& jg) {
  DimensionPoints points;
  for (int i = 0; i < DimensionPoints::kCount; ++i) {
    const std::size_t n = kCentrePoint + static_cast<std::size_t>(i);
    if (n >= jg.IPoints.size()) continue;  // stands at (0, 0), not sent
    points.at[static_cast<std::size_t>(i)] = PlanePoint{jg.IPoints[n].x, jg.IPoints[n].y};
    points.sent[static_cast<std::size_t>(i)] = jg.IPoints[n].flg;
  }
  return points;
}

double CurrentLayerGroupScale(const TJGdata& jg) {
  if (jg.CurLGrp < 0 || static_cast<std::size_t>(jg.CurLGrp) >= jg.LGrpScale.size()) return 1.0;
  return jg.LGrpScale[static_cast<std::size_t>(jg.CurLGrp)];
}

ArcDimensionPlan PlanArcDimension(const TJGdata& jg, const ArcDimensionSettings& settings) {
  const double scale = CurrentLayerGroupScale(jg);
  const double textDistance = settings.dt * scale;
  const double gap = settings.g * scale;
  const double overshoot = std::fabs(settings.o) * scale;

  const DimensionPoints points = ReadDimensionPoints(jg);
  const PlanePoint c = points.centre(), a = points.start(), b = points.end();
  const PlanePoint q = settings.directionPoint.value_or(points.direction());
  const double rayDeg = AngleDeg(q.x - c.x, q.y - c.y);

  ArcDimensionPlan plan;
  plan.rayDeg = rayDeg;
  plan.arcA = PlanExtensionArc(c, a, rayDeg, gap, overshoot);
  plan.arcB = PlanExtensionArc(c, b, rayDeg, gap, overshoot);
  plan.d1 = PointAtAngle(c, plan.arcA.radius, rayDeg);
  plan.d2 = PointAtAngle(c, plan.arcB.radius, rayDeg);
  plan.length = Distance(plan.d1.x, plan.d1.y, plan.d2.x, plan.d2.y);

  plan.style = ChosenTextStyle(jg, settings.s);
  plan.value = DimensionValueText(plan.length, settings);
  const TJwwMojisyu& look = plan.style.look;
  plan.place =
      PlaceValueText(plan.d1, plan.d2, TextWidth(plan.value, look.w, look.d) * scale, textDistance);
  plan.markers = PlanEndMarkers(plan.d1, plan.d2, settings, scale);
  return plan;
}

bool IsDrawable(const ArcDimensionPlan& plan) {
  for (const double number :
       {plan.length, plan.place.px, plan.place.py, plan.place.ux, plan.place.uy}) {
    if (!std::isfinite(number)) return false;
  }
  return IsDrawable(plan.arcA) && IsDrawable(plan.arcB) && IsFinite(plan.d1) && IsFinite(plan.d2) &&
         IsDrawable(plan.markers.start) && IsDrawable(plan.markers.end);
}

ArcDimensionFault FindArcDimensionFault(const TJGdata& jg, const ArcDimensionSettings& settings) {
  const ArcDimensionPlan plan = PlanArcDimension(jg, settings);
  if (!(plan.arcA.radius > kGeometricTolerance)) return ArcDimensionFault::CentreStartTooClose;
  if (!(plan.arcB.radius > kGeometricTolerance)) return ArcDimensionFault::CentreEndTooClose;
  if (!IsDrawable(plan)) return ArcDimensionFault::OutOfRange;
  if (SameReal(plan.arcA.radius, plan.arcB.radius) ||
      entity_rules::SamePoint(plan.d1.x, plan.d1.y, plan.d2.x, plan.d2.y)) {
    return ArcDimensionFault::ZeroLength;
  }
  return ArcDimensionFault::None;
}

void WriteArcDimension(TJGdata& jg, const ArcDimensionSettings& settings) {
  WriteHostAttributes(jg);
  const ArcDimensionPlan plan = PlanArcDimension(jg, settings);
  WriteExtensionArc(jg, plan.arcA);
  WriteExtensionArc(jg, plan.arcB);
  const TJwwMojisyu& look = plan.style.look;
  jg.S_Mjs(plan.style.mjs, look.w, look.h, look.d, look.c, 0);
  jg.S_Dim(plan.d1.x, plan.d1.y, plan.d2.x, plan.d2.y, plan.place.px, plan.place.py, plan.place.ux,
           plan.place.uy, plan.value);
  WriteEndMarkers(jg, plan.markers);
  jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0);
}

bool DrawArcDimension(TJGdata& jg, const ArcDimensionSettings& settings,
                      const std::u16string& exchangeFile, const StatusTextSink& showStatus) {
  ShowStatus(showStatus, kStatusWorking);
  WriteArcDimension(jg, settings);
  ShowStatus(showStatus, kStatusSaving);
  return jg.SaveTempFile(exchangeFile);
}
