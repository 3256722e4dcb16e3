// Writing the entity store back: the commands of each kind in their order, the override
// arguments, polyline grouping, the Esc stop and entries that name no record.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "platform/Platform.h"
#include "support/AllocationCount.h"
#include "support/OutputBuffer.h"
#include "util/Utf.h"

namespace {

TJwwEntAttr Attr(int32_t lgrp, int32_t lay, int32_t col, int32_t ltp, int32_t wid,
                 int32_t attr = 0) {
  return TJwwEntAttr{0, lgrp, lay, col, ltp, wid, attr};
}

void AddCurveLine(TJGdata& jg, int32_t crvNo, double x1, double y1, double x2, double y2,
                  const TJwwEntAttr& at = Attr(0, 0, 1, 1, 0)) {
  jg.A_Line(at, x1, y1, x2, y2);
  jg.EntLine[jg.EntLineN - 1].CrvNo = crvNo;
}

// Every test answers the Esc poll itself, so the real keyboard never matters.
class Emission : public testing::Test {
 protected:
  void SetUp() override {
    SetEscape([] { return false; });
  }
  void TearDown() override { platform::SetEscapeKeyProbe({}); }
  void SetEscape(std::function<bool()> probe) { platform::SetEscapeKeyProbe(std::move(probe)); }

  // A probe that counts its polls, records the buffer's size at each, and answers true at the
  // stopAt-th poll (never when 0).
  void CountPolls(int stopAt = 0) {
    SetEscape([this, stopAt] {
      polls_.push_back(jg_.t_MemN);
      return static_cast<int>(polls_.size()) == stopAt;
    });
  }

  void EmitAll(int32_t a1 = -1, int32_t a2 = -1, int32_t a3 = -1, int32_t a4 = -1, int32_t a5 = -1,
               int32_t a6 = -1, int32_t a7 = -1, int32_t a8 = 0) {
    jg_.S_Init();
    jg_.S_EntAll(a1, a2, a3, a4, a5, a6, a7, a8);
  }

  void EmitAllp() {
    jg_.S_Init();
    jg_.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  }

  TJGdata jg_;
  std::vector<int32_t> polls_;
};

TEST_F(Emission, EmptyStoreRestoresTheCurrentLayer) {
  jg_.CurLGrp = 10;
  jg_.CurLay = 15;
  EmitAll();
  EXPECT_EQ(BufferLines(jg_), (Lines{"lgA", "lyF"}));

  jg_.StopJwwGaibu();
  jg_.Zusun = true;
  jg_.S_Init();
  jg_.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferLines(jg_), (Lines{"bz", "lgA", "lyF"}));
}

