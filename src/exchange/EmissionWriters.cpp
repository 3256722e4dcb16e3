// The per-kind writers of the store's emission: each writes one stored entity as host commands,
// its attribute commands first, with the pass's override arguments applied.
//
// Overrides: a1 (layer group) and a2 (layer) apply when they lie in 0..15; a3 (colour), a4 (line
// type), a5 (width), a6 (text colour) and a7 ("cc" value) apply unless they are -1; a8 is the
// solid colour used when a3 is 10. Stored codes are host codes, so every colour and line-type
// command runs with mode 0.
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

void WriteLayer(TJGdata& jg, const TJwwEntAttr& att, int32_t a1, int32_t a2) {
  jg.S_LGrp(LayerOverride(a1, att.LGrp));
  jg.S_Lay(LayerOverride(a2, att.Lay));
}

// Colour, line type and width of a drawn line.
void WritePen(TJGdata& jg, const TJwwEntAttr& att, int32_t a3, int32_t a4, int32_t a5) {
  jg.S_Col(Override(a3, att.Col), 0);
  jg.S_Ltp(Override(a4, att.Ltp), 0);
  jg.S_Wid(Override(a5, att.Wid));
}

// A solid is filled with the RGB colour when its colour code is 10, otherwise with the code.
void WriteSolidColour(TJGdata& jg, const TJwwEntAttr& att, int32_t color, int32_t a3, int32_t a8) {
  if (a3 == kSolidColourCode) {
    jg.S_SCol(a8);
  } else if (a3 != kKeep) {
    jg.S_Col(a3, 0);
  } else if (att.Col == kSolidColourCode) {
    jg.S_SCol(color);
  } else {
    jg.S_Col(att.Col, 0);
  }
}

// The text's style, "cc" value and font. A text colour override turns the text into the free
// style with its own stored sizes.
void WriteTextStyle(TJGdata& jg, const TJwwEntText& t, int32_t a6, int32_t a7) {
  if (a6 == kKeep) {
    jg.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col, 0);
  } else {
    jg.S_Mjs(0, t.mw, t.mh, t.md, a6, 0);
  }
  jg.S_Mbs(Override(a7, t.cc));
  jg.S_Font(t.fo);
}

}  // namespace

void TJGdata::S_EntEntry(const TJwwEntNo& e, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                         int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
  switch (e.yn) {
    case kKindLine:
      return S_EntLine(e.no, a1, a2, a3, a4, a5);
    case kKindCircle:
      return S_EntCirc(e.no, a1, a2, a3, a4, a5);
    case kKindArc:
      return S_EntArc(e.no, a1, a2, a3, a4, a5);
    case kKindText:
      return S_EntText(e.no, a1, a2, a6, a7);
    case kKindPoint:
      return S_EntPnt(e.no, a1, a2, a3, a5);
    case kKindMark:
      return S_EntMark(e.no, a1, a2, a3, a5);
    case kKindDim:
      return S_EntDim(e.no, a1, a2, a3, a4, a5, a6, a7);
    case kKindSolid2:
      return S_EntSld2(e.no, a1, a2, a3, a5, a8);
    case kKindSolid3:
      return S_EntSld3(e.no, a1, a2, a3, a8);
    case kKindSolid4:
      return S_EntSld4(e.no, a1, a2, a3, a8);
    case kKindSolidC:
      return S_EntSldC(e.no, a1, a2, a3, a8);
    case kKindSolidE:
      return S_EntSldE(e.no, a1, a2, a3, a5, a8);
    case kKindSolidO:
      return S_EntSldO(e.no, a1, a2, a3, a8);
    case kKindSolidG:
      return S_EntSldG(e.no, a1, a2, a3, a8);
    default:
      return;  // a block insertion (kind 8) or an unknown kind has no writer
  }
}

void TJGdata::S_EntLine(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntLine* l = StoredRecordOf(*this, Kind<kKindLine>(), no);
  if (l == nullptr) return;
  WriteLayer(*this, l->att, a1, a2);
  WritePen(*this, l->att, a3, a4, a5);
  S_Attr(l->att.Attr);
  S_Line(l->x1, l->y1, l->x2, l->y2);
}

