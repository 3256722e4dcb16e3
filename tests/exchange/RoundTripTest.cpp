// One language both ways: random entities of every kind written with the output commands, saved,
// and read back with the reader into a new exchange object must come back as the same entities.
//
// The only differences allowed are the ones the language itself makes:
// - a text takes the colour of its text style, and a numbered style comes back with the reader's
//   own style table (no style lines are written here, so the host's defaults 3, 3, 0, colour 2);
// - points and markers take the point colour, solids the RGB value in force;
// - the "z" lines before a dimension belong to its line: the reader gives the attribute bits to
//   the dimension line and clears them before the dimension itself and its text;
// - a CR or LF inside a text is sent as a blank;
// - a dimension with a blank value text carries its length.
// Reals are drawn with at most the 15 significant digits the file carries, so that they come back
// exactly; how longer reals are rounded is the number writer's own concern.
// Layer groups and layers are drawn from 0 to 15 only: the file carries any value in hex, but the
// reader takes a single hex digit. The "z" lines are written only ahead of an entity that is
// written, since the host gives them to whatever entity comes next.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/PointMarkers.h"
#include "exchange/TestAccess.h"
#include "support/ScratchFolder.h"
#include "util/MyFunc.h"

namespace {

constexpr uint32_t kSeed = 20261217;
constexpr int kIterations = 300;

// ---- Random values
// --------------------------------------------------------------------------------

double InFile(double value);

class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  // A whole number in lo .. hi.
  int32_t Int(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(engine_() % static_cast<uint32_t>(hi - lo + 1));
  }
  bool Chance(int percent) { return Int(1, 100) <= percent; }
  double Unit() { return static_cast<double>(engine_()) / 4294967296.0; }
  // A coordinate, size or angle of any magnitude the file can carry: short grid values, long
  // reals, and the tiny and huge magnitudes that go out in exponent form.
  double Real() { return InFile(AnyReal()); }
  double Positive() { return InFile(std::fabs(AnyReal()) + 1e-6); }
  // A real on a 1e-6 grid within +-1000: distinct values stay distinct through the file's digits.
  double GridReal() { return InFile(Int(-1000000, 1000000) / 1000.0 + Int(0, 999) / 1e6); }

 private:
  double AnyReal() {
    const double sign = Chance(50) ? -1.0 : 1.0;
    switch (Int(0, 4)) {
      case 0:
        return Int(-4000, 4000) / 4.0;
      case 1:
      case 2:
        return sign * Unit() * 100000.0;
      case 3:
        return sign * std::pow(10.0, -9.0 + 4.0 * Unit());  // 1e-9 .. 1e-5
      default:
        return sign * std::pow(10.0, 15.0 + 10.0 * Unit());  // 1e15 .. 1e25
    }
  }

  std::mt19937 engine_;
};

// The real nearest to `value` rounded to 15 significant digits.
double InFile(double value) {
  char digits[32];
  const auto written =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific, 14);
  double rounded = 0.0;
  std::from_chars(digits, written.ptr, rounded);
  return rounded;
}

// Characters for texts and font names. Japanese (kanji, kana, the ideographic space), half-width
// katakana, blanks, quotes, "=" and "$" that steer the reader's splitting, a tab, and a character
// outside the basic plane (a surrogate pair, UTF-8 files only).
const std::u16string kTextChars[] = {
    u"A",      u"z",      u"0",      u"9",      u".",      u"-",      u" ",          u" ",
    u"\"",     u"=",      u"$",      u"<",      u">",      u"#",      u"\t",         u"\u5BF8",
    u"\u6CD5", u"\u5024", u"\u3042", u"\u30F3", u"\u3000", u"\uFF71", u"\U00020B9F", u"\U0001F600"};
constexpr int kAnsiTextChars = 22;  // the characters before these are in the code page too

std::u16string RandomText(Dice& dice, bool utf8, int maxLength) {
  const int choices = utf8 ? static_cast<int>(std::size(kTextChars)) : kAnsiTextChars;
  std::u16string text;
  const int length = dice.Int(1, maxLength);
  for (int i = 0; i < length; ++i) text += kTextChars[dice.Int(0, choices - 1)];
  return text;
}

