// The entity store's attribute operations: they set the attribute state that the next appended
// entities are stamped with, without writing any output and without touching the must-emit flags.
#include "exchange/JwwGaibu.h"

namespace {

constexpr int32_t kLargestRgbValue = 0xFFFFFF;

int32_t RgbComponent(int32_t v) {
  return (v < 0 || v > 255) ? 0 : v;
}

}  // namespace

void TJGdata::A_LGrp(int32_t lgrp) {
  w_LGrp = lgrp;
}

void TJGdata::A_Lay(int32_t lay) {
  w_Lay = lay;
}

void TJGdata::A_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  w_Col = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = MapLineType(ltp);
  w_Ltp = ltp;
}

void TJGdata::A_Wid(int32_t wid) {
  if (wid == -1) wid = CurWid;
  if (wid < 0 || wid > 30000) wid = 0;
  w_Wid = wid;
}

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  if (mjs < 0 || mjs > 10) {
    // An unknown style falls back to the host's current one, with its free size when it has one.
    mjs = CurMjs;
    if (mjs == 0) {
      col = CurMjsC;
      mw = CurMjsW;
      mh = CurMjsH;
      md = CurMjsD;
    }
  }
  w_Mjs = mjs;
  w_MjsW = mw;
  w_MjsH = mh;
  w_MjsD = md;
  w_MjsC = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_Mbs(int32_t mbs) {
  w_Mbs = (mbs < 0 || mbs > 8) ? 0 : mbs;
}

void TJGdata::A_Font(std::u16string_view fnt) {
  if (fnt.empty() || fnt == u"<>") {
    w_Font = CurFont;
  } else {
    w_Font = fnt;
  }
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  w_PtCol = col;
  aCol = GetColorDisp(col);
}

void TJGdata::A_SCol(int32_t col) {
  if (col < 0 || col > kLargestRgbValue) col = 0;
  SetSlCol(col);
  aSCol = col;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
  SetSlCol(RgbComponent(r) + 256 * RgbComponent(g) + 65536 * RgbComponent(b));
  aSCol = w_SlCol;
}

void TJGdata::A_Attr(int32_t att) {
  // Bit 3 ("z4") and bit 4 ("z5") exclude each other; bit 4 wins. Higher bits are dropped.
  int32_t bits = att & (1 | 2 | 4 | 16);
  if ((att & 8) != 0 && (att & 16) == 0) bits |= 8;
  w_Attr = bits;
}
