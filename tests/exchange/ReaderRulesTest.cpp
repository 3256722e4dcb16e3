// The reader's settings, attribute, grouping and point lines.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLines.h"
#include "exchange/TestAccess.h"

namespace {

// The blank inside the name matters: a line is split at blanks unless a quote has turned that off,
// so this value survives only on a quoted font line.
const std::u16string kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

TEST(ReaderRules, DrawingSettings) {
  TJGdata jg;
  ReadLines(jg,
            {u"file=C:\\plans\\my plan", u"hk 30.5", u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16.5",
             u"hzs 420 297", u"hcw 1 2 3 4 5 6 7 8 9 10", u"hch 11 12 13 14 15 16 17 18 19 20",
             u"hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1", u"hcc 1 2 3 4 5 6 7 8 9 10", u"bz",
             u"hn -1 -2 3 4"});
  // The "=" switches separation off, so the blank in the path stays in the same field.
  EXPECT_EQ(jg.ZumenFile, u"C:\\plans\\my plan");
  EXPECT_EQ(jg.Jikukaku, 30.5);
  EXPECT_EQ(jg.LGrpScale[0], 1.0);
  EXPECT_EQ(jg.LGrpScale[15], 16.5);
  EXPECT_EQ(jg.ZumenXsize, 420.0);
  EXPECT_EQ(jg.ZumenYsize, 297.0);
  // The text style table is filled from index 1, so the n-th number of a line lands in entry n:
  // the tenth number of "hch", 20, becomes Mojisyu[10].h.
  EXPECT_EQ(jg.Mojisyu[1].w, 1.0);
  EXPECT_EQ(jg.Mojisyu[10].h, 20.0);
  EXPECT_EQ(jg.Mojisyu[3].d, 0.3);
  EXPECT_EQ(jg.Mojisyu[7].c, 7);
  EXPECT_TRUE(jg.Zusun);
  EXPECT_EQ(jg.AreaX1, -1.0);
  EXPECT_EQ(jg.AreaY2, 4.0);
  EXPECT_EQ(jg.EntN, 0);
}

// Each line here falls short of the numbers its rule needs, for example 15 of 16 for "hs" and 7 of
// 8 for "hrgb". None has exactly four fields, which would make it a line segment. The values
// checked are those of a new object.
TEST(ReaderRules, SettingsWithTooFewFieldsAreIgnored) {
  TJGdata jg;
  ReadLines(jg, {u"hk", u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15", u"hzs 420",
                 u"hcw 1 2 3 4 5 6 7 8 9", u"hn 1 2", u"hrgb 1 2 3 4 5 6 7"});
  EXPECT_EQ(jg.Jikukaku, 0.0);
  EXPECT_EQ(jg.LGrpScale[0], 1.0);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_EQ(jg.Mojisyu[1].w, 3.0);
  EXPECT_EQ(jg.AreaX1, 0.0);
  EXPECT_EQ(jg.RGB[0], 0);
  // A settings key with exactly four fields is a line segment, unless its rule takes it.
  ReadLines(jg, {u"hs 1 2 3", u"hk 1 2 3"});
  // "hs 1 2 3" is too short for its own rule but has four fields, so it is stored as a segment
  // whose y1 is field 1. "hk" needs one number only, so its rule takes the second line and no
  // other segment appears.
  ASSERT_EQ(jg.EntLineN, 1);
  EXPECT_EQ(jg.EntLine[0].y1, 1.0);
  EXPECT_EQ(jg.Jikukaku, 1.0);
}

TEST(ReaderRules, RgbNumbersFillTheTableFromTheFirstEntry) {
  TJGdata jg;
  ReadLines(jg, {u"hrgb 1 2 3 4 5 6 7 8"});
  EXPECT_EQ(jg.RGB[0], 1);
  EXPECT_EQ(jg.RGB[7], 8);
  EXPECT_EQ(jg.RGB[8], 0);

  // More numbers than the table holds: the first 356 are kept, the rest ignored.
  std::u16string line = u"hrgb";
  // Number k is the digit k % 10 and goes to entry k - 1, so entry 355 holds 356 % 10 = 6. The key
  // and 380 numbers stay below the splitter's limit of 400 fields, so it is the table that cuts
  // the line.
  for (int k = 1; k <= 380; ++k) {
    line += u' ';
    line += static_cast<char16_t>(u'0' + k % 10);
  }
  ReadLines(jg, {line});
  EXPECT_EQ(jg.RGB[0], 1);
  EXPECT_EQ(jg.RGB[355], 6);
}

TEST(ReaderRules, LayerGroupAndLayerLines) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"lgA 2", u"ly3 1", u"lynstairs up", u"lgnWalls north"});
  EXPECT_EQ(jg.CurLGrp, 10);
  EXPECT_EQ(jg.CurLay, 3);
  EXPECT_EQ(jg.LGrpStat[10], 2);
  // Layers are stored as group * 16 + layer. "ly3" uses the group set by "lgA" just before it,
  // which gives 10 * 16 + 3 = 163.
  EXPECT_EQ(jg.LayStat[10 * 16 + 3], 1);
  // Splitting yields two fields, "lynstairs" and "up", yet the name holds both words: unlike an
  // unquoted font name, a layer name is not cut at the blank.
  EXPECT_EQ(jg.LayName[10 * 16 + 3], u"stairs up");
  EXPECT_EQ(jg.LGrpName[10], u"Walls north");

  const struct {
    std::u16string_view line;
    int32_t group;
  } groups[] = {{u"lg", 0}, {u"lgG", 0}, {u"lg12 3", 1}, {u"lgf", 15}, {u"lg-", 0}, {u"lg7", 7}};
  // One hex digit of either case is read, so "lg12 3" means group 1 with state 3. Anything else
  // gives group 0, and "lg-" follows "lgf" so that the 0 must replace a 15.
  for (const auto& c : groups) {
    ReadLines(jg, {c.line});
    EXPECT_EQ(w.st.w_LGrp.value, c.group) << std::string(c.line.begin(), c.line.end());
  }
  EXPECT_EQ(jg.LGrpStat[1], 3);
  EXPECT_EQ(jg.CurLGrp, 10);  // only the first line gives the current value
}