// ---- The expected host state and entities
// ---------------------------------------------------------

// What the host's attribute settings are after the commands written so far.
struct HostSettings {
  int32_t lgrp = 0, lay = 0, col = 1, ltp = 1, wid = 0, pcol = 1, rgb = 0;
  int32_t mjs = 1, mjsC = 1, mbs = 0;
  double mw = 2.0, mh = 2.0, md = 0.0;
  std::u16string font;
  int32_t curves = 0;  // polylines begun so far
};

TJwwEntAttr AttrOf(const HostSettings& host, int32_t col, int32_t bits) {
  TJwwEntAttr at;
  at.LGrp = host.lgrp;
  at.Lay = host.lay;
  at.Col = col;
  at.Ltp = host.ltp;
  at.Wid = host.wid;
  at.Attr = bits;
  return at;
}

// The bits that the "z" lines of S_Attr carry: five bits, and "z5" excludes "z4".
int32_t WrittenBits(int32_t att) {
  int32_t bits = att & 31;
  if (bits & 16) bits &= ~8;
  return bits;
}

// One round: the writer's object, the expected store, and the host settings in between.
class Round {
 public:
  Round(Dice& dice, bool utf8) : dice_(dice), utf8_(utf8) {
    writer_.MojiCode = utf8;
    writer_.WidF = true;
    writer_.CurWid = 5;
    writer_.S_Init();
    host_.font = TJGdataTestAccess{writer_}.st.w_Font.value;
  }

  TJGdata& Writer() { return writer_; }
  TJGdata& Expected() { return expected_; }

  void WriteRandomEntity() {
    WriteSettings();
    switch (dice_.Int(1, 10)) {
      case 1:
        return WriteLine();
      case 2:
        return WritePolyline();
      case 3:
        return WriteCircleOrArc();
      case 4:
        return WriteText();
      case 5:
        return WritePointOrMarker();
      case 6:
        return WriteDimension();
      case 7:
        return WriteCornerSolid();
      case 8:
        return WriteQuadrilateral();
      default:
        return WriteRoundSolid();
    }
  }

 private:
  // Sets every attribute, each to a new value or, half of the time, to the one in force.
  void WriteSettings() {
    if (dice_.Chance(50)) host_.lgrp = dice_.Int(0, 15);
    if (dice_.Chance(50)) host_.lay = dice_.Int(0, 15);
    if (dice_.Chance(50)) host_.ltp = dice_.Int(1, 40);
    if (dice_.Chance(50)) host_.pcol = RandomColour();
    if (dice_.Chance(50)) host_.mbs = dice_.Int(0, 8);
    writer_.S_LGrp(host_.lgrp);
    writer_.S_Lay(host_.lay);
    writer_.S_Ltp(host_.ltp, 0);
    writer_.S_PCol(host_.pcol, 0);
    writer_.S_Mbs(host_.mbs);
    WriteWidth();
    WriteColour();
    WriteTextStyle();
    if (dice_.Chance(30)) {
      host_.font = u"<";  // built by appending: mingw GCC 12 warns falsely on "<" + text
      host_.font += RandomText(dice_, utf8_, 8);
      host_.font += u'>';
    }
    writer_.S_Font(host_.font);
  }

  int32_t RandomColour() { return dice_.Chance(50) ? dice_.Int(1, 9) : dice_.Int(101, 116); }

  void WriteWidth() {
    if (!dice_.Chance(50)) return writer_.S_Wid(host_.wid);
    switch (dice_.Int(0, 3)) {
      case 0:  // the host's current width
        writer_.S_Wid(-1);
        host_.wid = 5;
        return;
      case 1:  // out of range
        writer_.S_Wid(30001);
        host_.wid = 0;
        return;
      default:
        host_.wid = dice_.Int(0, 30000);
        writer_.S_Wid(host_.wid);
    }
  }

  void WriteColour() {
    if (dice_.Chance(50)) {
      if (dice_.Chance(50)) {
        host_.col = RandomColour();
      } else {
        host_.col = 10;  // half of the time back to the RGB value set before
        if (dice_.Chance(50)) host_.rgb = dice_.Int(0, 16777215);
      }
    }
    if (host_.col == 10) {
      writer_.S_SCol(host_.rgb);
    } else {
      writer_.S_Col(host_.col, 0);
    }
  }

