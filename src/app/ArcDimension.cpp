// The arc-leader dimension run: reads the indicated points and the host's settings from the
// exchange object, writes the dimension's commands in the host's order and saves them.
#include "app/ArcDimension.h"

#include <cmath>
#include <cstddef>

#include "app/ArcDimensionEndMarkers.h"
#include "app/ArcDimensionGeometry.h"
#include "app/ArcDimensionValueText.h"
#include "util/MyFunc.h"

namespace {

// Flag written ahead of each of the dimension's entities ("z3").
constexpr int kDimensionEntityAttr = 4;

// Indicated point numbers of the host's "hp" lines.
constexpr std::size_t kCentrePoint = 1;
constexpr std::size_t kStartPoint = 2;
constexpr std::size_t kEndPoint = 3;
constexpr std::size_t kDirectionPoint = 4;

// The numbered text styles of Mojisyu.
constexpr int kFirstTextStyle = 1;
constexpr int kLastTextStyle = 10;

// A text style as S_Mjs takes it: number (0 for a free size), width, height, spacing, colour.
struct ValueTextStyle {
  int mjs = 0;
  double w = 0.0;
  double h = 0.0;
  double d = 0.0;
  int col = 0;
};

void ShowStatus(const StatusTextSink& showStatus, const char16_t* text) {
  if (showStatus) showStatus(text);
}

// A point the host did not send stands at (0, 0); so does one past the table.
PlanePoint IndicatedPoint(const TJGdata& jg, std::size_t n) {
  if (n >= jg.IPoints.size()) return PlanePoint{};
  return PlanePoint{jg.IPoints[n].x, jg.IPoints[n].y};
}

bool IsNumberedTextStyle(int n) {
  return n >= kFirstTextStyle && n <= kLastTextStyle;
}

ValueTextStyle NumberedTextStyle(const TJGdata& jg, int n) {
  const TJwwMojisyu& style = jg.Mojisyu[static_cast<std::size_t>(n)];
  return ValueTextStyle{n, style.w, style.h, style.d, style.c};
}

// The style chosen in the list: a numbered style, or (for entry 0, and for no selection) the
// host's current one. A current style number outside 1..10 other than 0 falls back to style 1.
ValueTextStyle ChosenTextStyle(const TJGdata& jg, int choice) {
  if (IsNumberedTextStyle(choice)) return NumberedTextStyle(jg, choice);
  if (jg.CurMjs == 0) return ValueTextStyle{0, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC};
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
void DrawExtensionArc(TJGdata& jg, PlanePoint centre, PlanePoint measured, double rayDeg,
                      double gap, double overshoot) {
  const double radius = Distance(centre.x, centre.y, measured.x, measured.y);
  const double measuredDeg = AngleDeg(measured.x - centre.x, measured.y - centre.y);
  const ArcAngles arc = ExtensionArcAngles(measuredDeg, rayDeg, ArcLengthToDegrees(gap, radius),
                                           ArcLengthToDegrees(overshoot, radius));
  jg.S_Attr(kDimensionEntityAttr);
  jg.S_Arc(centre.x, centre.y, radius, arc.sa, arc.ea, 1.0, 0.0);
}

}  // namespace

double CurrentLayerGroupScale(const TJGdata& jg) {
  if (jg.CurLGrp < 0 || static_cast<std::size_t>(jg.CurLGrp) >= jg.LGrpScale.size()) return 1.0;
  return jg.LGrpScale[static_cast<std::size_t>(jg.CurLGrp)];
}

void WriteArcDimension(TJGdata& jg, const ArcDimensionSettings& settings) {
  WriteHostAttributes(jg);

  const double scale = CurrentLayerGroupScale(jg);
  const double textDistance = settings.dt * scale;
  const double gap = settings.g * scale;
  const double overshoot = std::fabs(settings.o) * scale;

  const PlanePoint c = IndicatedPoint(jg, kCentrePoint);
  const PlanePoint a = IndicatedPoint(jg, kStartPoint);
  const PlanePoint b = IndicatedPoint(jg, kEndPoint);
  const PlanePoint q = IndicatedPoint(jg, kDirectionPoint);
  const double rayDeg = AngleDeg(q.x - c.x, q.y - c.y);

  DrawExtensionArc(jg, c, a, rayDeg, gap, overshoot);
  DrawExtensionArc(jg, c, b, rayDeg, gap, overshoot);

  const PlanePoint d1 = PointAtAngle(c, Distance(c.x, c.y, a.x, a.y), rayDeg);
  const PlanePoint d2 = PointAtAngle(c, Distance(c.x, c.y, b.x, b.y), rayDeg);

  const ValueTextStyle style = ChosenTextStyle(jg, settings.s);
  const std::u16string value = DimensionValueText(Distance(d1.x, d1.y, d2.x, d2.y), settings);
  const TextPlacement place =
      PlaceValueText(d1, d2, TextWidth(value, style.w, style.d) * scale, textDistance);

  jg.S_Mjs(style.mjs, style.w, style.h, style.d, style.col, 0);
  jg.S_Dim(d1.x, d1.y, d2.x, d2.y, place.px, place.py, place.ux, place.uy, value);

  DrawEndMarkers(jg, d1, d2, settings, scale);

  jg.S_Mjs(jg.CurMjs, jg.CurMjsW, jg.CurMjsH, jg.CurMjsD, jg.CurMjsC, 0);
}

bool DrawArcDimension(TJGdata& jg, const ArcDimensionSettings& settings,
                      const std::u16string& exchangeFile, const StatusTextSink& showStatus) {
  ShowStatus(showStatus, kStatusWorking);
  WriteArcDimension(jg, settings);
  ShowStatus(showStatus, kStatusSaving);
  return jg.SaveTempFile(exchangeFile);
}