TEST(ReaderRules, FirstLineOfEachSettingGivesTheCurrentValue) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  // The order carries the test: the Cur fields keep what the first line of a setting gave, while
  // the working state follows the last. The bare "cn$" comes before "cn$Mincho" to show that an
  // empty name does not use up the first place.
  ReadLines(jg, {u"lc3", u"lc5", u"lt2", u"lt4", u"lw7", u"lw1", u"cn0 2.5 3.5 0.5 6", u"cn3",
                 u"cn$", u"cn$Mincho", u"cn$Gothic"});
  EXPECT_EQ(jg.CurCol, 3);
  EXPECT_EQ(w.st.w_Col.value, 5);
  EXPECT_EQ(jg.CurLtp, 2);
  EXPECT_EQ(w.st.w_Ltp.value, 4);
  EXPECT_EQ(jg.CurWid, 7);
  EXPECT_EQ(w.st.w_Wid.value, 1);
  EXPECT_TRUE(jg.WidF);
  EXPECT_EQ(jg.CurMjs, 0);
  EXPECT_EQ(jg.CurMjsW, 2.5);
  EXPECT_EQ(jg.CurMjsH, 3.5);
  EXPECT_EQ(jg.CurMjsD, 0.5);
  EXPECT_EQ(jg.CurMjsC, 6);
  EXPECT_EQ(w.st.w_Mjs.value, 3);
  EXPECT_EQ(w.st.w_MjsFree.w, 2.5);  // "cn3" leaves the free size as it was
  EXPECT_EQ(jg.CurFont, u"Mincho");  // the first non-empty font
  EXPECT_EQ(w.st.w_Font.value, u"Gothic");
  // A force flag is set in a new object and cleared by a line for its setting. No group or layer
  // line was read, so those two are still set.
  EXPECT_FALSE(w.st.w_Col.force || w.st.w_Ltp.force || w.st.w_Wid.force || w.st.w_Mjs.force);
  EXPECT_TRUE(w.st.w_LGrp.force && w.st.w_Lay.force);
}