  void WriteTextStyle() {
    if (dice_.Chance(50)) {
      host_.mjs = dice_.Int(0, 10);
      if (host_.mjs == 0 && dice_.Chance(70)) {
        host_.mw = dice_.Positive();
        host_.mh = dice_.Positive();
        host_.md = dice_.Real();
        host_.mjsC = RandomColour();
      }
    }
    writer_.S_Mjs(host_.mjs, host_.mw, host_.mh, host_.md, host_.mjsC, 0);
  }

  // Writes the attribute bits for the next entity and returns what the host will see. They go
  // out only ahead of an entity that is written: the host would give them to the next one.
  int32_t WriteBits() {
    const int32_t att = dice_.Chance(50) ? 0 : dice_.Int(0, 63);
    writer_.S_Attr(att);
    return WrittenBits(att);
  }

  template <typename Kind>
  auto& Append(const Kind& kind) {
    int32_t& count = CountOf(expected_, kind);
    expected_.SetEntNo(kind.yn, count);
    return AppendToTable(TableOf(expected_, kind), count);
  }

  void WriteLine() {
    const double x1 = dice_.Real(), y1 = dice_.Real(), x2 = dice_.Real(), y2 = dice_.Real();
    if (dice_.Chance(10)) return writer_.S_Line(x1, y1, x1, y1);  // a point: nothing
    const int32_t bits = WriteBits();
    writer_.S_Line(x1, y1, x2, y2);
    Append(Kind<kKindLine>()) = {AttrOf(host_, host_.col, bits), 0, x1, y1, x2, y2};
  }

  // Two to five connected segments: one curve number for all of them; the "z" lines before the
  // polyline qualify its first segment only.
  void WritePolyline() {
    int32_t bits = WriteBits();
    const int segments = dice_.Int(2, 5);
    double x = dice_.GridReal(), y = dice_.GridReal();
    writer_.S_PLineReset();
    ++host_.curves;
    for (int i = 0; i < segments; ++i) {
      double nx = dice_.GridReal(), ny = dice_.GridReal();
      if (nx == x && ny == y) nx += 1.0;
      writer_.S_PLineSet(x, y, nx, ny);
      Append(Kind<kKindLine>()) = {AttrOf(host_, host_.col, bits), host_.curves, x, y, nx, ny};
      bits = 0;
      x = nx;
      y = ny;
    }
    writer_.S_PLine();
  }

  void WriteCircleOrArc() {
    const double x = dice_.Real(), y = dice_.Real(), r = dice_.Positive();
    if (dice_.Chance(10)) return writer_.S_Circle(x, y, 0.0);  // no radius: nothing
    const int32_t bits = WriteBits();
    if (dice_.Chance(40)) {
      writer_.S_Circle(x, y, r);
      Append(Kind<kKindCircle>()) = {AttrOf(host_, host_.col, bits), x, y, r};
      return;
    }
    const double sa = dice_.Real(), ea = dice_.Real(), ka = dice_.Real();
    const double h = dice_.Chance(50) ? 1.0 : (dice_.Chance(50) ? -1 : 1) * dice_.Positive();
    writer_.S_Arc(x, y, r, sa, ea, h, ka);
    Append(Kind<kKindArc>()) = {AttrOf(host_, host_.col, bits), x, y, r, sa, ea, h, ka};
  }

  // A text with the style in force: a numbered style comes back from the reader's style table.
  TJwwEntText TextRecord(int32_t no, int32_t bits) const {
    TJwwEntText t;
    const bool numbered = host_.mjs >= 1 && host_.mjs <= 10;
    t.att = AttrOf(host_, numbered ? 2 : host_.mjsC, bits);
    t.no = no;
    t.cc = host_.mbs;
    t.cn = host_.mjs;
    t.mw = numbered ? 3.0 : host_.mw;
    t.mh = numbered ? 3.0 : host_.mh;
    t.md = numbered ? 0.0 : host_.md;
    t.fo = host_.font;
    return t;
  }

