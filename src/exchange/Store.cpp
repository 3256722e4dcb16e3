// The entity store's attribute operations: they set the attribute state that the next appended
// entities are stamped with, without writing any output and without touching the must-emit flags.
#include "exchange/EntityRules.h"
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

void TJGdata::A_LGrp(int32_t lgrp) {
  w_LGrp.value = lgrp;
}

void TJGdata::A_Lay(int32_t lay) {
  w_Lay.value = lay;
}

void TJGdata::A_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  w_Col.value = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = MapLineType(ltp);
  w_Ltp.value = ltp;
}

void TJGdata::A_Wid(int32_t wid) {
  w_Wid.value = entity_rules::LineWidth(*this, wid);
}

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  const TJwwTextStyle style = entity_rules::FallBackTextStyle(*this, {mjs, {mw, mh, md, col}});
  w_Mjs.value = style.mjs;
  w_MjsFree = style.look;
  aCol = GetColorDisp(style.look.c);
}

void TJGdata::A_Mbs(int32_t mbs) {
  w_Mbs.value = entity_rules::MbsValue(mbs);
}

void TJGdata::A_Font(std::u16string_view fnt) {
  w_Font.value = entity_rules::FontName(*this, fnt);
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  w_PtCol.value = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int32_t col) {
  SetSlCol(entity_rules::SolidColour(col));
  aSCol = w_SlCol.value;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
  using entity_rules::RgbComponent;
  SetSlCol(MakeRGB(RgbComponent(r), RgbComponent(g), RgbComponent(b)));
  aSCol = w_SlCol.value;
}

void TJGdata::A_Attr(int32_t att) {
  // Bit 3 ("z4") and bit 4 ("z5") exclude each other; bit 4 wins. Higher bits are dropped.
  int32_t bits = att & (1 | 2 | 4 | 16);
  if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;
  w_Attr = bits;
}
