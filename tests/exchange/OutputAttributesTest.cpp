// The output command buffer and the attribute commands: which lines they write and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/TestAccess.h"
#include "support/OutputBuffer.h"

namespace {

// The host's default font as UTF-8: "<ＭＳ ゴシック>".
const std::string kDefaultFontUtf8 =
    "<\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF>";

// Fixture for the attribute commands. A test issues S_ calls on jg, reads the lines added since
// its last look through out.NewLines(), and uses w to preset or inspect the remembered state. The
// members are built in declaration order, so jg has to stay ahead of the two that are built from
// it.
class OutputAttributes : public ::testing::Test {
 protected:
  // Runs after the members are built and sets the force flags, so the first call of an attribute
  // writes its line even when the value equals the default.
  OutputAttributes() { jg.S_Init(); }
  TJGdata jg;
  TJGdataTestAccess w{jg};
  BufferWatch out{jg};
};

// The vector's size is the room allotted, while t_MemN counts the lines in use. Code that walks
// the buffer has to stop at t_MemN, as the entries beyond it are spare.
TEST(OutputBuffer, GrowsInBlocksOfThousandLines) {
  TJGdata jg;
  EXPECT_EQ(jg.t_Mem.size(), 0u);
  jg.SendMem(u"first");
  EXPECT_EQ(jg.t_MemN, 1);
  EXPECT_EQ(jg.t_Mem.size(), 1000u);
  // Starts at 2 because one line is already in, and so fills the first block exactly; the next
  // line has to bring the second block.
  for (int i = 2; i <= 1000; ++i) jg.SendMem(u"x");
  EXPECT_EQ(jg.t_Mem.size(), 1000u);
  jg.SendMem(u"line 1001");
  EXPECT_EQ(jg.t_MemN, 1001);
  EXPECT_EQ(jg.t_Mem.size(), 2000u);
  EXPECT_EQ(jg.t_Mem[0], u"first");
  EXPECT_EQ(jg.t_Mem[1000], u"line 1001");
}

// A line break inside one call would become further commands in the host's file.
TEST(OutputBuffer, OneCallIsAlwaysOneLine) {
  TJGdata jg;
  // A carriage return and a line feed become one blank each, so the pair leaves two blanks after
  // "a".
  jg.SendMem(u"a\r\nlc5\rz1\nb");
  jg.S_Comment(u"x\ny");
  // Left on a line of its own, "0 0 100 100" would have the form of a line entity.
  jg.S_Text(0, 0, 0, 1, 0, u"text\r\n0 0 100 100");
  jg.S_Font(u"<f\nont>");
  EXPECT_EQ(BufferLines(jg),
            (Lines{"a  lc5 z1 b", "h#x y", "ch 0 0 1 0 \"text  0 0 100 100", "cn\"$<f ont>"}));
}

TEST_F(OutputAttributes, InitResetsTheOutputStateAndKeepsTheRest) {
  // Flags and values are first moved away from what S_Init sets. The 7 is none of the defaults, so
  // a field that the reset forgets shows up below.
  w.st.w_LGrp.force = w.st.w_Lay.force = w.st.w_Col.force = w.st.w_Ltp.force = w.st.w_Wid.force =
      false;
  w.st.w_Mjs.force = w.st.w_Mbs.force = w.st.w_Font.force = w.st.w_PtCol.force =
      w.st.w_SlCol.force = false;
  w.st.w_LGrp.value = w.st.w_Lay.value = w.st.w_Col.value = w.st.w_Ltp.value = w.st.w_Wid.value =
      w.st.w_Mjs.value = w.st.w_MjsFree.c = w.st.w_Mbs.value = 7;
  w.st.w_PtCol.value = w.st.w_SlCol.value = 7;
  w.st.w_MjsFree.w = w.st.w_MjsFree.h = w.st.w_MjsFree.d = 7.0;
  w.st.w_Font.value = u"<x>";
  // Distinct non-default values, so that a reset reaching too far is noticed.
  w.st.w_IPNo = 3;
  w.st.w_Attr = 5;
  w.st.w_CrvNo = 2;
  w.st.w_CrvFl = true;
  jg.SendMem(u"kept");

  jg.S_Init();

  for (bool flag : {w.st.w_LGrp.force, w.st.w_Lay.force, w.st.w_Col.force, w.st.w_Ltp.force,
                    w.st.w_Wid.force, w.st.w_Mjs.force, w.st.w_Mbs.force, w.st.w_Font.force,
                    w.st.w_PtCol.force, w.st.w_SlCol.force}) {
    EXPECT_TRUE(flag);
  }
  EXPECT_EQ(w.st.w_LGrp.value, 0);
  EXPECT_EQ(w.st.w_Lay.value, 0);
  EXPECT_EQ(w.st.w_Col.value, 1);
  EXPECT_EQ(w.st.w_Ltp.value, 1);
  EXPECT_EQ(w.st.w_Wid.value, 0);
  EXPECT_EQ(w.st.w_Mjs.value, 1);
  EXPECT_EQ(w.st.w_MjsFree.w, 2.0);
  EXPECT_EQ(w.st.w_MjsFree.h, 2.0);
  EXPECT_EQ(w.st.w_MjsFree.d, 0.0);
  EXPECT_EQ(w.st.w_MjsFree.c, 1);
  EXPECT_EQ(w.st.w_Mbs.value, 0);
  EXPECT_EQ(Utf16ToUtf8(w.st.w_Font.value), kDefaultFontUtf8);
  EXPECT_EQ(w.st.w_PtCol.value, 1);
  EXPECT_EQ(w.st.w_SlCol.value, 0);
  // The reader's and the store's own values and the buffer stay.
  EXPECT_EQ(w.st.w_IPNo, 3);
  EXPECT_EQ(w.st.w_Attr, 5);
  EXPECT_EQ(w.st.w_CrvNo, 2);
  EXPECT_TRUE(w.st.w_CrvFl);
  EXPECT_EQ(BufferLines(jg), Lines{"kept"});
}

TEST_F(OutputAttributes, FirstCallAfterInitAlwaysWrites) {
  // Without this flag S_Wid writes nothing and "lw0" would be missing from the expected lines.
  jg.WidF = true;
  // The values passed in this round equal the ones S_Init stores, so the force flags alone bring
  // the lines out. The second round repeats them and has to stay silent.
  jg.S_LGrp(0);
  jg.S_Lay(0);
  jg.S_Col(1, 0);
  jg.S_Ltp(1, 0);
  jg.S_Wid(0);
  jg.S_Mjs(1, 0, 0, 0, 0, 0);
  jg.S_Mbs(0);
  jg.S_PCol(1, 0);
  EXPECT_EQ(out.NewLines(), (Lines{"lg0", "ly0", "lc1", "lt1", "lw0", "cn1", "cc0", "pn1"}));
  jg.S_LGrp(0);
  jg.S_Lay(0);
  jg.S_Col(1, 0);
  jg.S_Ltp(1, 0);
  jg.S_Wid(0);
  jg.S_Mjs(1, 5, 5, 5, 5, 0);
  jg.S_Mbs(0);
  jg.S_PCol(1, 0);
  EXPECT_EQ(out.NewLines(), Lines{});
}

TEST_F(OutputAttributes, LayerGroupForcesTheNextLayer) {
  jg.S_LGrp(3);
  jg.S_Lay(2);
  // Repeating the current group writes nothing and does not force the layer again, so the
  // following S_Lay(2) is silent too.
  jg.S_LGrp(3);
  jg.S_Lay(2);
  EXPECT_EQ(out.NewLines(), (Lines{"lg3", "ly2"}));
  // A real group change makes the next layer line necessary, although the layer number is still 2.
  jg.S_LGrp(10);
  jg.S_Lay(2);
  EXPECT_EQ(out.NewLines(), (Lines{"lgA", "ly2"}));
  // The value goes out as unsigned 32-bit hex, whatever the caller passes.
  jg.S_LGrp(-1);
  jg.S_Lay(255);
  EXPECT_EQ(out.NewLines(), (Lines{"lgFFFFFFFF", "lyFF"}));
}

TEST_F(OutputAttributes, ModeOneMapsOptionNumbers) {
  jg.CurCol = 4;
  jg.CurLtp = 6;
  // In mode 1 colour numbers from 10 up are shifted by 91, as in 10 to 101 and 16 to 107, and
  // numbers below 1 take the current colour. Line types follow no single offset: 10 becomes 11 but
  // 19 becomes 31. Modes 0 and 2 pass the number through.
  jg.S_Col(10, 1);
  jg.S_Col(0, 1);
  jg.S_Col(25, 0);
  jg.S_Ltp(10, 1);
  jg.S_Ltp(-2, 1);
  jg.S_Ltp(19, 1);
  jg.S_PCol(16, 1);
  jg.S_PCol(-5, 1);
  jg.S_PCol(0, 2);
  EXPECT_EQ(out.NewLines(),
            (Lines{"lc101", "lc4", "lc25", "lt11", "lt6", "lt31", "pn107", "pn4", "pn0"}));
}

TEST_F(OutputAttributes, WidthNeedsTheHostsWidthLines) {
  w.st.w_Wid.value = 7;
  jg.S_Wid(3);
  // With the flag off the width is neither written nor remembered, and the force flag stays set,
  // so the first width after switching it on is still written.
  EXPECT_EQ(out.NewLines(), Lines{});
  EXPECT_EQ(w.st.w_Wid.value, 7);
  EXPECT_TRUE(w.st.w_Wid.force);

  jg.WidF = true;
  jg.CurWid = 5;
  jg.S_Wid(-1);
  jg.S_Wid(30000);
  jg.S_Wid(30001);
  // This becomes 0, equal to the width just written for 30001, so five calls give four lines.
  jg.S_Wid(-2);
  jg.S_Wid(5);
  EXPECT_EQ(out.NewLines(), (Lines{"lw5", "lw30000", "lw0", "lw5"}));
}

TEST_F(OutputAttributes, CcValueOutsideZeroToEightIsZero) {
  jg.S_Mbs(3);
  jg.S_Mbs(9);
  // The comparison follows the substitution: -1 turns into 0, which is already in force, and no
  // second "cc0" appears.
  jg.S_Mbs(-1);
  jg.S_Mbs(8);
  EXPECT_EQ(out.NewLines(), (Lines{"cc3", "cc0", "cc8"}));
}

TEST_F(OutputAttributes, NumberedTextStyleIgnoresTheFreeSize) {
  jg.S_Mjs(1, 9, 9, 9, 9, 0);
  jg.S_Mjs(1, 4, 4, 1, 3, 0);
  jg.S_Mjs(10, 0, 0, 0, 0, 0);
  EXPECT_EQ(out.NewLines(), (Lines{"cn1", "cn10"}));
  // A numbered style leaves the remembered free size at its reset value.
  EXPECT_EQ(w.st.w_MjsFree.w, 2.0);
  EXPECT_EQ(w.st.w_MjsFree.c, 1);
}

TEST_F(OutputAttributes, FreeTextStyleComparesTheRealsExactly) {
  jg.S_Mjs(0, 2, 2, 0, 1, 0);
  jg.S_Mjs(0, 2, 2, 0, 1, 0);
  jg.S_Mjs(0, 2, 2, 0.5, 1, 0);
  // Doubles just above 0.5 lie about 1.1E-16 apart, so this sum rounds to the next one. It differs
  // from 0.5 and is written, although both print as 0.5.
  jg.S_Mjs(0, 2, 2, 0.5 + 1e-16, 1, 0);
  jg.S_Mjs(0, 2, 2, 0.5 + 1e-16, 2, 0);
  EXPECT_EQ(out.NewLines(),
            (Lines{"cn0 2 2 0 1", "cn0 2 2 0.5 1", "cn0 2 2 0.5 1", "cn0 2 2 0.5 2"}));
  EXPECT_EQ(w.st.w_MjsFree.d, 0.5 + 1e-16);
  // A numbered style in between, then the same free size again: the style changed.
  jg.S_Mjs(3, 0, 0, 0, 0, 0);
  jg.S_Mjs(0, 2, 2, 0.5 + 1e-16, 2, 0);
  EXPECT_EQ(out.NewLines(), (Lines{"cn3", "cn0 2 2 0.5 2"}));
}

TEST_F(OutputAttributes, TextStyleOutOfRangeFallsBackToTheCurrentStyle) {
  jg.CurMjs = 0;
  jg.CurMjsW = 2.5;
  jg.CurMjsH = 2.5;
  jg.CurMjsD = 0.5;
  jg.CurMjsC = 1;
  // The current colour is taken as it is, without the mapping of mode 1.
  jg.S_Mjs(12, 3, 3, 0, 5, 1);
  // This falls back to the same current style as the call before, so it adds no line.
  jg.S_Mjs(-1, 7, 7, 7, 7, 0);
  EXPECT_EQ(out.NewLines(), Lines{"cn0 2.5 2.5 0.5 1"});
  jg.CurMjs = 4;
  jg.S_Mjs(11, 3, 3, 0, 5, 0);
  // Style 0 is valid, so its own colour is used and mapped by mode 1: 12 + 91 = 103.
  jg.S_Mjs(0, 3, 3, 0, 12, 1);
  EXPECT_EQ(out.NewLines(), (Lines{"cn4", "cn0 3 3 0 103"}));
}

TEST_F(OutputAttributes, FontUsesTheCurrentFontForNone) {
  jg.CurFont = u"<Cur Font>";
  jg.S_Font(u"");
  jg.S_Font(u"<>");
  jg.S_Font(u"<Cur Font>");
  // Font names are compared with regard to case, so this counts as a change, and so does the
  // return to the current font after it.
  jg.S_Font(u"<cur font>");
  jg.S_Font(u"<>");
  EXPECT_EQ(out.NewLines(), (Lines{"cn\"$<Cur Font>", "cn\"$<cur font>", "cn\"$<Cur Font>"}));
}

TEST_F(OutputAttributes, DefaultFontIsWrittenOnceAfterInit) {
  const std::u16string font = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";
  jg.S_Font(font);
  jg.S_Font(font);
  EXPECT_EQ(out.NewLines(), Lines{"cn\"$" + kDefaultFontUtf8});
}

TEST_F(OutputAttributes, RgbColourNormalisesItsValue) {
  jg.S_SCol(-1);
  EXPECT_EQ(out.NewLines(), Lines{"lc10 0"});
  jg.S_SCol(16777216);
  // A component outside 0 to 255 becomes 0 by itself, giving colour 0 here, which the first call
  // has already written.
  jg.S_SColRGB(300, -1, 256);
  EXPECT_EQ(out.NewLines(), Lines{});
  jg.S_SCol(16777215);
  jg.S_SColRGB(255, 0, 300);
  // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121.
  jg.S_SColRGB(1, 2, 3);
  EXPECT_EQ(out.NewLines(), (Lines{"lc10 16777215", "lc10 255", "lc10 197121"}));
}

TEST_F(OutputAttributes, RgbColourSharesTheLineColour) {
  jg.S_SCol(255);
  jg.S_SCol(255);
  EXPECT_EQ(out.NewLines(), Lines{"lc10 255"});
  EXPECT_EQ(w.st.w_Col.value, 10);
  EXPECT_FALSE(w.st.w_Col.force);
  jg.S_Col(10, 0);
  EXPECT_EQ(out.NewLines(), Lines{});
  jg.S_Col(2, 0);
  // The RGB value is unchanged, but "lc2" has replaced line colour 10, so the full command is
  // needed again.
  jg.S_SCol(255);
  EXPECT_EQ(out.NewLines(), (Lines{"lc2", "lc10 255"}));
}

TEST_F(OutputAttributes, ColourLineClearsTheRgbFlag) {
  // After "lc" the RGB flag no longer forces "lc10 ": only the colour change does.
  jg.S_Col(10, 0);
  EXPECT_FALSE(w.st.w_SlCol.force);
  // Colour 10 is in force, the value 0 matches the one left by S_Init and the flag is cleared, so
  // nothing is left to trigger a line.
  jg.S_SCol(0);
  EXPECT_EQ(out.NewLines(), Lines{"lc10"});
}

TEST_F(OutputAttributes, AttributeBitsWriteZLines) {
  struct Case {
    int att;
    Lines lines;
  };
  // Bits 1, 2, 4, 8 and 16 stand for z1 to z5, and higher bits are ignored. z5 displaces z4: 24
  // has both bits set but yields z5 alone.
  const Case cases[] = {{0, {}},
                        {24, {"z5"}},
                        {15, {"z1", "z2", "z3", "z4"}},
                        {31, {"z1", "z2", "z3", "z5"}},
                        {8 + 32 + 64, {"z4"}},
                        {-1, {"z1", "z2", "z3", "z5"}}};
  for (const Case& c : cases) {
    jg.S_Attr(c.att);
    EXPECT_EQ(out.NewLines(), c.lines) << "att " << c.att;
  }
  jg.S_Attr(true, false, true, true, false);
  EXPECT_EQ(out.NewLines(), (Lines{"z1", "z3", "z4"}));
  jg.S_Attr(false, true, false, true, true);
  EXPECT_EQ(out.NewLines(), (Lines{"z2", "z5"}));
  // Integers select the overload with five flags, where any non-zero value, negative ones
  // included, counts as set.
  jg.S_Attr(0, 2, -1, 7, 0);
  EXPECT_EQ(out.NewLines(), (Lines{"z2", "z3", "z4"}));
  // The lines are written every time and change no state.
  jg.S_Attr(4);
  jg.S_Attr(4);
  EXPECT_EQ(out.NewLines(), (Lines{"z3", "z3"}));
  EXPECT_EQ(w.st.w_Attr, 0);
}

TEST_F(OutputAttributes, CommentAndAreaAreAlwaysWritten) {
  jg.AreaX1 = -10.5;
  jg.AreaY1 = 0;
  jg.AreaX2 = 1e20;
  jg.AreaY2 = 841;
  jg.S_Comment(u" note ");
  jg.S_Comment(u"");
  jg.S_Area();
  jg.S_Area();
  EXPECT_EQ(out.NewLines(),
            (Lines{"h# note ", "h#", "hn -10.5 0 1E20 841", "hn -10.5 0 1E20 841"}));
}

}  // namespace