TEST_F(Emission, EachKindWritesItsCommandsInOrder) {
  jg_.WidF = true;
  jg_.A_Line(Attr(1, 2, 3, 4, 5, 4), 0, 0, 10, 0);
  jg_.A_Circle(Attr(1, 2, 6, 4, 5), 1, 2, 3);
  jg_.A_Arc(Attr(1, 2, 6, 7, 5, 1), 0, 0, 10, 30, 60, 1, 0);
  jg_.A_Mjs(3, 1, 1, 1, 1, 0);
  jg_.A_Mbs(2);
  jg_.A_Font(u"<F>");
  jg_.A_Text(Attr(1, 3, 5, 0, 0), 1, 1, 2, 1, 0, u"AB");
  jg_.A_Ten(Attr(1, 3, 7, 0, 5), 5, 6);
  jg_.A_Mark(Attr(1, 3, 7, 0, 8), 1, 2, 0, 45, 5);
  jg_.A_Dim(Attr(2, 3, 99, 99, 99, 2), 0, 0, 3, 4, 0, 1, 10, 0, u"");
  jg_.EntDim[0].lin.att = Attr(14, 14, 9, 1, 8, 1);  // the pen comes from the line alone
  jg_.SetEntNo(kKindBlock, 0);
  AppendToTable(jg_.EntBlk, jg_.EntBlkN).px = 1;
  jg_.A_SCol(255);
  jg_.A_Solid3(Attr(2, 3, 10, 1, 8), 0, 0, 1, 0, 0, 1);
  jg_.A_Solid2(Attr(2, 3, 2, 1, 9), 0, 0, 5, 5);
  jg_.A_SolidD(Attr(2, 3, 2, 1, 6), 1, 2, 3, 1, 0, 0, 90, 0);
  jg_.A_SolidC(Attr(2, 3, 2, 1, 7, 16), 0, 0, 5, 1, 0, 0, 360, 100);
  jg_.A_Solid4(Attr(2, 3, 2, 1, 1), 0, 0, 1, 0, 1, 1, 0, 1);
  jg_.A_SolidO(Attr(2, 3, 2, 1, 2), 0, 0, 5, 1, 0, 0, 90, 4);
  jg_.A_SolidG(Attr(2, 3, 2, 1, 3), 0, 0, 5, 1, 0, 0, 90, 4);

  EmitAll();
  const Lines expected = {"lg1",
                          "ly2",
                          "lc3",
                          "lt4",
                          "lw5",
                          "z3",
                          "0 0 10 0",  // line
                          "lc6",
                          "ci 1 2 3",  // circle
                          "lt7",
                          "z1",
                          "ci 0 0 10 30 60 1 0",  // arc
                          "ly3",
                          "cn3",
                          "cc2",
                          "cn\"$<F>",
                          "cv 1 2 1 0 \"AB",  // text
                          "pn7",
                          "pt 5 6",  // point: width 5 already set
                          "lw8",
                          "pt 1 2 1 45 5",  // marker
                          "lg2",
                          "ly3",
                          "lc9",
                          "lt1",
                          "z2",
                          "msg",
                          "0 0 3 4",
                          "cs 0 1 10 0 \"5",  // dimension
                          "lc10 255",
                          "sl 0 0 1 0 0 1",  // triangle in its RGB colour, no width
                          "lc2",
                          "lw9",
                          "sl 0 0 5 5",  // two-point solid writes its width
                          "lw6",
                          "se 1 2 3 1 0 0 90 0",  // so does the kind-13 solid
                          "z5",
                          "sc 0 0 5 1 0 0 360 100",  // the others write none
                          "sl 0 0 1 0 1 1 0 1",
                          "so 0 0 5 1 0 0 90 4",
                          "sg 0 0 5 1 0 0 90 4",
                          "lg0",
                          "ly0"};  // back to the current layer
  EXPECT_EQ(BufferLines(jg_), expected);
}

TEST_F(Emission, OverridesReplaceTheStoredAttributes) {
  jg_.WidF = true;
  jg_.A_Circle(Attr(1, 2, 3, 4, 5), 0, 0, 1);
  jg_.A_Circle(Attr(2, 2, 6, 4, 5), 0, 0, 2);
  jg_.A_Ten(Attr(2, 2, 7, 4, 5), 1, 1);
  struct Case {
    int32_t a1, a2, a3, a4, a5;
    Lines expected;
  };
  const Case cases[] = {
      {-1,
       -1,
       -1,
       -1,
       -1,
       {"lg1", "ly2", "lc3", "lt4", "lw5", "ci 0 0 1", "lg2", "ly2", "lc6", "ci 0 0 2", "pn7",
        "pt 1 1", "lg0", "ly0"}},
      {16,
       16,
       -1,
       -1,
       -1,
       {"lg1", "ly2", "lc3", "lt4", "lw5", "ci 0 0 1", "lg2", "ly2", "lc6", "ci 0 0 2", "pn7",
        "pt 1 1", "lg0", "ly0"}},
      {0,
       -1,
       -1,
       -1,
       -1,
       {"lg0", "ly2", "lc3", "lt4", "lw5", "ci 0 0 1", "lc6", "ci 0 0 2", "pn7", "pt 1 1", "ly0"}},
      {-1,
       15,
       -1,
       -1,
       -1,
       {"lg1", "lyF", "lc3", "lt4", "lw5", "ci 0 0 1", "lg2", "lyF", "lc6", "ci 0 0 2", "pn7",
        "pt 1 1", "lg0", "ly0"}},
      {-1,
       -1,
       9,
       2,
       7,
       {"lg1", "ly2", "lc9", "lt2", "lw7", "ci 0 0 1", "lg2", "ly2", "ci 0 0 2", "pn9", "pt 1 1",
        "lg0", "ly0"}},
  };
  for (const Case& c : cases) {
    jg_.StopJwwGaibu();
    EmitAll(c.a1, c.a2, c.a3, c.a4, c.a5);
    EXPECT_EQ(BufferLines(jg_), c.expected) << "a1 " << c.a1 << " a2 " << c.a2 << " a3 " << c.a3;
  }
}

