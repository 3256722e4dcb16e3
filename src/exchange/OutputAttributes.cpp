// The output command buffer, the file it is saved as, and the attribute commands.
//
// The host's file is stateful: a setting line stays in force for every entity line after it. Each
// attribute command therefore remembers the value it last wrote and writes a line only when the
// value changes or its must-write flag forces it (SentAttribute, ExchangeState.h).
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "exchange/EntityRules.h"
#include "exchange/JwwGaibu.h"
#include "exchange/OutputFormat.h"
#include "platform/Platform.h"
#include "util/MyFunc.h"
#include "util/OneLine.h"

namespace {

// Layer groups and layers travel as uppercase hex digits of the unsigned 32-bit value: 10 is "A".
std::u16string HexStr(int32_t value) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  uint32_t rest = static_cast<uint32_t>(value);
  std::u16string digits;
  do {
    digits.insert(digits.begin(), kDigits[rest % 16]);
    rest /= 16;
  } while (rest != 0);
  return digits;
}

}  // namespace

// ---- Buffer and file ----------------------------------------------------------------------------

void TJGdata::SendMem(std::u16string_view s) {
  // One call is one command line: a CR or LF inside s would split it into further commands in the
  // host's file.
  AppendToTable(t_Mem, t_MemN) = OnOneLine(s);
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
  static const std::u16string kEmptyAnswer[] = {u"hq"};
  std::span<const std::u16string> lines(kEmptyAnswer);
  if (t_MemN > 0) {
    const size_t count = std::min(static_cast<size_t>(t_MemN), t_Mem.size());
    lines = std::span<const std::u16string>(t_Mem.data(), count);
  }
  const auto encoding = MojiCode ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi;
  const bool written = platform::SaveTextLines(fn, lines, encoding);
  // The host must never read a file this save did not finish: whatever is left under that name,
  // its own file included, goes.
  if (!written && FileThere(fn)) RemoveFile(fn);
  return written;
}

void TJGdata::S_Init() {
  static_cast<TJwwOutputAttributes&>(*this) = TJwwOutputAttributes{};
  SetSlCol(0);
}

void TJGdata::S_Comment(std::u16string_view s) {
  SendMem(u"h#" + std::u16string(s));
}

void TJGdata::S_Area() {
  SendMem(u"hn" + output_format::BlankReals({AreaX1, AreaY1, AreaX2, AreaY2}));
}

// ---- Layer group, layer, colour, line type, width -----------------------------------------------

void TJGdata::S_LGrp(int32_t lgrp) {
  if (!w_LGrp.Update(lgrp)) return;
  SendMem(u"lg" + HexStr(lgrp));
  // A new layer group makes the host's layer unknown again.
  w_Lay.force = true;
}

void TJGdata::S_Lay(int32_t lay) {
  if (w_Lay.Update(lay)) SendMem(u"ly" + HexStr(lay));
}

void TJGdata::S_Col(int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  if (!w_Col.Update(col)) return;
  SendMem(u"lc" + IntStr(col));
  w_SlCol.force = false;
}

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) {
  if (mode == 1) ltp = MapLineType(ltp);
  if (w_Ltp.Update(ltp)) SendMem(u"lt" + IntStr(ltp));
}

void TJGdata::S_Wid(int32_t wid) {
  // Widths are written only when the host's own file used them.
  if (!WidF) return;
  wid = entity_rules::LineWidth(*this, wid);
  if (w_Wid.Update(wid)) SendMem(u"lw" + IntStr(wid));
}

// ---- Text style, "cc", font -------------------------------------------------------------------

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  const TJwwTextStyle s = entity_rules::FallBackTextStyle(*this, {mjs, {mw, mh, md, col}});
  // A free size is compared exactly: any change of a real must reach the host.
  const bool freeSizeChanged = s.mjs == 0 && s.look != w_MjsFree;
  if (w_Mjs.Holds(s.mjs) && !freeSizeChanged) return;
  if (s.mjs != 0) {
    SendMem(u"cn" + IntStr(s.mjs));
  } else {
    SendMem(u"cn0" + output_format::BlankReals({s.look.w, s.look.h, s.look.d}) + u" " +
            IntStr(s.look.c));
    w_MjsFree = s.look;
  }
  w_Mjs.Sent(s.mjs);
}

void TJGdata::S_Mbs(int32_t mbs) {
  mbs = entity_rules::MbsValue(mbs);
  if (w_Mbs.Update(mbs)) SendMem(u"cc" + IntStr(mbs));
}

// The font in force is kept as a copy of the name's shared text, never of its characters. The
// texts of one font share one storage, so each of them is told to be in force by the storage
// alone, and only a name in other storage is compared character by character; when it is equal,
// its storage is taken as the one in force, so that the texts sharing it compare by storage too.
void TJGdata::S_Font(const SharedText& fnt) {
  const SharedText font = entity_rules::StandsForCurrentFont(fnt) ? SharedText(CurFont) : fnt;
  const bool inForce =
      !w_Font.force && (font.SharesStorageWith(w_Font.value) || font == w_Font.value);
  if (!inForce) {
    // The quote after "cn" ends the reader's field splitting, so the name keeps its blanks.
    std::u16string line = u"cn\"$";
    line += font.view();
    SendMem(line);
  }
  w_Font.Sent(font);
}

// ---- Point colour and RGB colour ---------------------------------------------------------------

void TJGdata::S_PCol(int32_t col, int32_t mode) {
  if (mode == 1) col = MapColor(col);
  if (w_PtCol.Update(col)) SendMem(u"pn" + IntStr(col));
}

void TJGdata::S_SCol(int32_t col) {
  col = entity_rules::SolidColour(col);
  // "lc10 " sets the line colour to 10 as well, so it shares w_Col with S_Col.
  if (w_Col.Holds(10) && w_SlCol.Holds(col)) return;
  SendMem(u"lc10 " + IntStr(col));
  SetSlCol(col);
  w_SlCol.force = false;
  w_Col.Sent(10);
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
  using entity_rules::RgbComponent;
  S_SCol(MakeRGB(RgbComponent(r), RgbComponent(g), RgbComponent(b)));
}

// ---- Per-entity attribute flags -----------------------------------------------------------------

void TJGdata::S_Attr(int32_t att) {
  S_Attr((att & 1) != 0, (att & 2) != 0, (att & 4) != 0, (att & 8) != 0, (att & 16) != 0);
}

void TJGdata::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
  if (at1) SendMem(u"z1");
  if (at2) SendMem(u"z2");
  if (at3) SendMem(u"z3");
  // "z4" and "z5" exclude each other; "z5" wins.
  if (at4 && !at5) SendMem(u"z4");
  if (at5) SendMem(u"z5");
}

void TJGdata::S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5) {
  S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}
