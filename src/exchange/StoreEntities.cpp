// The entity store's entity operations: each appends one entity to the table of its kind and one
// entry to the order table, stamped with the attribute state or with an explicit attribute record.
// An entity that fails its acceptance test is silently not added.
#include "exchange/EntityKinds.h"
#include "exchange/EntityRules.h"
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

using entity_rules::BlankText;
using entity_rules::RadiusAccepted;
using entity_rules::RingAccepted;
using entity_rules::RoundAccepted;
using entity_rules::SamePoint;
using entity_rules::ZeroVector;

// Appends the order entry and a fresh record of the kind, stamped with the attribute state.
template <typename Kind>
auto& AppendEntity(TJGdata& jg, const Kind& kind) {
  int32_t& count = CountOf(jg, kind);
  jg.SetEntNo(kind.yn, count);
  auto& record = AppendToTable(TableOf(jg, kind), count);
  record = typename Kind::RecordType{};
  jg.SetEntAttr(record.att);
  return record;
}

// Runs append and replaces the attributes of the record it appended to the kind's table, if any.
template <typename Kind, typename Append>
void AppendStamped(TJGdata& jg, const Kind& kind, const TJwwEntAttr& at, Append append) {
  const int32_t before = CountOf(jg, kind);
  append();
  const int32_t count = CountOf(jg, kind);
  if (count > before) TableOf(jg, kind)[static_cast<size_t>(count) - 1].att = at;
}

template <typename T>
void FillCircularSolid(T& s, int32_t color, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada) {
  s.Color = color;
  s.cx = ax;
  s.cy = ay;
  s.cr = ar;
  s.he = ah;
  s.ka = aka;
  s.sa = asa;
  s.da = ada;
}

}  // namespace

void TJGdata::SetEntText(TJwwEntText& t) const {
  t.cc = w_Mbs.value;
  t.cn = w_Mjs.value;
  // A numbered style brings its own sizes and colour.
  const bool numbered = w_Mjs.value >= 1 && w_Mjs.value <= 10;
  const TJwwMojisyu& look = numbered ? Mojisyu[static_cast<size_t>(w_Mjs.value)] : w_MjsFree;
  t.mw = look.w;
  t.mh = look.h;
  t.md = look.d;
  t.att.Col = look.c;
  t.fo = w_Font.value;
}

// ---- With the current attributes ---------------------------------------------------------------

void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) {
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  TJwwEntLine& line = AppendEntity(*this, Kind<kKindLine>());
  line.CrvNo = 0;  // a stored line belongs to no curve
  line.x1 = ax1;
  line.y1 = ay1;
  line.x2 = ax2;
  line.y2 = ay2;
}

void TJGdata::A_Ten(double ax, double ay) {
  TJwwEntPnt& point = AppendEntity(*this, Kind<kKindPoint>());
  point.att.Col = w_PtCol.value;
  point.px = ax;
  point.py = ay;
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod) {
  acod = entity_rules::MarkerCode(acod);
  abai = entity_rules::MarkerScale(abai);
  TJwwEntMark& mark = AppendEntity(*this, Kind<kKindMark>());
  mark.att.Col = w_PtCol.value;
  mark.px = ax;
  mark.py = ay;
  mark.bai = abai;
  mark.ang = aang;
  mark.cod = acod;
}

void TJGdata::A_Circle(double ax, double ay, double ar) {
  if (!RadiusAccepted(ar)) return;
  TJwwEntCircle& circle = AppendEntity(*this, Kind<kKindCircle>());
  circle.cx = ax;
  circle.cy = ay;
  circle.cr = ar;
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) {
  if (!RadiusAccepted(ar)) return;
  // Unlike the output's arc, which is dropped, a stored arc takes the flattening 1 instead.
  if (!entity_rules::FlatteningAccepted(ah)) ah = 1.0;
  TJwwEntArc& arc = AppendEntity(*this, Kind<kKindArc>());
  arc.cx = ax;
  arc.cy = ay;
  arc.cr = ar;
  arc.sa = asa;
  arc.ea = aea;
  arc.he = ah;
  arc.ka = aka;
}

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  ano = entity_rules::TextKind(ano);
  if (ZeroVector(ax2, ay2) || BlankText(am)) return;
  TJwwEntText& text = AppendEntity(*this, Kind<kKindText>());
  text.no = ano;
  SetEntText(text);
  text.x1 = ax1;
  text.y1 = ay1;
  text.x2 = ax2;
  text.y2 = ay2;
  text.st = am;  // kept as given; blanks only decide acceptance
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
  if (SamePoint(lx1, ly1, lx2, ly2) || ZeroVector(tx2, ty2)) return;
  // A blank value becomes the line's length, rounded in extended precision (the output's S_Dim
  // rounds in double precision; EntityRules.h keeps both).
  std::u16string value =
      BlankText(m) ? entity_rules::StoredLengthText(lx1, ly1, lx2, ly2) : std::u16string(m);

  TJwwEntDim& dim = AppendEntity(*this, Kind<kKindDim>());
  SetEntAttr(dim.lin.att);
  dim.lin.CrvNo = 0;
  dim.lin.x1 = lx1;
  dim.lin.y1 = ly1;
  dim.lin.x2 = lx2;
  dim.lin.y2 = ly2;
  // The value is always written as text kind 2, in the style's colour.
  SetEntAttr(dim.txt.att);
  dim.txt.no = 2;
  SetEntText(dim.txt);
  dim.txt.x1 = tx1;
  dim.txt.y1 = ty1;
  dim.txt.x2 = tx2;
  dim.txt.y2 = ty2;
  dim.txt.st = std::move(value);
}