  // A direction vector that is not zero.
  void Direction(double& x2, double& y2) {
    do {
      x2 = dice_.Real();
      y2 = dice_.Real();
    } while (std::fabs(x2) <= 1e-10 && std::fabs(y2) <= 1e-10);
  }

  std::u16string RandomContent() {
    std::u16string text = RandomText(dice_, utf8_, 12);
    if (dice_.Chance(10)) text.insert(dice_.Int(0, static_cast<int>(text.size())), u"\r\n");
    return text;
  }

  static std::u16string AsSent(std::u16string text) {
    for (char16_t& c : text) {
      if (c == u'\r' || c == u'\n') c = u' ';
    }
    return text;
  }

  static bool IsBlank(std::u16string_view text) { return StripSpaces(text).empty(); }

  void WriteText() {
    const int32_t no = dice_.Int(-1, 11);
    const double x1 = dice_.Real(), y1 = dice_.Real();
    double x2, y2;
    Direction(x2, y2);
    const std::u16string text = dice_.Chance(10) ? u" \u3000 " : RandomContent();
    if (IsBlank(text)) return writer_.S_Text(no, x1, y1, x2, y2, text);  // not sent
    const int32_t bits = WriteBits();
    writer_.S_Text(no, x1, y1, x2, y2, text);
    TJwwEntText& t = Append(Kind<kKindText>());
    t = TextRecord(no >= 1 && no <= 9 ? no : 0, bits);
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.st = AsSent(text);
  }

  void WritePointOrMarker() {
    const int32_t bits = WriteBits();
    const double x = dice_.Real(), y = dice_.Real();
    if (dice_.Chance(40)) {
      writer_.S_Ten(x, y);
      Append(Kind<kKindPoint>()) = {AttrOf(host_, host_.pcol, bits), x, y};
      return;
    }
    const double bai = dice_.Chance(10) ? 0.0 : dice_.Real(), ang = dice_.Real();
    // The codes the output keeps (-7 to the table's last), and two beyond each end.
    const int32_t cod = dice_.Int(-9, kLastPointMarkerCode + 2);
    writer_.S_Mark(x, y, bai, ang, cod);
    const int32_t kept = (cod < -7 || cod > kLastPointMarkerCode) ? -3 : cod;
    Append(Kind<kKindMark>()) = {AttrOf(host_, host_.pcol, bits), x,   y,
                                 bai == 0.0 ? 1.0 : bai,          ang, kept};
  }