TEST(ReaderRules, ColourTenCarriesTheSolidColour) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"lc10 255", u"lc10", u"lc4 99"});
  // A plain "lc10" keeps the earlier 255, and the 99 after "lc4" is ignored because only colour 10
  // carries a solid colour.
  EXPECT_EQ(w.st.w_SlCol.value, 255);
  EXPECT_EQ(w.st.w_Col.value, 4);
  EXPECT_EQ(jg.CurCol, 10);
}

TEST(ReaderRules, FontLineWithAndWithoutTheQuote) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"cn\"$<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>"});
  EXPECT_EQ(w.st.w_Font.value, kDefaultFont);
  EXPECT_EQ(jg.CurFont, kDefaultFont);
  ReadLines(jg, {u"cn$<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>"});
  // Without the quote the blank ends the field, and the rest of the name is lost.
  EXPECT_EQ(w.st.w_Font.value, u"<\uFF2D\uFF33");
}

TEST(ReaderRules, CcValueAndPointColour) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  const struct {
    std::u16string_view line;
    int32_t mbs;
  } cases[] = {{u"cc8", 8}, {u"cc9", 0}, {u"cc3", 3}, {u"cc", 0}, {u"cc45", 4}, {u"ccx", 0}};
  // Only the first digit counts, so "cc45" gives 4, and a digit above 8 gives 0. Cases expecting 0
  // follow a nonzero one where a line that was merely ignored would show.
  for (const auto& c : cases) {
    ReadLines(jg, {c.line});
    EXPECT_EQ(w.st.w_Mbs.value, c.mbs) << std::string(c.line.begin(), c.line.end());
  }
  ReadLines(jg, {u"pn5"});
  EXPECT_EQ(w.st.w_PtCol.value, 5);
}

TEST(ReaderRules, AttributeBitsAccumulate) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"z1", u"z1", u"z4"});
  // Repeating "z1" sets the same bit again: 1 + 8 = 9.
  EXPECT_EQ(w.st.w_Attr, 9);
  ReadLines(jg, {u"z2", u"z3", u"z5", u"z6", u"z"});
  EXPECT_EQ(w.st.w_Attr, 31);
}

TEST(ReaderRules, GroupingLines) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"pl"});
  EXPECT_TRUE(w.st.w_CrvFl);
  EXPECT_EQ(w.st.w_CrvNo, 1);
  ReadLines(jg, {u"msg"});
  EXPECT_FALSE(w.st.w_CrvFl);
  EXPECT_TRUE(w.st.w_DimFl);
  ReadLines(jg, {u"pl"});
  EXPECT_TRUE(w.st.w_CrvFl);
  EXPECT_FALSE(w.st.w_DimFl);
  // Each "pl" takes a new number, even when a dimension came between.
  EXPECT_EQ(w.st.w_CrvNo, 2);
  ReadLines(jg, {u"z1"});  // attribute bits keep a polyline open
  EXPECT_TRUE(w.st.w_CrvFl);
  ReadLines(jg, {u"lc2"});  // every other attribute line ends it
  EXPECT_FALSE(w.st.w_CrvFl);
  ReadLines(jg, {u"msg", u"lc3"});
  EXPECT_TRUE(w.st.w_DimFl);  // but leaves a dimension open
  ReadLines(jg, {u"#"});
  EXPECT_FALSE(w.st.w_CrvFl || w.st.w_DimFl);
}

TEST(ReaderRules, CurveNumbersStopAtTheLargestValue) {
  constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
  TJGdata jg;
  TJGdataTestAccess w{jg};
  // Starting one below the limit, the first "pl" reaches it and the next two must stay there,
  // since a further increment would overflow a signed integer. The three polylines then share one
  // number.
  w.st.w_CrvNo = kLargest - 1;
  ReadLines(jg, {u"pl", u"0 0 1 0", u"#", u"pl", u"1 0 2 0", u"#", u"pl", u"2 0 3 0", u"#"});
  EXPECT_EQ(w.st.w_CrvNo, kLargest);
  ASSERT_EQ(jg.EntLineN, 3);
  EXPECT_EQ(jg.EntLine[0].CrvNo, kLargest);
  EXPECT_EQ(jg.EntLine[1].CrvNo, kLargest);
  EXPECT_EQ(jg.EntLine[2].CrvNo, kLargest);
}

