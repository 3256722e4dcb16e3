// Reading the entity lines of the host's file: circles, arcs, texts, points, markers, blocks,
// solids, line segments and dimensions. Each appends one entity to the store, stamped with the
// attribute state in force, and uses up the one-entity values ("z" bits, "hhp" number).
#include <array>
#include <iterator>
#include <string>

#include "exchange/EntityKeyCodes.h"
#include "exchange/EntityKinds.h"
#include "exchange/EntityRules.h"
#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "util/MyFunc.h"

namespace {

// The text command keys give the number of the text kind; -1 for any other key.
int32_t TextKindOf(uint32_t code) {
  static constexpr auto kTextCodes = [] {
    std::array<uint32_t, std::size(entity_keys::kText)> codes{};
    for (size_t no = 0; no < codes.size(); ++no) codes[no] = KeyCode(entity_keys::kText[no]);
    return codes;
  }();
  for (size_t no = 0; no < kTextCodes.size(); ++no) {
    if (code == kTextCodes[no]) return static_cast<int32_t>(no);
  }
  return -1;
}

using entity_keys::kDimensionTextKind;

constexpr uint32_t kCircleKey = EntityKeyCode<kKindCircle>();
constexpr uint32_t kPointKey = EntityKeyCode<kKindPoint>();
constexpr uint32_t kBlockKey = EntityKeyCode<kKindBlock>();
constexpr uint32_t kCornerSolidKey = EntityKeyCode<kKindSolid2>();
constexpr uint32_t kSolidCKey = EntityKeyCode<kKindSolidC>();
constexpr uint32_t kSolidEKey = EntityKeyCode<kKindSolidE>();
constexpr uint32_t kSolidOKey = EntityKeyCode<kKindSolidO>();
constexpr uint32_t kSolidGKey = EntityKeyCode<kKindSolidG>();

// The position, direction and text of a text line (its style and font come from SetEntText).
template <typename Char>
void SetTextPlacement(TJwwEntText& t, const ReaderLine<Char>& f) {
  t.x1 = f.Real(1);
  t.y1 = f.Real(2);
  t.x2 = f.Real(3);
  t.y2 = f.Real(4);
  t.st = f.Text(5);
}

// The colour and the first two corners, which every corner solid has.
template <typename Solid>
void SetCorners(Solid& d, const entity_rules::SolidCorners& s, int32_t color) {
  d.Color = color;
  d.x1 = s.xy[0];
  d.y1 = s.xy[1];
  d.x2 = s.xy[2];
  d.y2 = s.xy[3];
}

// The colour and the placement every circular solid has: centre, radius, flattening, tilt, start
// and sweep angle.
template <typename Solid, typename Char>
void SetCircularSolid(Solid& s, int32_t color, const ReaderLine<Char>& f) {
  s.Color = color;
  s.cx = f.Real(1);
  s.cy = f.Real(2);
  s.cr = f.Real(3);
  s.he = f.Real(4);
  s.ka = f.Real(5);
  s.sa = f.Real(6);
  s.da = f.Real(7);
}

}  // namespace

// Appends an entity of the given kind with its order entry and the attribute state in force.
template <typename Kind>
auto& TJGdata::AppendReadEntity(const Kind& kind) {
  int32_t& count = CountOf(*this, kind);
  SetEntNo(kind.yn, count);
  auto& entity = AppendToTable(TableOf(*this, kind), count);
  SetEntAttr(entity.att);
  return entity;
}

// The "z" bits and the "hhp" number apply to one entity only. Every entity but a line segment also
// ends an open polyline or dimension.
void TJGdata::EndReadEntity(bool keepGroups) {
  w_Attr = 0;
  w_IPNo = 0;
  if (keepGroups) return;
  w_CrvFl = false;
  w_DimFl = false;
}

