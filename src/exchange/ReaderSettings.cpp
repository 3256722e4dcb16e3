// Reading the drawing settings of the host's file: file name, axis angle, layer-group scales,
// sheet size, text styles, the "bz" and "hn" lines, the "hrgb" numbers and the layer names.
#include <algorithm>
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "util/MyFunc.h"

using namespace std::string_view_literals;

namespace {

// A layer-group or layer name: the rest of the key after its three letters, then every further
// field after one blank.
std::u16string NameOf(const ReaderLine& f) {
  std::u16string name = TailFrom(f.Field(0), 3);
  for (int32_t k = 1; k < f.Count(); ++k) {
    name += u' ';
    name += f.Field(k);
  }
  return name;
}

}  // namespace

bool TJGdata::ReadSettingLine(const ReaderLine& f) {
  const std::u16string_view key = f.Field(0);
  const int32_t a = f.Count();
  // "=" ends the separation, so a key holding "file=" is the whole line, a single field.
  if (a == 1 && key.find(u"file="sv) != std::u16string_view::npos) {
    ZumenFile = TailFrom(key, 5);
  } else if (key == u"hk"sv && a >= 2) {
    Jikukaku = f.Real(1);
  } else if (key == u"hs"sv && a >= 17) {
    for (int32_t g = 0; g < 16; ++g) LGrpScale[static_cast<size_t>(g)] = f.Real(g + 1);
  } else if (key == u"hzs"sv && a >= 3) {
    ZumenXsize = f.Real(1);
    ZumenYsize = f.Real(2);
  } else if (key == u"hcw"sv && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].w = f.Real(k);
  } else if (key == u"hch"sv && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].h = f.Real(k);
  } else if (key == u"hcd"sv && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].d = f.Real(k);
  } else if (key == u"hcc"sv && a >= 11) {
    for (int32_t k = 1; k <= 10; ++k) Mojisyu[static_cast<size_t>(k)].c = f.Int(k);
  } else if (key == u"bz"sv) {
    Zusun = true;
  } else if (key == u"hn"sv && a >= 5) {
    AreaX1 = f.Real(1);
    AreaY1 = f.Real(2);
    AreaX2 = f.Real(3);
    AreaY2 = f.Real(4);
  } else if (key == u"hrgb"sv && a >= 9) {
    // Numbers beyond the table's 356 entries are ignored.
    const int32_t n = std::min<int32_t>(a - 1, static_cast<int32_t>(RGB.size()));
    for (int32_t k = 1; k <= n; ++k) RGB[static_cast<size_t>(k - 1)] = f.Int(k);
  } else if (key.starts_with(u"lgn"sv)) {
    LGrpName[static_cast<size_t>(w_LGrp)] = NameOf(f);
  } else if (key.starts_with(u"lyn"sv)) {
    LayName[static_cast<size_t>(w_LGrp * 16 + w_Lay)] = NameOf(f);
  } else {
    return false;
  }
  return true;
}
