// Entity commands: lines, polylines, points, markers, circles, arcs, texts and dimensions.
//
// They write geometry and text only; the settings in force at that place of the file give the
// entity its layer, colour and style. Degenerate geometry is dropped, so the host never receives
// a zero-length line, a zero radius or a blank text.
#include <cmath>
#include <cstdint>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/OutputFormat.h"
#include "util/MyFunc.h"

using output_format::BlankReals;
using output_format::JoinedReals;
using output_format::KeyedReals;
using output_format::SamePoint;

namespace {

constexpr double kTolerance = 1e-10;

// A direction vector counts as zero when both components are at most 1e-10.
bool ZeroVector(double x, double y) {
  return std::fabs(x) <= kTolerance && std::fabs(y) <= kTolerance;
}

bool Blank(std::u16string_view text) {
  return StripSpaces(text).empty();
}

// The host's key for each text kind; every other kind is a plain "ch" text.
std::u16string_view TextKey(int32_t no) {
  const auto& keys = Kind<kKindText>().keys;
  return (no >= 1 && no < static_cast<int32_t>(keys.size())) ? keys[static_cast<size_t>(no)]
                                                             : keys[0];
}

constexpr std::u16string_view kCircleKey = EntityKey<kKindCircle>();
constexpr std::u16string_view kPointKey = EntityKey<kKindPoint>();
constexpr std::u16string_view kDimensionKey = EntityKey<kKindDim>();

// A text line: key, start point, direction vector, then a blank, a double quote and the text
// unchanged to the end of the line.
std::u16string TextLine(std::u16string_view key, double x1, double y1, double x2, double y2,
                        std::u16string_view text) {
  return std::u16string(key) + BlankReals({x1, y1, x2, y2}) + u" \"" + std::u16string(text);
}

// The length of a dimension line as its value text: rounded to the nearest multiple of 1e-10,
// halves up. The rounding stays in floating point, so a huge length cannot overflow an integer.
// From 2^53 steps of 1e-10 on (lengths of about 9e5 and more) a double has no finer digits left
// to round, and the quotient would overflow for lengths near the top of the range: such a length
// is written as it is.
std::u16string LengthText(double lx1, double ly1, double lx2, double ly2) {
  constexpr double kWholeSteps = 9007199254740992.0;  // 2^53
  const double length = Distance(lx1, ly1, lx2, ly2);
  const double steps = length / kTolerance;
  if (!(steps < kWholeSteps)) return RealStr(length);
  return RealStr(std::trunc(steps + 0.5) * kTolerance);
}

}  // namespace

void TJGdata::S_Line(double x1, double y1, double x2, double y2) {
  if (SamePoint(x1, y1, x2, y2)) return;
  SendMem(JoinedReals({x1, y1, x2, y2}));
}

void TJGdata::S_PLineStart() {
  SendMem(u"pl");
}

void TJGdata::S_PLineEnd() {
  SendMem(u"#");
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) {
  ++t_PLineN;
  t_PLine.resize(static_cast<size_t>(t_PLineN));
  t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGdata::S_PLine() {
  if (t_PLineN <= 0) return;
  if (t_PLineN == 1) {
    const TJwwPLine& only = t_PLine[0];
    S_Line(only.x1, only.y1, only.x2, only.y2);
    return;
  }
  S_PLineStart();
  for (int32_t i = 0; i < t_PLineN; ++i) {
    const TJwwPLine& segment = t_PLine[static_cast<size_t>(i)];
    S_Line(segment.x1, segment.y1, segment.x2, segment.y2);
  }
  S_PLineEnd();
}

void TJGdata::S_PLineReset() {
  t_PLineN = 0;
  std::vector<TJwwPLine>().swap(t_PLine);
}

void TJGdata::S_Ten(double x, double y) {
  SendMem(KeyedReals(kPointKey, {x, y}));
}

void TJGdata::S_Mark(double x, double y, double bai, double ang, int32_t cod) {
  if (cod < -7 || cod > 11) cod = -3;
  if (std::fabs(bai) <= kTolerance) bai = 1.0;
  SendMem(KeyedReals(kPointKey, {x, y, bai, ang}) + u" " + IntStr(cod));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (!(r > kTolerance)) return;
  SendMem(KeyedReals(kCircleKey, {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (!(r > kTolerance) || !(std::fabs(h) > kTolerance)) return;
  // Angles, flattening and tilt go out as given; the host normalises them itself.
  SendMem(KeyedReals(kCircleKey, {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  if (ZeroVector(x2, y2) || Blank(m)) return;
  SendMem(TextLine(TextKey(no), x1, y1, x2, y2, m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
  const std::u16string value = Blank(m) ? LengthText(lx1, ly1, lx2, ly2) : std::u16string(m);
  SendMem(u"msg");
  SendMem(JoinedReals({lx1, ly1, lx2, ly2}));
  SendMem(TextLine(kDimensionKey, tx1, ty1, tx2, ty2, value));
}