TEST_F(Emission, SolidColourRule) {
  jg_.A_Solid3(Attr(0, 0, 3, 1, 0), 0, 0, 1, 0, 0, 1);
  jg_.A_SCol(99);
  jg_.A_Solid3(Attr(0, 0, 10, 1, 0), 0, 0, 2, 0, 0, 2);
  jg_.A_Solid3(Attr(0, 0, 10, 1, 0), 0, 0, 3, 0, 0, 3);
  const std::string s1 = "sl 0 0 1 0 0 1", s2 = "sl 0 0 2 0 0 2", s3 = "sl 0 0 3 0 0 3";
  struct Case {
    int32_t a3, a8;
    Lines expected;
  };
  const Case cases[] = {
      {-1, 0, {"lg0", "ly0", "lc3", s1, "lc10 99", s2, s3}},  // each its own colour
      {10, 255, {"lg0", "ly0", "lc10 255", s1, s2, s3}},      // one solid colour for all
      {4, 255, {"lg0", "ly0", "lc4", s1, s2, s3}},            // one colour code for all
  };
  for (const Case& c : cases) {
    jg_.StopJwwGaibu();
    EmitAll(-1, -1, c.a3, -1, -1, -1, -1, c.a8);
    EXPECT_EQ(BufferLines(jg_), c.expected) << "a3 " << c.a3;
  }
}

TEST_F(Emission, TextColourOverrideWritesTheFreeStyleWithTheStoredSizes) {
  jg_.Mojisyu[3] = TJwwMojisyu{4, 5, 0.5, 2};
  jg_.A_Mjs(3, 1, 1, 1, 1, 0);
  jg_.A_Mbs(1);
  jg_.A_Font(u"<F>");
  jg_.A_Text(0, 0, 0, 1, 0, u"T");
  jg_.A_Dim(0, 0, 10, 0, 0, 1, 1, 0, u"D");

  EmitAll(-1, -1, -1, -1, -1, 5, 4);
  const Lines expected = {
      "lg0", "ly0", "cn0 4 5 0.5 5", "cc4",      "cn\"$<F>",      "ch 0 0 1 0 \"T",
      "lc1", "lt1", "msg",           "0 0 10 0", "cs 0 1 1 0 \"D"};
  EXPECT_EQ(BufferLines(jg_), expected);

  jg_.StopJwwGaibu();
  EmitAll();
  EXPECT_EQ(BufferLines(jg_)[2], "cn3");
  EXPECT_EQ(BufferLines(jg_)[3], "cc1");
}

TEST_F(Emission, EntriesWithoutARecordAreSkipped) {
  jg_.A_Circle(0, 0, 1);
  jg_.SetEntNo(kKindBlock, 0);  // a block that is not in its table
  jg_.SetEntNo(99, 0);          // an unknown kind
  jg_.SetEntNo(kKindLine, 57);  // beyond the line table
  jg_.SetEntNo(kKindDim, -1);
  jg_.A_Circle(0, 0, 2);
  jg_.SetEntNo(kKindCircle, 2);  // one past the last circle
  jg_.EntN = 1500;               // beyond the order table's storage as well
  const Lines expected = {"lg0", "ly0", "lc1", "lt1", "ci 0 0 1", "ci 0 0 2"};

  EmitAll();
  EXPECT_EQ(BufferLines(jg_), expected);
  jg_.StopJwwGaibu();
  EmitAllp();
  EXPECT_EQ(BufferLines(jg_), expected);
}

// ---- Polylines ---------------------------------------------------------------------------------

TEST_F(Emission, PolylinesGroupTheLinesOfEachCurveAfterEverythingElse) {
  AddCurveLine(jg_, 1, 0, 0, 1, 0);
  jg_.A_Circle(0, 0, 1);
  AddCurveLine(jg_, 2, 5, 5, 6, 6);
  jg_.A_Line(0, 0, 0, 9);  // no curve: written in arrival order
  AddCurveLine(jg_, 1, 1, 0, 2, 0, Attr(0, 0, 4, 1, 0, 2));
  AddCurveLine(jg_, 4, 7, 7, 8, 8);

  EmitAllp();
  const Lines expected = {"lg0", "ly0",     "lc1",     "lt1", "ci 0 0 1", "0 0 0 9",  // first pass
                          "pl",  "0 0 1 0", "lc4",     "z2",  "1 0 2 0",  "#",        // curve 1
                          "lc1", "pl",      "5 5 6 6", "#",                           // curve 2
                          "pl",  "7 7 8 8", "#"};  // curve 3 has no lines; curve 4
  EXPECT_EQ(BufferLines(jg_), expected);

  // Without grouping the same store is written in arrival order.
  jg_.StopJwwGaibu();
  EmitAll();
  const Lines plain = {"lg0",     "ly0", "lc1", "lt1",     "0 0 1 0", "ci 0 0 1", "5 5 6 6",
                       "0 0 0 9", "lc4", "z2",  "1 0 2 0", "lc1",     "7 7 8 8"};
  EXPECT_EQ(BufferLines(jg_), plain);
}

