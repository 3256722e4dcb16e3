// Reading the attribute lines of the host's file: layer group, layer, colour, line type, width,
// font, text style, "cc" value, attribute bits and point colour. The first line of six of these
// settings also gives the host's current value (the Cur fields).
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "util/MyFunc.h"

using namespace std::string_view_literals;

namespace {

// The one character after a two-letter key, read as a hexadecimal digit: 0 to 15, or 0 when it
// is missing or not a digit.
int32_t HexDigitAfterKey(std::u16string_view key) {
  std::u16string hex = u"$";
  hex += SubStr(key, 2, 1);
  const int32_t v = ToInt(hex);
  return v >= 0 && v <= 15 ? v : 0;
}

// The number that follows a two-letter key, such as 5 in "lc5".
int32_t NumberAfterKey(std::u16string_view key) {
  return ToInt(TailFrom(key, 2));
}

// Sets a current value from the first line of its setting only.
template <typename T>
void TakeFirst(bool& first, T& current, const T& value) {
  if (!first) return;
  current = value;
  first = false;
}

// "z1" to "z5": the attribute bit each one sets, 0 for any other key.
int32_t AttributeBitOf(std::u16string_view key) {
  if (key.size() != 2 || key[0] != u'z' || key[1] < u'1' || key[1] > u'5') return 0;
  return 1 << (key[1] - u'1');
}

}  // namespace

bool TJGdata::ReadAttributeLine(const ReaderLine& f) {
  const std::u16string_view key = f.Field(0);
  const int32_t a = f.Count();
  if (key.starts_with(u"lg"sv)) {
    const int32_t v = HexDigitAfterKey(key);
    w_LGrp = v;
    if (a >= 2) LGrpStat[static_cast<size_t>(v)] = f.Int(1);
    TakeFirst(w_FlgLGrp, CurLGrp, v);
  } else if (key.starts_with(u"ly"sv)) {
    const int32_t v = HexDigitAfterKey(key);
    w_Lay = v;
    if (a >= 2) LayStat[static_cast<size_t>(w_LGrp * 16 + v)] = f.Int(1);
    TakeFirst(w_FlgLay, CurLay, v);
  } else if (key.starts_with(u"lc"sv)) {
    const int32_t v = NumberAfterKey(key);
    w_Col = v;
    if (v == 10 && a >= 2) SetSlCol(f.Int(1));  // colour 10 carries the solid colour's RGB value
    TakeFirst(w_FlgCol, CurCol, v);
  } else if (key.starts_with(u"lt"sv)) {
    w_Ltp = NumberAfterKey(key);
    TakeFirst(w_FlgLtp, CurLtp, w_Ltp);
  } else if (key.starts_with(u"lw"sv)) {
    w_Wid = NumberAfterKey(key);
    WidF = true;
    TakeFirst(w_FlgWid, CurWid, w_Wid);
  } else if (key.starts_with(u"cn$"sv)) {
    w_Font = TailFrom(key, 3);
    if (CurFont.empty()) CurFont = w_Font;
  } else if (key.starts_with(u"cn"sv)) {
    ReadTextStyleLine(f);
  } else if (key.starts_with(u"cc"sv)) {
    const int32_t v = ToInt(SubStr(key, 2, 1));
    w_Mbs = v >= 0 && v <= 8 ? v : 0;
  } else if (const int32_t bit = AttributeBitOf(key); bit != 0) {
    w_Attr |= bit;
    return true;  // the bits leave an open polyline open
  } else if (key.starts_with(u"pn"sv)) {
    w_PtCol = NumberAfterKey(key);
  } else {
    return false;
  }
  w_CrvFl = false;
  return true;
}

// "cn" followed by a style number; style 0 (a free size) with four more fields also gives the
// character width, height, spacing and colour.
void TJGdata::ReadTextStyleLine(const ReaderLine& f) {
  const int32_t v = NumberAfterKey(f.Field(0));
  const bool freeSize = v == 0 && f.Count() >= 5;
  w_Mjs = v;
  if (freeSize) {
    w_MjsW = f.Real(1);
    w_MjsH = f.Real(2);
    w_MjsD = f.Real(3);
    w_MjsC = f.Int(4);
  }
  if (!w_FlgMjs) return;
  w_FlgMjs = false;
  CurMjs = v;
  if (freeSize) {
    CurMjsW = w_MjsW;
    CurMjsH = w_MjsH;
    CurMjsD = w_MjsD;
    CurMjsC = w_MjsC;
  }
}