  // A dimension line of length 5m/8 (a 3-4-5 triangle), so that the length its blank value text
  // carries is known exactly.
  void WriteDimension() {
    const int32_t bits = WriteBits();
    const int32_t m = dice_.Int(1, 4000);
    const double lx1 = dice_.GridReal(), ly1 = dice_.GridReal();
    const double lx2 = InFile(lx1 + 3.0 * m / 8.0), ly2 = InFile(ly1 - 4.0 * m / 8.0);
    const double tx1 = dice_.Real(), ty1 = dice_.Real();
    double tx2, ty2;
    Direction(tx2, ty2);
    const std::u16string text = dice_.Chance(20) ? u"" : RandomContent();
    writer_.S_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, text);
    TJwwEntDim& d = Append(Kind<kKindDim>());
    d.att = AttrOf(host_, host_.col, 0);
    d.lin = {AttrOf(host_, host_.col, bits), 0, lx1, ly1, lx2, ly2};
    d.txt = TextRecord(2, 0);
    d.txt.x1 = tx1;
    d.txt.y1 = ty1;
    d.txt.x2 = tx2;
    d.txt.y2 = ty2;
    d.txt.st = IsBlank(text) ? RealStr(5.0 * m / 8.0) : AsSent(text);
  }

  // Distinct corners on the grid; the reader's corner test cannot merge them.
  void Corners(double* x, double* y, int n) {
    for (int i = 0; i < n; ++i) {
      bool distinct;
      do {
        x[i] = dice_.GridReal();
        y[i] = dice_.GridReal();
        distinct = true;
        for (int j = 0; j < i; ++j) distinct = distinct && !(x[i] == x[j] && y[i] == y[j]);
      } while (!distinct);
    }
  }

  TJwwEntAttr SolidAttr(int32_t bits) const { return AttrOf(host_, host_.col, bits); }

  void ExpectSolid2(int32_t bits, double x1, double y1, double x2, double y2) {
    Append(Kind<kKindSolid2>()) = {SolidAttr(bits), host_.rgb, x1, y1, x2, y2};
  }

  void ExpectSolid3(int32_t bits, double x1, double y1, double x2, double y2, double x3,
                    double y3) {
    Append(Kind<kKindSolid3>()) = {SolidAttr(bits), host_.rgb, x1, y1, x2, y2, x3, y3};
  }

  void WriteCornerSolid() {
    double x[3], y[3];
    Corners(x, y, 3);
    if (dice_.Chance(10)) {
      return writer_.S_Solid3(x[0], y[0], x[1], y[1], x[0], y[0]);  // two corners coincide
    }
    const int32_t bits = WriteBits();
    if (dice_.Chance(50)) {
      writer_.S_Solid2(x[0], y[0], x[1], y[1]);
      ExpectSolid2(bits, x[0], y[0], x[1], y[1]);
    } else {
      writer_.S_Solid3(x[0], y[0], x[1], y[1], x[2], y[2]);
      ExpectSolid3(bits, x[0], y[0], x[1], y[1], x[2], y[2]);
    }
  }

  // A quadrilateral, whole or with two corners made to coincide: what remains is a triangle or
  // nothing, and the reader gets exactly that.
  void WriteQuadrilateral() {
    double x[4], y[4];
    Corners(x, y, 4);
    struct Collapse {
      int a, b;     // corners made equal (b takes a's place), -1 for none
      int keep[3];  // the triangle left, -1 first for nothing
    };
    static constexpr Collapse kCollapses[] = {
        {-1, -1, {-1, 0, 0}}, {0, 1, {0, 2, 3}},  {0, 2, {-1, 0, 0}}, {0, 3, {0, 1, 2}},
        {1, 2, {0, 1, 3}},    {1, 3, {-1, 0, 0}}, {2, 3, {0, 1, 2}}};
    const Collapse& c = kCollapses[dice_.Chance(50) ? 0 : dice_.Int(1, 6)];
    if (c.a >= 0) {
      x[c.b] = x[c.a];
      y[c.b] = y[c.a];
    }
    const bool written = c.a < 0 || c.keep[0] >= 0;
    const int32_t bits = written ? WriteBits() : 0;
    writer_.S_Solid4(x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    if (c.a < 0) {
      Append(Kind<kKindSolid4>()) = {
          SolidAttr(bits), host_.rgb, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]};
    } else if (c.keep[0] >= 0) {
      const int* k = c.keep;
      ExpectSolid3(bits, x[k[0]], y[k[0]], x[k[1]], y[k[1]], x[k[2]], y[k[2]]);
    }
  }

  void WriteRoundSolid() {
    const double x = dice_.Real(), y = dice_.Real(), ka = dice_.Real();
    const double sa = dice_.Real(), da = dice_.Real();
    const double r = 1.0 + dice_.Int(1, 80000) / 8.0;
    const double h = dice_.Chance(50) ? 1.0 : (dice_.Chance(50) ? -1 : 1) * dice_.Positive();
    const int kind = dice_.Int(kKindSolidC, kKindSolidG);  // the four round solids
    if (kind == kKindSolidC || kind == kKindSolidE) {
      static constexpr int32_t kCodes[] = {100, 5, 0, -1};
      const int32_t cod = kCodes[dice_.Int(0, 3)];
      const bool accepted = kind == kKindSolidC || cod == 100 || cod == 0;
      const int32_t bits = accepted ? WriteBits() : 0;
      TJwwEntSldC s{SolidAttr(bits), host_.rgb, x, y, r, h, ka, sa, da, cod};
      if (kind == kKindSolidC) {
        writer_.S_SolidC(x, y, r, h, ka, sa, da, cod);
        Append(Kind<kKindSolidC>()) = s;
      } else {
        writer_.S_SolidD(x, y, r, h, ka, sa, da, cod);
        if (accepted) Append(Kind<kKindSolidE>()) = s;
      }
      return;
    }
    const bool ring = dice_.Chance(85);
    const double ri = ring ? InFile(r * (0.05 + 0.9 * dice_.Unit())) : r;  // ri = r: nothing
    const int32_t bits = ring ? WriteBits() : 0;
    if (kind == kKindSolidO) {
      writer_.S_SolidO(x, y, r, h, ka, sa, da, ri);
      if (ring) {
        Append(Kind<kKindSolidO>()) = {SolidAttr(bits), host_.rgb, x, y, r, h, ka, sa, da, ri};
      }
    } else {
      writer_.S_SolidG(x, y, r, h, ka, sa, da, ri);
      if (ring) {
        Append(Kind<kKindSolidG>()) = {SolidAttr(bits), host_.rgb, x, y, r, h, ka, sa, da, ri};
      }
    }
  }

  Dice& dice_;
  bool utf8_;
  TJGdata writer_;
  TJGdata expected_;
  HostSettings host_;
};