bool TJGdata::S_EntLineP(int32_t no, int32_t p, int32_t& c, int32_t a1, int32_t a2, int32_t a3,
                         int32_t a4, int32_t a5) {
  const TJwwEntLine* l = StoredRecordOf(*this, Kind<kKindLine>(), no);
  if (l == nullptr) return false;
  WriteLayer(*this, l->att, a1, a2);
  WritePen(*this, l->att, a3, a4, a5);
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

void TJGdata::S_EntCirc(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntCircle* e = StoredRecordOf(*this, Kind<kKindCircle>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Circle(e->cx, e->cy, e->cr);
}

void TJGdata::S_EntArc(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5) {
  const TJwwEntArc* e = StoredRecordOf(*this, Kind<kKindArc>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->att, a3, a4, a5);
  S_Attr(e->att.Attr);
  S_Arc(e->cx, e->cy, e->cr, e->sa, e->ea, e->he, e->ka);
}

void TJGdata::S_EntText(int32_t no, int32_t a1, int32_t a2, int32_t a6, int32_t a7) {
  const TJwwEntText* e = StoredRecordOf(*this, Kind<kKindText>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteTextStyle(*this, *e, a6, a7);
  S_Attr(e->att.Attr);
  S_Text(e->no, e->x1, e->y1, e->x2, e->y2, e->st);
}

void TJGdata::S_EntPnt(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
  const TJwwEntPnt* e = StoredRecordOf(*this, Kind<kKindPoint>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  S_PCol(Override(a3, e->att.Col), 0);
  S_Wid(Override(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Ten(e->px, e->py);
}

void TJGdata::S_EntMark(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5) {
  const TJwwEntMark* e = StoredRecordOf(*this, Kind<kKindMark>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  S_PCol(Override(a3, e->att.Col), 0);
  S_Wid(Override(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Mark(e->px, e->py, e->bai, e->ang, e->cod);
}

void TJGdata::S_EntDim(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5,
                       int32_t a6, int32_t a7) {
  const TJwwEntDim* e = StoredRecordOf(*this, Kind<kKindDim>(), no);
  if (e == nullptr) return;
  // Layer and z flags from the dimension itself, the pen from its line, the style from its text.
  WriteLayer(*this, e->att, a1, a2);
  WritePen(*this, e->lin.att, a3, a4, a5);
  WriteTextStyle(*this, e->txt, a6, a7);
  S_Attr(e->att.Attr);
  S_Dim(e->lin.x1, e->lin.y1, e->lin.x2, e->lin.y2, e->txt.x1, e->txt.y1, e->txt.x2, e->txt.y2,
        e->txt.st);
}

void TJGdata::S_EntSld2(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5, int32_t a8) {
  const TJwwEntSld2* e = StoredRecordOf(*this, Kind<kKindSolid2>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Wid(Override(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_Solid2(e->x1, e->y1, e->x2, e->y2);
}

void TJGdata::S_EntSld3(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSld3* e = StoredRecordOf(*this, Kind<kKindSolid3>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid3(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3);
}

void TJGdata::S_EntSld4(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSld4* e = StoredRecordOf(*this, Kind<kKindSolid4>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_Solid4(e->x1, e->y1, e->x2, e->y2, e->x3, e->y3, e->x4, e->y4);
}

void TJGdata::S_EntSldC(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSldC* e = StoredRecordOf(*this, Kind<kKindSolidC>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidC(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSldE(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a5, int32_t a8) {
  const TJwwEntSldC* e = StoredRecordOf(*this, Kind<kKindSolidE>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Wid(Override(a5, e->att.Wid));
  S_Attr(e->att.Attr);
  S_SolidD(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->fl);
}

void TJGdata::S_EntSldO(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSldD* e = StoredRecordOf(*this, Kind<kKindSolidO>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidO(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}

void TJGdata::S_EntSldG(int32_t no, int32_t a1, int32_t a2, int32_t a3, int32_t a8) {
  const TJwwEntSldD* e = StoredRecordOf(*this, Kind<kKindSolidG>(), no);
  if (e == nullptr) return;
  WriteLayer(*this, e->att, a1, a2);
  WriteSolidColour(*this, e->att, e->Color, a3, a8);
  S_Attr(e->att.Attr);
  S_SolidG(e->cx, e->cy, e->cr, e->he, e->ka, e->sa, e->da, e->ri);
}
