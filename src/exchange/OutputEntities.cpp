// Entity commands: lines, polylines, points, markers, circles, arcs, texts and dimensions.
//
// They write geometry and text only; the settings in force at that place of the file give the
// entity its layer, colour and style. Degenerate geometry is dropped, so the host never receives
// a zero-length line, a zero radius or a blank text.
#include <cstdint>

#include "exchange/EntityKinds.h"
#include "exchange/EntityRules.h"
#include "exchange/JwwGaibu.h"
#include "exchange/OutputFormat.h"
#include "util/MyFunc.h"

using output_format::BlankReals;
using output_format::JoinedReals;
using output_format::KeyedReals;

namespace {

using entity_rules::BlankText;
using entity_rules::SamePoint;
using entity_rules::ZeroVector;

// The host's key for each text kind; every other kind is a plain "ch" text.
std::u16string_view TextKey(int32_t no) {
  return Kind<kKindText>().keys[static_cast<size_t>(entity_rules::TextKind(no))];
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
  SendMem(KeyedReals(kPointKey, {x, y, entity_rules::MarkerScale(bai), ang}) + u" " +
          IntStr(entity_rules::MarkerCode(cod)));
}

void TJGdata::S_Circle(double x, double y, double r) {
  if (!entity_rules::RadiusAccepted(r)) return;
  SendMem(KeyedReals(kCircleKey, {x, y, r}));
}

void TJGdata::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
  if (!entity_rules::RoundAccepted(r, h)) return;
  // Angles, flattening and tilt go out as given; the host normalises them itself.
  SendMem(KeyedReals(kCircleKey, {x, y, r, sa, ea, h, ka}));
}

void TJGdata::S_Text(int32_t no, double x1, double y1, double x2, double y2,
                     std::u16string_view m) {
  if (ZeroVector(x2, y2) || BlankText(m)) return;
  SendMem(TextLine(TextKey(no), x1, y1, x2, y2, m));
}

void TJGdata::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
  // A blank value becomes the line's length, rounded in double precision (the store's A_Dim
  // rounds in extended precision; EntityRules.h keeps both).
  const std::u16string value =
      BlankText(m) ? entity_rules::WrittenLengthText(lx1, ly1, lx2, ly2) : std::u16string(m);
  SendMem(u"msg");
  SendMem(JoinedReals({lx1, ly1, lx2, ly2}));
  SendMem(TextLine(kDimensionKey, tx1, ty1, tx2, ty2, value));
}
