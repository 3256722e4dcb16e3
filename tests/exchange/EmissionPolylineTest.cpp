// The grouped polyline pass against a plain transcription of its defining algorithm: a scan of
// the whole order table per curve number and a forward search for each line's successor. Both
// must write the same lines for random stores with many interleaved curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "platform/Platform.h"
#include "support/OutputBuffer.h"

namespace {

using Overrides = std::array<int32_t, 8>;

// The defining algorithm, for the kinds the random stores hold (lines, circles, points).
class PlainEmission {
 public:
  // Overrides 0 to 4 are layer group, layer, colour, line type and width. The last three are not
  // read here, since they concern texts and solids, which these stores do not hold.
  PlainEmission(TJGdata& jg, const Overrides& a) : jg_(jg), a_(a) {}

  void All() {
    if (jg_.Zusun) jg_.SendMem(u"bz");
    for (int32_t i = 0; i < jg_.EntN; ++i) {
      if (i % 100 == 0 && EscapePressed()) {
        jg_.StopJwwGaibu();
        break;
      }
      const TJwwEntNo e = jg_.EntNo[i];
      if (e.yn == kKindLine) Line(e.no);
      if (e.yn == kKindCircle) Circle(e.no);
      if (e.yn == kKindPoint) Point(e.no);
    }
    jg_.S_LGrp(jg_.CurLGrp);
    jg_.S_Lay(jg_.CurLay);
  }

  void Allp() {
    if (jg_.Zusun) jg_.SendMem(u"bz");
    bool stop = false;
    int32_t c = 0, n = 0;
    for (int32_t i = 0; i < jg_.EntN && !stop; ++i) {
      if (i % 100 == 0 && EscapePressed()) {
        stop = true;
        break;
      }
      const TJwwEntNo e = jg_.EntNo[i];
      if (e.yn == kKindLine) {
        const int32_t crv = jg_.EntLine[e.no].CrvNo;
        if (crv > 0) {
          // Lines of a curve wait for the second stage; here only the highest number is kept, as
          // the bound of that loop.
          n = std::max(n, crv);
        } else {
          LineP(e.no, i, c);
        }
      }
      if (e.yn == kKindCircle) Circle(e.no);
      if (e.yn == kKindPoint) Point(e.no);
    }
    // Counts through unused numbers too, which write nothing. That costs one scan of the order
    // table per number, which is bearable because the random stores keep their numbers at 242 or
    // below.
    for (int32_t j = 1; j <= n && !stop; ++j) {
      if (EscapePressed()) {
        stop = true;
        break;
      }
      c = 0;
      for (int32_t i = 0; i < jg_.EntN; ++i) {
        if (!IsCurveLine(i, j)) continue;
        int32_t k = i + 1;
        while (k < jg_.EntN && !IsCurveLine(k, j)) ++k;
        // LineP looks at entry p + 1, so p is set one before the successor. With curve lines at
        // entries 2 and 6 of 10, the first gets p = 5 and sees entry 6. The second finds k = 10
        // and gets p = 11; entry 12 is past the end, which closes the polyline.
        LineP(jg_.EntNo[i].no, k < jg_.EntN ? k - 1 : jg_.EntN + 1, c);
      }
    }
    if (stop) jg_.StopJwwGaibu();
    jg_.S_LGrp(jg_.CurLGrp);
    jg_.S_Lay(jg_.CurLay);
  }

 private:
  bool IsCurveLine(int32_t i, int32_t j) const {
    // The kind is tested first because the entry's number indexes the table of that kind; a
    // circle's number could lie outside EntLine.
    return jg_.EntNo[i].yn == kKindLine && jg_.EntLine[jg_.EntNo[i].no].CrvNo == j;
  }

  int32_t Keep(int32_t value, int32_t own) const { return value == -1 ? own : value; }

  void Layer(const TJwwEntAttr& att) {
    // A group or layer outside 0 to 15 falls back to the stored one, so 16 acts like -1. The pen
    // overrides know only -1 as "keep".
    jg_.S_LGrp(a_[0] >= 0 && a_[0] <= 15 ? a_[0] : att.LGrp);
    jg_.S_Lay(a_[1] >= 0 && a_[1] <= 15 ? a_[1] : att.Lay);
  }

  void Pen(const TJwwEntAttr& att) {
    jg_.S_Col(Keep(a_[2], att.Col), 0);
    jg_.S_Ltp(Keep(a_[3], att.Ltp), 0);
    jg_.S_Wid(Keep(a_[4], att.Wid));
  }

  void Line(int32_t no) {
    const TJwwEntLine& l = jg_.EntLine[no];
    Layer(l.att);
    Pen(l.att);
    jg_.S_Attr(l.att.Attr);
    jg_.S_Line(l.x1, l.y1, l.x2, l.y2);
  }

  // c holds the number of the open polyline, 0 for none, and carries over from call to call. Lines
  // without a curve number leave it at 0 and so write no markers.
  void LineP(int32_t no, int32_t p, int32_t& c) {
    const TJwwEntLine l = jg_.EntLine[no];
    Layer(l.att);
    Pen(l.att);
    // The first line's layer and pen go out before the start marker and its attribute after it.
    // Another order would change the output being compared.
    if (l.CrvNo > 0 && l.CrvNo != c) {
      jg_.S_PLineStart();
      c = l.CrvNo;
    }
    jg_.S_Attr(l.att.Attr);
    jg_.S_Line(l.x1, l.y1, l.x2, l.y2);
    const bool continues = p + 1 <= jg_.EntN - 1 && jg_.EntNo[p + 1].yn == kKindLine && c > 0 &&
                           jg_.EntLine[jg_.EntNo[p + 1].no].CrvNo == c;
    if (!continues) {
      if (c > 0) jg_.S_PLineEnd();
      c = 0;
    }
  }

