// The exchange object's state beside its entity tables and output buffers, in plain aggregates
// whose member initialisers are the one place their starting values are written. The exchange
// object (JwwGaibu.h) inherits them, so that a field keeps its own name (jg.CurCol), a reset is an
// assignment from a fresh aggregate and a copy an assignment from another object's.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/EntityRecords.h"
#include "util/SharedText.h"

// One indicated point of the host's "hp" lines.
struct TJwwIndPoint {
  bool flg = false;  // the host sent this point
  double x = 0.0;
  double y = 0.0;
  int32_t sta = 0;  // how it was indicated: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
  bool operator==(const TJwwIndPoint&) const = default;
};

// One text style: character width, height, spacing and colour code. The one type for these four
// wherever they go together: the numbered styles, the free size of the style in force, the style
// chosen for a dimension's value.
struct TJwwMojisyu {
  double w = 0.0;
  double h = 0.0;
  double d = 0.0;
  int32_t c = 0;
  bool operator==(const TJwwMojisyu&) const = default;
};

// A text style as the style command ("cn") names it: its number, 1 to 10, or 0 for a free size
// whose look comes along (a numbered style takes its look from the drawing's table).
struct TJwwTextStyle {
  int32_t mjs = 0;
  TJwwMojisyu look;
  bool operator==(const TJwwTextStyle&) const = default;
};

namespace exchange_state {

// Text styles 1 to 10 start as 3 by 3 with no spacing in colour 2; entry 0 is unused.
constexpr std::array<TJwwMojisyu, 11> InitialTextStyles() {
  std::array<TJwwMojisyu, 11> styles{};
  for (size_t n = 1; n < styles.size(); ++n) styles[n] = TJwwMojisyu{3.0, 3.0, 0.0, 2};
  return styles;
}

constexpr std::array<double, 16> InitialLayerGroupScales() {
  std::array<double, 16> scales{};
  scales.fill(1.0);
  return scales;
}

}  // namespace exchange_state

// The default font of the output: "<", full-width M and S, a half-width blank, "ゴシック", ">".
inline constexpr char16_t kDefaultFont[] = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// ---- What the host sent -------------------------------------------------------------------------

// The drawing's settings from the host's file.
struct TJwwDrawingSettings {
  bool MojiCode = false;     // the exchange file was UTF-8 with its mark; the output follows
  double Jikukaku = 0.0;     // axis angle ("hk")
  std::u16string ZumenFile;  // drawing file name ("file=")
  std::array<double, 16> LGrpScale = exchange_state::InitialLayerGroupScales();  // ("hs")
  double ZumenXsize = 1189.0;                                                    // sheet ("hzs")
  double ZumenYsize = 841.0;
  std::array<TJwwMojisyu, 11> Mojisyu = exchange_state::InitialTextStyles();
  std::array<int32_t, 356> RGB{};  // the k-th number of the "hrgb" line in RGB[k - 1]
  bool Zusun = false;              // the file held "bz"
  bool WidF = false;               // the file held an "lw" line; only then are widths written
  double AreaX1 = 0.0, AreaY1 = 0.0, AreaX2 = 0.0, AreaY2 = 0.0;  // "hn"
  bool operator==(const TJwwDrawingSettings&) const = default;
};

// The current settings: the first line of each setting in the host's file.
struct TJwwCurrentSettings {
  int32_t CurLGrp = 0;
  int32_t CurLay = 0;
  int32_t CurCol = 1;
  int32_t CurLtp = 1;
  int32_t CurWid = 0;
  int32_t CurMjs = 1;
  double CurMjsW = 2.0, CurMjsH = 2.0;
  double CurMjsD = 0.0;
  int32_t CurMjsC = 1;
  std::u16string CurFont;
  bool operator==(const TJwwCurrentSettings&) const = default;
  // The current free size, as a style's look.
  TJwwMojisyu CurMjsLook() const { return {CurMjsW, CurMjsH, CurMjsD, CurMjsC}; }
};

