// The per-kind writers of the store's emission: each writes one stored entity as host commands,
// its attribute commands first, with the pass's override arguments applied.
//
// The overrides (EmissionOverrides) apply as their fields say. Stored codes are host codes, so
// every colour and line-type command runs with mode 0. Each kind has its writer, chosen through
// the kinds' table: a kind without one does not compile.
#include <type_traits>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/StoreLookup.h"

namespace {

constexpr int32_t kKeep = -1;
constexpr int32_t kSolidColourCode = 10;

int32_t Override(int32_t value, int32_t own) {
  return value == kKeep ? own : value;
}

int32_t LayerOverride(int32_t value, int32_t own) {
  return (value >= 0 && value <= 15) ? value : own;
}

void WriteLayer(TJGdata& jg, const TJwwEntAttr& att, const EmissionOverrides& o) {
  jg.S_LGrp(LayerOverride(o.layerGroup, att.LGrp));
  jg.S_Lay(LayerOverride(o.layer, att.Lay));
}

// Colour, line type and width of a drawn line.
void WritePen(TJGdata& jg, const TJwwEntAttr& att, const EmissionOverrides& o) {
  jg.S_Col(Override(o.colour, att.Col), 0);
  jg.S_Ltp(Override(o.lineType, att.Ltp), 0);
  jg.S_Wid(Override(o.width, att.Wid));
}

// A drawn line's, circle's or arc's attributes: layer, pen and z flags.
void WriteLineAttributes(TJGdata& jg, const TJwwEntAttr& att, const EmissionOverrides& o) {
  WriteLayer(jg, att, o);
  WritePen(jg, att, o);
  jg.S_Attr(att.Attr);
}

// A point's or marker's attributes: layer, point colour, width and z flags.
void WritePointAttributes(TJGdata& jg, const TJwwEntAttr& att, const EmissionOverrides& o) {
  WriteLayer(jg, att, o);
  jg.S_PCol(Override(o.colour, att.Col), 0);
  jg.S_Wid(Override(o.width, att.Wid));
  jg.S_Attr(att.Attr);
}

// A solid's attributes: layer, fill, the width for the solids whose line the host draws with one
// (two corners, "se"), and z flags. A solid is filled with the RGB colour when its colour code is
// 10, otherwise with the code.
enum class SolidWidth { kNone, kWritten };
template <typename Solid>
void WriteSolidAttributes(TJGdata& jg, const Solid& e, const EmissionOverrides& o,
                          SolidWidth width = SolidWidth::kNone) {
  WriteLayer(jg, e.att, o);
  if (o.colour == kSolidColourCode) {
    jg.S_SCol(o.solidRgb);
  } else if (o.colour != kKeep) {
    jg.S_Col(o.colour, 0);
  } else if (e.att.Col == kSolidColourCode) {
    jg.S_SCol(e.Color);
  } else {
    jg.S_Col(e.att.Col, 0);
  }
  if (width == SolidWidth::kWritten) jg.S_Wid(Override(o.width, e.att.Wid));
  jg.S_Attr(e.att.Attr);
}

// The text's style, "cc" value and font. A text colour override turns the text into the free
// style with its own stored sizes.
void WriteTextStyle(TJGdata& jg, const TJwwEntText& t, const EmissionOverrides& o) {
  if (o.textColour == kKeep) {
    jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    jg.S_Mjs(0, t.mw, t.mh, t.md, o.textColour, 0);
  }
  jg.S_Mbs(Override(o.textCc, t.cc));
  jg.S_Font(t.fo);
}

}  // namespace

// The writer of each kind, given the record that the order entry names (found once, by
// S_EntEntry). A kind added to the table without a writer here fails to compile.
template <TJwwKind K, typename Record>
void TJGdata::S_EntKind(const Record&, const EmissionOverrides&) {
  static_assert(K != K, "every entity kind needs a writer");
}

template <>
void TJGdata::S_EntKind<kKindLine>(const TJwwEntLine& l, const EmissionOverrides& o) {
  WriteLineAttributes(*this, l.att, o);
  S_Line(l.x1, l.y1, l.x2, l.y2);
}

template <>
void TJGdata::S_EntKind<kKindCircle>(const TJwwEntCircle& e, const EmissionOverrides& o) {
  WriteLineAttributes(*this, e.att, o);
  S_Circle(e.cx, e.cy, e.cr);
}