template <typename Char>
void TJGdata::ReadEntityLine(const ReaderLine<Char>& f) {
  const uint32_t key = KeyCode(f.Field(0));
  const int32_t a = f.Count();
  if (key == kCircleKey && a == 4) {
    TJwwEntCircle& c = AppendReadEntity(Kind<kKindCircle>());
    c.cx = f.Real(1);
    c.cy = f.Real(2);
    c.cr = f.Real(3);
  } else if (key == kCircleKey && a >= 8) {
    TJwwEntArc& c = AppendReadEntity(Kind<kKindArc>());
    c.cx = f.Real(1);
    c.cy = f.Real(2);
    c.cr = f.Real(3);
    c.sa = f.Real(4);
    c.ea = f.Real(5);
    c.he = f.Real(6);
    c.ka = f.Real(7);
  } else if (const int32_t no = TextKindOf(key); no >= 0 && a >= 6) {
    ReadText(f, no);
    return;
  } else if (key == kPointKey && a == 3) {
    TJwwEntPnt& p = AppendReadEntity(Kind<kKindPoint>());
    p.att.Col = w_PtCol.value;
    p.px = f.Real(1);
    p.py = f.Real(2);
  } else if (key == kPointKey && a >= 6) {
    TJwwEntMark& m = AppendReadEntity(Kind<kKindMark>());
    m.att.Col = w_PtCol.value;
    m.px = f.Real(1);
    m.py = f.Real(2);
    m.bai = f.Real(3);
    m.ang = f.Real(4);
    m.cod = f.Int(5);
  } else if (key == kBlockKey && a >= 4) {
    TJwwEntBlk& b = AppendReadEntity(Kind<kKindBlock>());
    b.px = f.Real(1);
    b.py = f.Real(2);
    b.nam = f.Text(3);
  } else if (key == kCornerSolidKey && (a == 5 || a == 7 || a >= 9)) {
    ReadCornerSolid(f);
  } else if ((key == kSolidCKey || key == kSolidEKey) && a >= 9) {
    const bool isSc = key == kSolidCKey;
    TJwwEntSldC& s =
        isSc ? AppendReadEntity(Kind<kKindSolidC>()) : AppendReadEntity(Kind<kKindSolidE>());
    SetCircularSolid(s, w_SlCol.value, f);
    s.fl = f.Int(8);
  } else if ((key == kSolidOKey || key == kSolidGKey) && a >= 9) {
    const bool isSo = key == kSolidOKey;
    TJwwEntSldD& s =
        isSo ? AppendReadEntity(Kind<kKindSolidO>()) : AppendReadEntity(Kind<kKindSolidG>());
    SetCircularSolid(s, w_SlCol.value, f);
    s.ri = f.Real(8);
  } else if (a == 4) {
    ReadSegment(f);
    return;
  } else {
    return;  // a known key with a count its rule does not take, or an unknown line
  }
  EndReadEntity(false);
}

// A text line; after "msg", a "cs" text completes the dimension with the line held for it.
template <typename Char>
void TJGdata::ReadText(const ReaderLine<Char>& f, int32_t no) {
  if (w_DimFl && no == kDimensionTextKind) {
    TJwwEntDim& d = AppendReadEntity(Kind<kKindDim>());
    CopyEntAttr(d.lin.att, EntSunLine.att);
    d.lin.CrvNo = 0;
    d.lin.x1 = EntSunLine.x1;
    d.lin.y1 = EntSunLine.y1;
    d.lin.x2 = EntSunLine.x2;
    d.lin.y2 = EntSunLine.y2;
    SetEntAttr(d.txt.att);
    d.txt.no = kDimensionTextKind;
    SetEntText(d.txt);
    SetTextPlacement(d.txt, f);
  } else {
    TJwwEntText& t = AppendReadEntity(Kind<kKindText>());
    t.no = no;
    SetEntText(t);
    SetTextPlacement(t, f);
  }
  EndReadEntity(false);
}

// A four-field line: a line segment, which joins the polyline begun by "pl" while one is open, or
// inside a dimension its line, held until the dimension's text arrives.
template <typename Char>
void TJGdata::ReadSegment(const ReaderLine<Char>& f) {
  if (w_DimFl) {
    SetEntAttr(EntSunLine.att);
    EntSunLine.CrvNo = 0;
    EntSunLine.x1 = f.Real(0);
    EntSunLine.y1 = f.Real(1);
    EntSunLine.x2 = f.Real(2);
    EntSunLine.y2 = f.Real(3);
  } else {
    TJwwEntLine& l = AppendReadEntity(Kind<kKindLine>());
    l.CrvNo = w_CrvFl ? w_CrvNo : 0;
    l.x1 = f.Real(0);
    l.y1 = f.Real(1);
    l.x2 = f.Real(2);
    l.y2 = f.Real(3);
  }
  EndReadEntity(true);
}

// An "sl" line of two, three or four corners, stored as the solid of the corners that remain.
template <typename Char>
void TJGdata::ReadCornerSolid(const ReaderLine<Char>& f) {
  const int32_t count = f.Count() == 5 ? 2 : f.Count() == 7 ? 3 : 4;
  std::array<double, 8> xy{};
  for (int32_t k = 0; k < 2 * count; ++k) xy[static_cast<size_t>(k)] = f.Real(k + 1);
  const entity_rules::SolidCorners s = entity_rules::CollapseReadCorners(xy, count);
  if (s.count == 2) {
    SetCorners(AppendReadEntity(Kind<kKindSolid2>()), s, w_SlCol.value);
  } else if (s.count == 3) {
    TJwwEntSld3& d = AppendReadEntity(Kind<kKindSolid3>());
    SetCorners(d, s, w_SlCol.value);
    d.x3 = s.xy[4];
    d.y3 = s.xy[5];
  } else {
    TJwwEntSld4& d = AppendReadEntity(Kind<kKindSolid4>());
    SetCorners(d, s, w_SlCol.value);
    d.x3 = s.xy[4];
    d.y3 = s.xy[5];
    d.x4 = s.xy[6];
    d.y4 = s.xy[7];
  }
}

template void TJGdata::ReadEntityLine(const ReaderLine<char>&);
template void TJGdata::ReadEntityLine(const ReaderLine<char16_t>&);
template void TJGdata::ReadSegment(const ReaderLine<char>&);
template void TJGdata::ReadSegment(const ReaderLine<char16_t>&);