// ---- Comparing what came back
// -----------------------------------------------------------------------

// Compares the stored entities of `read` with `expected`, in arrival order.
void ExpectSameStore(const TJGdata& read, const TJGdata& expected) {
  ASSERT_EQ(read.EntN, expected.EntN);
  for (int32_t i = 0; i < expected.EntN; ++i) {
    const TJwwEntNo& e = expected.EntNo[static_cast<size_t>(i)];
    const TJwwEntNo& a = read.EntNo[static_cast<size_t>(i)];
    SCOPED_TRACE("entity " + std::to_string(i) + " of kind " + std::to_string(e.yn));
    ASSERT_EQ(a.yn, e.yn);
    ASSERT_EQ(a.no, e.no);
    const bool visited = VisitEntity(expected, e, [&](const auto& kind, const auto& want) {
      const auto* got = StoredRecordOf(read, kind, a.no);
      ASSERT_NE(got, nullptr);
      EXPECT_TRUE(*got == want) << kind.name;
    });
    EXPECT_TRUE(visited) << "no expected record";
  }
}

// Reads the written lines back: every tenth round through the saved file (alternately in the code
// page and in UTF-8, so both encodings are crossed), the others line by line straight from the
// buffer, which keeps the many rounds quick.
void ReadBack(TJGdata& writer, TJGdata& read, bool throughFile, const std::u16string& file) {
  if (throughFile) {
    ASSERT_TRUE(writer.SaveTempFile(file));
    read.OpenTempFile(file);
    EXPECT_EQ(read.MojiCode, writer.MojiCode);
    return;
  }
  TJGdataTestAccess reader{read};
  for (int32_t i = 0; i < writer.t_MemN; ++i) reader.ParseLine(writer.t_Mem[i]);
}

TEST(RoundTrip, RandomEntitiesComeBackAsWritten) {
  ScratchFolder folder;
  const std::u16string file = folder.Name("JWC_TEMP.TXT");
  Dice dice(kSeed);
  std::array<int32_t, kEntityKindCount + 1> perKind{};  // by kind number, from 1
  for (int iteration = 0; iteration < kIterations; ++iteration) {
    SCOPED_TRACE("iteration " + std::to_string(iteration));
    const bool throughFile = iteration % 10 == 0;
    // A file in the code page gets only texts the code page can hold.
    const bool utf8 = !(throughFile && iteration % 20 == 0);
    Round round(dice, utf8);
    const int count = dice.Int(1, 12);
    for (int i = 0; i < count; ++i) round.WriteRandomEntity();

    TJGdata read;
    ReadBack(round.Writer(), read, throughFile, file);
    ExpectSameStore(read, round.Expected());
    for (int32_t i = 0; i < round.Expected().EntN; ++i) ++perKind[round.Expected().EntNo[i].yn];
    if (::testing::Test::HasFailure()) break;  // one broken round tells enough
  }
  // Guards the generator: the rounds carried entities of every kind that a command writes (no
  // command writes a block).
  ForEachKind([&](const auto& kind) {
    if (kind.yn != kKindBlock) {
      EXPECT_GT(perKind[kind.yn], 20) << kind.name;
    }
  });
}

}  // namespace