template <>
void TJGdata::S_EntKind<kKindArc>(const TJwwEntArc& e, const EmissionOverrides& o) {
  WriteLineAttributes(*this, e.att, o);
  S_Arc(e.cx, e.cy, e.cr, e.sa, e.ea, e.he, e.ka);
}

template <>
void TJGdata::S_EntKind<kKindText>(const TJwwEntText& e, const EmissionOverrides& o) {
  WriteLayer(*this, e.att, o);
  WriteTextStyle(*this, e, o);
  S_Attr(e.att.Attr);
  S_Text(e.no, e.x1, e.y1, e.x2, e.y2, e.st);
}

template <>
void TJGdata::S_EntKind<kKindPoint>(const TJwwEntPnt& e, const EmissionOverrides& o) {
  WritePointAttributes(*this, e.att, o);
  S_Ten(e.px, e.py);
}

template <>
void TJGdata::S_EntKind<kKindMark>(const TJwwEntMark& e, const EmissionOverrides& o) {
  WritePointAttributes(*this, e.att, o);
  S_Mark(e.px, e.py, e.bai, e.ang, e.cod);
}

template <>
void TJGdata::S_EntKind<kKindDim>(const TJwwEntDim& e, const EmissionOverrides& o) {
  // Layer and z flags from the dimension itself, the pen from its line, the style from its text.
  WriteLayer(*this, e.att, o);
  WritePen(*this, e.lin.att, o);
  WriteTextStyle(*this, e.txt, o);
  S_Attr(e.att.Attr);
  S_Dim(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.txt.x1, e.txt.y1, e.txt.x2, e.txt.y2, e.txt.st);
}

// A block insertion has no output command: it is read and shown, not written.
template <>
void TJGdata::S_EntKind<kKindBlock>(const TJwwEntBlk&, const EmissionOverrides&) {}

template <>
void TJGdata::S_EntKind<kKindSolid2>(const TJwwEntSld2& e, const EmissionOverrides& o) {
  WriteSolidAttributes(*this, e, o, SolidWidth::kWritten);
  S_Solid2(e.x1, e.y1, e.x2, e.y2);
}

template <>
void TJGdata::S_EntKind<kKindSolid3>(const TJwwEntSld3& e, const EmissionOverrides& o) {
  WriteSolidAttributes(*this, e, o);
  S_Solid3(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3);
}

template <>
void TJGdata::S_EntKind<kKindSolid4>(const TJwwEntSld4& e, const EmissionOverrides& o) {
  WriteSolidAttributes(*this, e, o);
  S_Solid4(e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4);
}

template <>
void TJGdata::S_EntKind<kKindSolidC>(const TJwwEntSldC& e, const EmissionOverrides& o) {
  WriteSolidAttributes(*this, e, o);
  S_SolidC(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

template <>
void TJGdata::S_EntKind<kKindSolidE>(const TJwwEntSldC& e, const EmissionOverrides& o) {
  WriteSolidAttributes(*this, e, o, SolidWidth::kWritten);
  S_SolidD(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.fl);
}

template <>
void TJGdata::S_EntKind<kKindSolidO>(const TJwwEntSldD& e, const EmissionOverrides& o) {
  WriteSolidAttributes(*this, e, o);
  S_SolidO(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

template <>
void TJGdata::S_EntKind<kKindSolidG>(const TJwwEntSldD& e, const EmissionOverrides& o) {
  WriteSolidAttributes(*this, e, o);
  S_SolidG(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
}

void TJGdata::S_EntEntry(const TJwwEntNo& e, const EmissionOverrides& o) {
  VisitEntity(*this, e, [&](const auto& kind, const auto& record) {
    S_EntKind<std::decay_t<decltype(kind)>::yn>(record, o);
  });
}

bool TJGdata::S_EntLineP(const TJwwEntLine& l, int32_t p, int32_t& c, const EmissionOverrides& o) {
  WriteLayer(*this, l.att, o);
  WritePen(*this, l.att, o);
  if (l.CrvNo > 0 && l.CrvNo != c) {
    S_PLineStart();
    c = l.CrvNo;
  }
  S_Attr(l.att.Attr);
  S_Line(l.x1, l.y1, l.x2, l.y2);

  // The polyline stays open while the entry after p is a line of the same curve.
  const TJwwEntLine* next = StoredLineAt(*this, static_cast<int64_t>(p) + 1);
  const bool continues = c > 0 && next != nullptr && next->CrvNo == c;
  if (!continues) {
    if (c > 0) S_PLineEnd();
    c = 0;
  }
  return continues;
}