void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
  if (SamePoint(ax1, ay1, ax2, ay2)) return;
  TJwwEntSld2& s = AppendEntity(*this, Kind<kKindSolid2>());
  s.Color = w_SlCol.value;
  s.x1 = ax1;
  s.y1 = ay1;
  s.x2 = ax2;
  s.y2 = ay2;
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
  if (!entity_rules::TriangleAccepted(ax1, ay1, ax2, ay2, ax3, ay3)) return;
  TJwwEntSld3& s = AppendEntity(*this, Kind<kKindSolid3>());
  s.Color = w_SlCol.value;
  s.x1 = ax1;
  s.y1 = ay1;
  s.x2 = ax2;
  s.y2 = ay2;
  s.x3 = ax3;
  s.y3 = ay3;
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) {
  const entity_rules::SolidCorners kept =
      entity_rules::CollapseQuadrilateral({ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4});
  const auto& p = kept.xy;
  if (kept.count == 3) return A_Solid3(p[0], p[1], p[2], p[3], p[4], p[5]);
  if (kept.count != 4) return;

  TJwwEntSld4& s = AppendEntity(*this, Kind<kKindSolid4>());
  s.Color = w_SlCol.value;
  s.x1 = ax1;
  s.y1 = ay1;
  s.x2 = ax2;
  s.y2 = ay2;
  s.x3 = ax3;
  s.y3 = ay3;
  s.x4 = ax4;
  s.y4 = ay4;
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
  if (!RoundAccepted(ar, ah) || !entity_rules::SolidCCodeAccepted(acod)) return;
  TJwwEntSldC& s = AppendEntity(*this, Kind<kKindSolidC>());
  FillCircularSolid(s, w_SlCol.value, ax, ay, ar, ah, aka, asa, ada);
  s.fl = acod;
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) {
  if (!RoundAccepted(ar, ah) || !entity_rules::SolidDCodeAccepted(acod)) return;
  TJwwEntSldC& s = AppendEntity(*this, Kind<kKindSolidE>());
  FillCircularSolid(s, w_SlCol.value, ax, ay, ar, ah, aka, asa, ada);
  s.fl = acod;
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!RingAccepted(ar, ah, ari)) return;
  TJwwEntSldD& s = AppendEntity(*this, Kind<kKindSolidO>());
  FillCircularSolid(s, w_SlCol.value, ax, ay, ar, ah, aka, asa, ada);
  s.ri = ari;
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) {
  if (!RingAccepted(ar, ah, ari)) return;
  TJwwEntSldD& s = AppendEntity(*this, Kind<kKindSolidG>());
  FillCircularSolid(s, w_SlCol.value, ax, ay, ar, ah, aka, asa, ada);
  s.ri = ari;
}

// ---- With explicit attributes ------------------------------------------------------------------
// `at` arrives as a copy, so it stays valid even when it was the attribute record of a stored
// entity whose table the append grows and moves. Its colour replaces the point colour and the
// style colour as well.

void TJGdata::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
  AppendStamped(*this, Kind<kKindLine>(), at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Ten(TJwwEntAttr at, double ax, double ay) {
  AppendStamped(*this, Kind<kKindPoint>(), at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, int32_t acod) {
  AppendStamped(*this, Kind<kKindMark>(), at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

void TJGdata::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
  AppendStamped(*this, Kind<kKindCircle>(), at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
  AppendStamped(*this, Kind<kKindArc>(), at, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

void TJGdata::A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
  AppendStamped(*this, Kind<kKindText>(), at, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1,
                    double ty1, double tx2, double ty2, std::u16string_view m) {
  const int32_t before = EntDimN;
  A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
  if (EntDimN <= before) return;
  TJwwEntDim& dim = EntDim[static_cast<size_t>(EntDimN) - 1];
  dim.att = at;
  dim.lin.att = at;
  dim.txt.att = at;
  // Unlike a plain text, a dimension's value keeps the colour of its numbered style.
  if (dim.txt.cn >= 1 && dim.txt.cn <= 10) {
    dim.txt.att.Col = Mojisyu[static_cast<size_t>(dim.txt.cn)].c;
  }
}

void TJGdata::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
  AppendStamped(*this, Kind<kKindSolid2>(), at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                       double ay3) {
  AppendStamped(*this, Kind<kKindSolid3>(), at, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

void TJGdata::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                       double ay3, double ax4, double ay4) {
  // Only a stored quadrilateral takes `at`; a triangle it collapsed to keeps the current state.
  AppendStamped(*this, Kind<kKindSolid4>(), at,
                [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
}

void TJGdata::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
  AppendStamped(*this, Kind<kKindSolidC>(), at,
                [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, int32_t acod) {
  AppendStamped(*this, Kind<kKindSolidE>(), at,
                [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  AppendStamped(*this, Kind<kKindSolidO>(), at,
                [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                       double asa, double ada, double ari) {
  AppendStamped(*this, Kind<kKindSolidG>(), at,
                [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}