// ---- Esc ---------------------------------------------------------------------------------------

TEST_F(Emission, EscIsPolledBeforeEveryHundredthEntry) {
  for (int i = 0; i < 250; ++i) jg_.A_Ten(i, 0);
  CountPolls();
  EmitAll();
  // lg0, ly0 and pn1 precede the first point; then one line per point.
  EXPECT_EQ(polls_, (std::vector<int32_t>{0, 103, 203}));
  EXPECT_EQ(jg_.t_MemN, 253);
}

TEST_F(Emission, EscEmptiesTheWholeBufferAndRestoresTheLayer) {
  for (int i = 0; i < 250; ++i) jg_.A_Ten(Attr(1, 1, 1, 1, 0), i, 0);
  jg_.S_Init();
  jg_.SendMem(u"h#before");
  CountPolls(1);
  jg_.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferLines(jg_), (Lines{"lg0", "ly0"}));  // must-emit flags still set after S_Init

  polls_.clear();
  CountPolls(2);
  jg_.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(polls_.size(), 2u);
  EXPECT_EQ(BufferLines(jg_), (Lines{"lg0", "ly0"}));  // layer 1 was in force at the stop

  polls_.clear();
  CountPolls(2);
  jg_.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferLines(jg_), (Lines{"lg0", "ly0"}));
}

TEST_F(Emission, PolylinePassPollsOncePerCurveThatHasLines) {
  // Curve numbers far apart: the pass must not count through the unused numbers.
  AddCurveLine(jg_, 2000000000, 0, 0, 1, 1);
  AddCurveLine(jg_, 5, 0, 0, 2, 2);
  AddCurveLine(jg_, 1, 0, 0, 3, 3);
  CountPolls();
  EmitAllp();
  EXPECT_EQ(polls_.size(), 4u);  // one in the first pass, one before each curve
  const Lines expected = {"lg0", "ly0",     "lc1", "lt1", "pl",      "0 0 3 3", "#",
                          "pl",  "0 0 2 2", "#",   "pl",  "0 0 1 1", "#"};
  EXPECT_EQ(BufferLines(jg_), expected);

  // Esc before the second curve discards the first one too.
  jg_.StopJwwGaibu();
  polls_.clear();
  CountPolls(3);
  EmitAllp();
  EXPECT_EQ(polls_.size(), 3u);
  EXPECT_EQ(BufferLines(jg_), Lines{});  // the layer written for curve 1 is already current
}

// The texts under one font share its name's storage; writing them writes the name once and copies
// it for none of them, so a long name costs no more allocations than a short one. The name is
// given twice, the second time in storage of its own: an equal name is not written again.
TEST_F(Emission, TextsUnderOneFontWriteItOnceAndNeverCopyIt) {
  constexpr int kTexts = 1000;
  const auto allocationsOfEmitting = [](const std::u16string& font) {
    TJGdata jg;
    for (int half = 0; half < 2; ++half) {
      jg.A_Font(font);
      for (int i = 0; i < kTexts / 2; ++i) jg.A_Text(Attr(0, 0, 1, 1, 0), 1, i, 0, 1, 0, u"T");
    }
    jg.S_Init();
    const long before = AllocationsSoFar();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    const long allocations = AllocationsSoFar() - before;
    const Lines lines = BufferLines(jg);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("cn\"$"); }),
              1);
    // The style, the font, then one line for each text.
    EXPECT_EQ(lines.size(), static_cast<size_t>(kTexts + 5));
    EXPECT_EQ(lines.at(4), "cn\"$" + Utf16ToUtf8(font));
    return allocations;
  };
  const long shortName = allocationsOfEmitting(u"<S>");
  const long longName = allocationsOfEmitting(std::u16string(100000, u'F'));
  EXPECT_LE(longName - shortName, 3) << shortName << " and " << longName;
}

}  // namespace
