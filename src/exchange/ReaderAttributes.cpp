// Reading the attribute lines of the host's file: layer group, layer, colour, line type, width,
// font, text style, "cc" value, attribute bits and point colour. The first line of six of these
// settings also gives the host's current value (the Cur fields).
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "util/MyFunc.h"

namespace {

// The one character after a two-letter key, read as a hexadecimal digit: 0 to 15, or 0 when it
// is missing or not a digit.
template <typename Char>
int32_t HexDigitAfterKey(std::basic_string_view<Char> key) {
  const Char hex[2] = {Char('$'), key.size() > 2 ? key[2] : Char('$')};
  const int32_t v = ToInt(std::basic_string_view<Char>(hex, key.size() > 2 ? 2 : 1));
  return v >= 0 && v <= 15 ? v : 0;
}

// The number that follows a two-letter key, such as 5 in "lc5".
template <typename Char>
int32_t NumberAfterKey(std::basic_string_view<Char> key) {
  return ToInt(key.substr(2));
}

// Sets a current value from the first line of its setting only: first is the setting's output
// flag, still set from the reset until a line of the setting is read.
template <typename T>
void TakeFirst(bool& first, T& current, const T& value) {
  if (!first) return;
  current = value;
  first = false;
}

// "z1" to "z5": the attribute bit each one sets, 0 for any other key.
template <typename Char>
int32_t AttributeBitOf(std::basic_string_view<Char> key) {
  if (key.size() != 2 || UnitValue(key[0]) != 'z') return 0;
  const uint32_t digit = UnitValue(key[1]) - '1';
  return digit <= 4 ? 1 << digit : 0;
}

}  // namespace

template <typename Char>
bool TJGdata::ReadAttributeLine(const ReaderLine<Char>& f) {
  const auto key = f.Field(0);
  const int32_t a = f.Count();
  if (!BeginsWithOneOf(key, "lczp")) return false;
  if (BeginsWithWord(key, "lg")) {
    const int32_t v = HexDigitAfterKey(key);
    w_LGrp.value = v;
    if (a >= 2) LGrpStat[static_cast<size_t>(v)] = f.Int(1);
    TakeFirst(w_LGrp.force, CurLGrp, v);
  } else if (BeginsWithWord(key, "ly")) {
    const int32_t v = HexDigitAfterKey(key);
    w_Lay.value = v;
    if (a >= 2) LayStat[static_cast<size_t>(w_LGrp.value * 16 + v)] = f.Int(1);
    TakeFirst(w_Lay.force, CurLay, v);
  } else if (BeginsWithWord(key, "lc")) {
    const int32_t v = NumberAfterKey(key);
    w_Col.value = v;
    if (v == 10 && a >= 2) SetSlCol(f.Int(1));  // colour 10 carries the solid colour's RGB value
    TakeFirst(w_Col.force, CurCol, v);
  } else if (BeginsWithWord(key, "lt")) {
    w_Ltp.value = NumberAfterKey(key);
    TakeFirst(w_Ltp.force, CurLtp, w_Ltp.value);
  } else if (BeginsWithWord(key, "lw")) {
    w_Wid.value = NumberAfterKey(key);
    WidF = true;
    TakeFirst(w_Wid.force, CurWid, w_Wid.value);
  } else if (BeginsWithWord(key, "cn$")) {
    ReadFontLine(f);
  } else if (BeginsWithWord(key, "cn")) {
    ReadTextStyleLine(f);
  } else if (BeginsWithWord(key, "cc")) {
    const int32_t v = ToInt(key.substr(2, 1));
    w_Mbs.value = v >= 0 && v <= 8 ? v : 0;
  } else if (const int32_t bit = AttributeBitOf(key); bit != 0) {
    w_Attr |= bit;
    return true;  // the bits leave an open polyline open
  } else if (BeginsWithWord(key, "pn")) {
    w_PtCol.value = NumberAfterKey(key);
  } else {
    return false;
  }
  w_CrvFl = false;
  return true;
}

// "cn$" followed by the font name. A name like the one in force keeps its storage, which the
// texts that follow share.
template <typename Char>
void TJGdata::ReadFontLine(const ReaderLine<Char>& f) {
  const std::u16string_view name = f.DecodedView(f.Field(0).substr(3));
  if (name != w_Font.value) w_Font.value = name;
  if (CurFont.empty()) CurFont = name;
}

// "cn" followed by a style number; style 0 (a free size) with four more fields also gives the
// character width, height, spacing and colour.
template <typename Char>
void TJGdata::ReadTextStyleLine(const ReaderLine<Char>& f) {
  const int32_t v = NumberAfterKey(f.Field(0));
  const bool freeSize = v == 0 && f.Count() >= 5;
  w_Mjs.value = v;
  if (freeSize) {
    w_MjsFree = {f.Real(1), f.Real(2), f.Real(3), f.Int(4)};
  }
  if (!w_Mjs.force) return;
  w_Mjs.force = false;
  CurMjs = v;
  if (freeSize) {
    CurMjsW = w_MjsFree.w;
    CurMjsH = w_MjsFree.h;
    CurMjsD = w_MjsFree.d;
    CurMjsC = w_MjsFree.c;
  }
}

template bool TJGdata::ReadAttributeLine(const ReaderLine<char>&);
template bool TJGdata::ReadAttributeLine(const ReaderLine<char16_t>&);
