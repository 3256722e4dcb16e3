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

// A solid is filled with the RGB colour when its colour code is 10, otherwise with the code.
void WriteSolidColour(TJGdata& jg, const TJwwEntAttr& att, int32_t color,
                      const EmissionOverrides& o) {
  if (o.colour == kSolidColourCode) {
    jg.S_SCol(o.solidRgb);
  } else if (o.colour != kKeep) {
    jg.S_Col(o.colour, 0);
  } else if (att.Col == kSolidColourCode) {
    jg.S_SCol(color);
  } else {
    jg.S_Col(att.Col, 0);
  }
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

// The writer of each kind. A kind added to the table without a writer here fails to compile.
template <TJwwKind K>
void TJGdata::S_EntKind(int32_t, const EmissionOverrides&) {
  static_assert(K != K, "every entity kind needs a writer");
}
template <>
void TJGdata::S_EntKind<kKindLine>(int32_t no, const EmissionOverrides& o) {
  S_EntLine(no, o);
}
template <>
void TJGdata::S_EntKind<kKindCircle>(int32_t no, const EmissionOverrides& o) {
  S_EntCirc(no, o);
}
template <>
void TJGdata::S_EntKind<kKindArc>(int32_t no, const EmissionOverrides& o) {
  S_EntArc(no, o);
}
template <>
void TJGdata::S_EntKind<kKindText>(int32_t no, const EmissionOverrides& o) {
  S_EntText(no, o);
}
template <>
void TJGdata::S_EntKind<kKindPoint>(int32_t no, const EmissionOverrides& o) {
  S_EntPnt(no, o);
}
template <>
void TJGdata::S_EntKind<kKindMark>(int32_t no, const EmissionOverrides& o) {
  S_EntMark(no, o);
}
template <>
void TJGdata::S_EntKind<kKindDim>(int32_t no, const EmissionOverrides& o) {
  S_EntDim(no, o);
}
// A block insertion has no output command: it is read and shown, not written.
template <>
void TJGdata::S_EntKind<kKindBlock>(int32_t, const EmissionOverrides&) {}
template <>
void TJGdata::S_EntKind<kKindSolid2>(int32_t no, const EmissionOverrides& o) {
  S_EntSld2(no, o);
}
template <>
void TJGdata::S_EntKind<kKindSolid3>(int32_t no, const EmissionOverrides& o) {
  S_EntSld3(no, o);
}
template <>
void TJGdata::S_EntKind<kKindSolid4>(int32_t no, const EmissionOverrides& o) {
  S_EntSld4(no, o);
}
template <>
void TJGdata::S_EntKind<kKindSolidC>(int32_t no, const EmissionOverrides& o) {
  S_EntSldC(no, o);
}
template <>
void TJGdata::S_EntKind<kKindSolidE>(int32_t no, const EmissionOverrides& o) {
  S_EntSldE(no, o);
}
template <>
void TJGdata::S_EntKind<kKindSolidO>(int32_t no, const EmissionOverrides& o) {
  S_EntSldO(no, o);
}
template <>
void TJGdata::S_EntKind<kKindSolidG>(int32_t no, const EmissionOverrides& o) {
  S_EntSldG(no, o);
}

void TJGdata::S_EntEntry(const TJwwEntNo& e, const EmissionOverrides& o) {
  VisitEntity(*this, e, [&](const auto& kind, const auto&) {
    S_EntKind<std::decay_t<decltype(kind)>::yn>(e.no, o);
  });
}

void TJGdata::S_EntLine(int32_t no, const EmissionOverrides& o) {
  const TJwwEntLine* l = StoredRecordOf(*this, Kind<kKindLine>(), no);
  if (l == nullptr) return;
  WriteLayer(*this, l->att, o);
  WritePen(*this, l->att, o);
  S_Attr(l->att.Attr);
  S_Line(l->x1, l->y1, l->x2, l->y2);
}

bool TJGdata::S_EntLineP(int32_t no, int32_t p, int32_t& c, const EmissionOverrides& o) {
  const TJwwEntLine* l = StoredRecordOf(*this, Kind<kKindLine>(), no);
  if (l == nullptr) return false;
  WriteLayer(*this, l->att, o);
  WritePen(*this, l->att, o);
  if (l->CrvNo > 0 && l->CrvNo != c) {
    S_PLineStart();
    c = l->CrvNo;
  }
  S_Attr(l->att.Attr);
  S_Line(l->x1, l->y1, l->x2, l->y2);

  // The polyline stays open while the entry after p is a line of the same curve.
  const TJwwEntLine* next = StoredLineAt(*this, static_cast<int64_t>(p) + 1);
  const bool continues = c > 0 && next != nullptr && next->CrvNo == c;
  if (!continues) {
    if (c > 0) S_PLineEnd();
    c = 0;
  }
  return continues;
}

void TJGdata::S_EntCirc(int32_t no, const EmissionOverrides& o) {
  const TJwwEntCircle* e = StoredRecordOf(*this, Kind<kKindCircle>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WritePen(*this, e->att, o);
  S_Attr(e->att.Attr);
  S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::S_EntArc(int32_t no, const EmissionOverrides& o) {
  const TJwwEntArc* e = StoredRecordOf(*this, Kind<kKindArc>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WritePen(*this, e->att, o);
  S_Attr(e->att.Attr);
  S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

void TJGdata::S_EntText(int32_t no, const EmissionOverrides& o) {
  const TJwwEntText* e = StoredRecordOf(*this, Kind<kKindText>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteTextStyle(*this, *e, o);
  S_Attr(e->att.Attr);
  S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

void TJGdata::S_EntPnt(int32_t no, const EmissionOverrides& o) {
  const TJwwEntPnt* e = StoredRecordOf(*this, Kind<kKindPoint>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  S_PCol(Override(o.colour, e->att.Col), 0);
  S_Wid(Override(o.width, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Ten(e->px, e->py);
}

void TJGdata::S_EntMark(int32_t no, const EmissionOverrides& o) {
  const TJwwEntMark* e = StoredRecordOf(*this, Kind<kKindMark>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  S_PCol(Override(o.colour, e->att.Col), 0);
  S_Wid(Override(o.width, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

void TJGdata::S_EntDim(int32_t no, const EmissionOverrides& o) {
  const TJwwEntDim* e = StoredRecordOf(*this, Kind<kKindDim>(), no);
  if (e == nullptr) return;
  // Layer and z flags from the dimension itself, the pen from its line, the style from its text.
  WriteLayer(*this, e->att, o);
  WritePen(*this, e->lin.att, o);
  WriteTextStyle(*this, e->txt, o);
  S_Attr(e->att.Attr);
  S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1, e->txt.x2, e->txt.y2,
        e->txt.st);
}

void TJGdata::S_EntSld2(int32_t no, const EmissionOverrides& o) {
  const TJwwEntSld2* e = StoredRecordOf(*this, Kind<kKindSolid2>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteSolidColour(*this, e->att, e->Color, o);
  S_Wid(Override(o.width, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntSld3(int32_t no, const EmissionOverrides& o) {
  const TJwwEntSld3* e = StoredRecordOf(*this, Kind<kKindSolid3>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteSolidColour(*this, e->att, e->Color, o);
  S_Attr(e->att.Attr);
  S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::S_EntSld4(int32_t no, const EmissionOverrides& o) {
  const TJwwEntSld4* e = StoredRecordOf(*this, Kind<kKindSolid4>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteSolidColour(*this, e->att, e->Color, o);
  S_Attr(e->att.Attr);
  S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::S_EntSldC(int32_t no, const EmissionOverrides& o) {
  const TJwwEntSldC* e = StoredRecordOf(*this, Kind<kKindSolidC>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteSolidColour(*this, e->att, e->Color, o);
  S_Attr(e->att.Attr);
  S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSldE(int32_t no, const EmissionOverrides& o) {
  const TJwwEntSldC* e = StoredRecordOf(*this, Kind<kKindSolidE>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteSolidColour(*this, e->att, e->Color, o);
  S_Wid(Override(o.width, e->att.Wid));
  S_Attr(e->att.Attr);
  S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSldO(int32_t no, const EmissionOverrides& o) {
  const TJwwEntSldD* e = StoredRecordOf(*this, Kind<kKindSolidO>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteSolidColour(*this, e->att, e->Color, o);
  S_Attr(e->att.Attr);
  S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::S_EntSldG(int32_t no, const EmissionOverrides& o) {
  const TJwwEntSldD* e = StoredRecordOf(*this, Kind<kKindSolidG>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, o);
  WriteSolidColour(*this, e->att, e->Color, o);
  S_Attr(e->att.Attr);
  S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}