TEST(ReaderRules, IndicatedPoints) {
  TJGdata jg;
  ReadLines(jg,
            {u"hp1 100 200", u"hp12ci 5 6", u"hp3- 1 2", u"hp4ln 7 8", u"hp5ch 9 10", u"hp6ch- 1 1",
             u"hp8-ch 1 1", u"hp 1 2", u"hp100 1 2", u"hp0 1 2", u"hp7 5", u"hpx 1 2"});
  const struct {
    int n;
    double x, y;
    int32_t sta;
  } expected[] = {{1, 100, 200, 0}, {12, 5, 6, 3}, {3, 1, 2, 1},
                  {4, 7, 8, 2},     {5, 9, 10, 4}, {6, 1, 1, 4}};
  for (const auto& e : expected) {
    const TJwwIndPoint& p = jg.IPoints[e.n];
    EXPECT_TRUE(p.flg) << e.n;
    EXPECT_EQ(p.x, e.x) << e.n;
    EXPECT_EQ(p.y, e.y) << e.n;
    EXPECT_EQ(p.sta, e.sta) << e.n;
  }
  // Six of the twelve lines are accepted; numbers 0 and 100 are out of range.
  EXPECT_EQ(jg.IPointN, 6);
  EXPECT_FALSE(jg.IPoints[7].flg);  // two fields: not a point
  EXPECT_FALSE(jg.IPoints[8].flg);  // the last marker leaves the number "8-"
  EXPECT_FALSE(jg.IPoints[0].flg);

  ReadLines(jg, {u"hp1 -1 -2"});  // a repeated number overwrites and counts again
  EXPECT_EQ(jg.IPoints[1].x, -1.0);
  // IPointN counts accepted lines, not distinct points, so it can exceed the number of entries in
  // use.
  EXPECT_EQ(jg.IPointN, 7);
}

TEST(ReaderRules, PointNumberForTheNextEntity) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  const struct {
    std::u16string_view line;
    int32_t ipno;
  } cases[] = {{u"hhp2ci", 2}, {u"hhp15", 15}, {u"hhp7ln", 7}, {u"hhp3ch", 3},
               {u"hhp", 0},    {u"hhp-4", -4}, {u"hhp9x", 0}};
  // An unreadable number resets the value to 0: "hhp9x" must clear the -4 left by the case before
  // it.
  for (const auto& c : cases) {
    ReadLines(jg, {c.line});
    EXPECT_EQ(w.st.w_IPNo, c.ipno) << std::string(c.line.begin(), c.line.end());
  }
}

TEST(ReaderRules, UnknownAndPrefixOnlyKeysChangeNothing) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"l", u"h", u"c", u"z", u"x 1", u"xx 1 2", u"hq", u"HK 5", u"   ", u""});
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.Jikukaku, 0.0);
  EXPECT_EQ(w.st.w_Col.value, 1);
  // The flag proves more than the value, since "lc1" would also leave colour 1.
  EXPECT_TRUE(w.st.w_Col.force);
}

// An entity line goes straight to the entity rules, which is right only while no earlier rule
// would take it: none takes an entity key, whatever follows it.
TEST(ReaderRules, NoEarlierRuleTakesAnEntityKey) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  // The keys come from the kinds themselves, so a newly added kind is checked without changing
  // this test.
  ForEachKind([&](const auto& kind) {
    for (std::u16string_view key : kind.keys) {
      std::u16string line(key);
      for (int fields = 1; fields <= 12; ++fields) {
        EXPECT_FALSE(w.TakenBeforeEntityRules(line)) << std::string(line.begin(), line.end());
        // The quoted tail adds one more field that contains a blank-free "=", so text content
        // cannot draw the line to an earlier rule either.
        EXPECT_FALSE(w.TakenBeforeEntityRules(line + u" \"x=y"));
        line += u" 1";
      }
    }
  });
}

}  // namespace