// The layer groups' and layers' states and names.
struct TJwwLayerTables {
  std::vector<int32_t> LGrpStat = std::vector<int32_t>(16);                // by layer group
  std::vector<std::u16string> LGrpName = std::vector<std::u16string>(16);  //
  std::vector<int32_t> LayStat = std::vector<int32_t>(256);                // by group * 16 + layer
  std::vector<std::u16string> LayName = std::vector<std::u16string>(256);
  bool operator==(const TJwwLayerTables&) const = default;
};

// The points the user indicated.
struct TJwwIndicatedPoints {
  // Point n of the "hp" lines in entry n (1..99); 100 entries.
  std::vector<TJwwIndPoint> IPoints = std::vector<TJwwIndPoint>(100);
  int32_t IPointN = 0;  // "hp" lines accepted
  bool operator==(const TJwwIndicatedPoints&) const = default;
};

// ---- The store's own state beside its tables ----------------------------------------------------
// Working state of the reader and the store, not what the host sent: the dump leaves it out.

struct TJwwStoreState {
  // A dimension's line while the reader waits for its text: colour 1, line type 1, from (0, 0) to
  // (1, 0).
  TJwwEntLine EntSunLine{TJwwEntAttr{.Col = 1, .Ltp = 1}, 0, 0.0, 0.0, 1.0, 0.0};
  // Display colours of the store's attribute operations.
  int32_t aCol = 0;
  int32_t aSCol = 0;
  bool operator==(const TJwwStoreState&) const = default;
};

// Everything the exchange object holds but its entity tables and output buffers: the part that a
// preview copies to write the very commands the object would write.
struct TJwwExchangeSettings : TJwwDrawingSettings,
                              TJwwCurrentSettings,
                              TJwwLayerTables,
                              TJwwIndicatedPoints,
                              TJwwStoreState {
  bool operator==(const TJwwExchangeSettings&) const = default;
};

// ---- The attribute state (private to the exchange object) ---------------------------------------

// What an attribute command last wrote, and whether its next call must write a line even for that
// same value (after the output's reset, or when another command has made the host's value
// unknown): a command writes its line only when its value changes or the line is forced. The store
// and the reader set the value alone; the reader takes a flag still set from the reset for the
// first line of its setting in the host's file.
template <typename T>
struct SentAttribute {
  T value{};
  bool force = true;

  // True when v needs no line: it is the value written last, and no line is forced.
  bool Holds(const T& v) const { return !force && v == value; }
  // Takes v as written, the line no longer forced.
  void Sent(const T& v) {
    value = v;
    force = false;
  }
  // True when v's line must be written, and takes v as written: the commands' one rule.
  bool Update(const T& v) {
    if (Holds(v)) return false;
    Sent(v);
    return true;
  }
  bool operator==(const SentAttribute&) const = default;
};

// What the output commands last wrote, each value with its must-write flag: the output's reset
// (S_Init) makes it this aggregate's initial value again.
struct TJwwOutputAttributes {
  SentAttribute<int32_t> w_LGrp{0};
  SentAttribute<int32_t> w_Lay{0};
  SentAttribute<int32_t> w_Col{1};
  SentAttribute<int32_t> w_Ltp{1};
  SentAttribute<int32_t> w_Wid{0};
  SentAttribute<int32_t> w_Mjs{1};          // the style's number
  TJwwMojisyu w_MjsFree{2.0, 2.0, 0.0, 1};  // the free size's look, written with style 0
  SentAttribute<int32_t> w_Mbs{0};
  SentAttribute<SharedText> w_Font{kDefaultFont};  // shared with the texts stored while in force
  SentAttribute<int32_t> w_PtCol{1};
  SentAttribute<int32_t> w_SlCol{0};  // the RGB value of colour 10 ("lc10 ")
  bool operator==(const TJwwOutputAttributes&) const = default;
};

// The output's attributes, which the store also gives new entities, and what only the reader and
// the store keep while they run: the indicated point, attribute bits and polyline of the next
// entity, and whether a dimension's line waits for its text.
struct TJwwAttributeState : TJwwOutputAttributes {
  int32_t w_IPNo = 0;
  int32_t w_Attr = 0;
  int32_t w_CrvNo = 0;
  bool w_CrvFl = false;
  bool w_DimFl = false;
  bool operator==(const TJwwAttributeState&) const = default;
};
