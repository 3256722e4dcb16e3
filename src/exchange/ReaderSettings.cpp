// Reading the drawing settings of the host's file: file name, axis angle, layer-group scales,
// sheet size, text styles, the "bz" and "hn" lines, the "hrgb" numbers and the layer names.
#include <algorithm>
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "util/MyFunc.h"

namespace {

// A layer-group or layer name: the rest of the key after its three letters, then every further
// field after one blank.
template <typename Char>
std::u16string NameOf(const ReaderLine<Char>& f) {
  std::u16string name = f.Decoded(f.Field(0).substr(3));
  for (int32_t k = 1; k < f.Count(); ++k) {
    name += u' ';
    name += f.Text(k);
  }
  return name;
}

}  // namespace

template <typename Char>
bool TJGdata::ReadSettingLine(const ReaderLine<Char>& f) {
  const auto key = f.Field(0);
  const int32_t a = f.Count();
  // "=" ends the separation, so a key holding "file=" is the whole line, a single field. The name
  // is the key without its first five characters, wherever "file=" stands in it.
  const auto holdsFileName = [](auto text) { return FindWord(text, "file=") != text.npos; };
  if (a == 1 && f.SearchWords(key, holdsFileName)) {
    ZumenFile = TailFrom(f.Text(0), 5);
    return true;
  }
  if (!BeginsWithOneOf(key, "hbl")) return false;
  if (IsWord(key, "hk") && a >= 2) {
    Jikukaku = f.Real(1);
  } else if (IsWord(key, "hs") && a >= 17) {
    for (int32_t g = 0; g < 16; ++g) LGrpScale[static_cast<size_t>(g)] = f.Real(g + 1);
  } else if (IsWord(key, "hzs") && a >= 3) {
    ZumenXsize = f.Real(1);
    ZumenYsize = f.Real(2);
  } else if (IsWord(key, "hcw") && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].w = f.Real(k);
  } else if (IsWord(key, "hch") && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].h = f.Real(k);
  } else if (IsWord(key, "hcd") && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].d = f.Real(k);
  } else if (IsWord(key, "hcc") && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].c = f.Int(k);
  } else if (IsWord(key, "bz")) {
    Zusun = true;
  } else if (IsWord(key, "hn") && a >= 5) {
    AreaX1 = f.Real(1);
    AreaY1 = f.Real(2);
    AreaX2 = f.Real(3);
    AreaY2 = f.Real(4);
  } else if (IsWord(key, "hrgb") && a >= 9) {
    // Numbers beyond the table's 356 entries are ignored.
    const int32_t n = std::min<int32_t>(a - 1, static_cast<int32_t>(RGB.size()));
    for (int32_t k = 1; k <= n; ++k) RGB[static_cast<size_t>(k - 1)] = f.Int(k);
  } else if (BeginsWithWord(key, "lgn")) {
    LGrpName[static_cast<size_t>(w_LGrp.value)] = NameOf(f);
  } else if (BeginsWithWord(key, "lyn")) {
    LayName[static_cast<size_t>(w_LGrp.value * 16 + w_Lay.value)] = NameOf(f);
  } else {
    return false;
  }
  return true;
}

template bool TJGdata::ReadSettingLine(const ReaderLine<char>&);
template bool TJGdata::ReadSettingLine(const ReaderLine<char16_t>&);