  void Circle(int32_t no) {
    const TJwwEntCircle& e = jg_.EntCirc[no];
    Layer(e.att);
    Pen(e.att);
    jg_.S_Attr(e.att.Attr);
    jg_.S_Circle(e.cx, e.cy, e.cr);
  }

  void Point(int32_t no) {
    const TJwwEntPnt& e = jg_.EntPnt[no];
    Layer(e.att);
    // Points have a colour command of their own and take no line type, so Pen does not fit here.
    jg_.S_PCol(Keep(a_[2], e.att.Col), 0);
    jg_.S_Wid(Keep(a_[4], e.att.Wid));
    jg_.S_Attr(e.att.Attr);
    jg_.S_Ten(e.px, e.py);
  }

  TJGdata& jg_;
  Overrides a_;
};

// A store of interleaved kinds: curve lines with gaps between their numbers, lines of no curve,
// circles and points, with attributes that change from entity to entity, inside curves too.
void FillRandomStore(TJGdata& jg, std::mt19937& rng) {
  auto pick = [&rng](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  std::vector<int32_t> curveNumbers;
  const int32_t curves = pick(1, 60);
  // Numbers run from 1 to 60 * 4 + 2 = 242, with gaps. They can also repeat: k = 1 with factor 2
  // and k = 2 with factor 1 both give 2 when the offset is 0.
  for (int32_t k = 1; k <= curves; ++k) curveNumbers.push_back(k * pick(1, 4) + pick(0, 2));

  const int32_t entities = pick(1, 700);
  for (int32_t i = 0; i < entities; ++i) {
    // The ranges are small so that neighbours often share a value, which exercises both writing a
    // change and leaving out a repeat.
    const TJwwEntAttr at{0,
                         pick(0, 2),
                         pick(0, 2),
                         pick(1, 3),
                         pick(1, 2),
                         pick(0, 1),
                         std::array<int32_t, 3>{0, 4, 16}[pick(0, 2)]};
    const double x = pick(0, 50), y = pick(0, 50);
    switch (pick(0, 5)) {
      case 0:
      case 1:
      case 2: {
        jg.A_Line(at, x, y, x + 1, y + pick(0, 3));
        jg.EntLine[jg.EntLineN - 1].CrvNo = curveNumbers[static_cast<size_t>(
            pick(0, static_cast<int32_t>(curveNumbers.size()) - 1))];
        break;
      }
      case 3:
        jg.A_Line(at, x, y, x, y + 1);
        break;
      case 4:
        jg.A_Circle(at, x, y, pick(1, 5));
        break;
      default:
        jg.A_Ten(at, x, y);
    }
  }
}

class GroupedPolylines : public testing::Test {
 protected:
  void SetUp() override {
    // The passes poll this probe; a real Esc press during the run would empty one buffer and break
    // the comparison.
    platform::SetEscapeKeyProbe([] { return false; });
  }
  void TearDown() override { platform::SetEscapeKeyProbe({}); }
};

TEST_F(GroupedPolylines, MatchThePlainAlgorithmOnRandomStores) {
  const Overrides overrideChoices[] = {
      {-1, -1, -1, -1, -1, -1, -1, 0}, {0, 16, -1, 2, -1, -1, -1, 0}, {-1, 1, 5, -1, 3, -1, -1, 0}};
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    // Seeding from the loop number lets a failing store be rebuilt from the seed in the message.
    std::mt19937 rng(seed);
    TJGdata store;
    store.WidF = true;
    store.Zusun = seed % 7 == 0;
    store.CurLGrp = static_cast<int32_t>(seed % 3);
    FillRandomStore(store, rng);
    const Overrides& a = overrideChoices[seed % 3];

    TJGdata plain;  // the same store, written by the plain algorithm
    plain.WidF = store.WidF;
    plain.Zusun = store.Zusun;
    plain.CurLGrp = store.CurLGrp;
    // Counts and tables have to be copied together, since the passes loop up to EntN and index the
    // tables with what they find.
    plain.EntN = store.EntN;
    plain.EntNo = store.EntNo;
    plain.EntLineN = store.EntLineN;
    plain.EntLine = store.EntLine;
    plain.EntCircN = store.EntCircN;
    plain.EntCirc = store.EntCirc;
    plain.EntPntN = store.EntPntN;
    plain.EntPnt = store.EntPnt;

    store.S_Init();
    store.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    plain.S_Init();
    PlainEmission(plain, a).Allp();
    ASSERT_EQ(BufferLines(store), BufferLines(plain)) << "S_EntAllp, seed " << seed;

    // The ungrouped pass, continuing from the attribute state both have left.
    store.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    PlainEmission(plain, a).All();
    ASSERT_EQ(BufferLines(store), BufferLines(plain)) << "S_EntAll, seed " << seed;
  }
}

}  // namespace
