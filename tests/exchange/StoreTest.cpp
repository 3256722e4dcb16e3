// The entity store: attribute operations and the append of each kind with its substitutes,
// acceptance tests and explicit attributes.
#include <gtest/gtest.h>

#include "exchange/JwwGaibu.h"
#include "exchange/PointMarkers.h"
#include "exchange/TestAccess.h"

namespace {

// Seven different nonzero values, so comparing a whole record with kExplicit also shows a field
// that was skipped, left at zero or filled from its neighbour.
constexpr TJwwEntAttr kExplicit{7, 3, 4, 105, 6, 11, 16};

// ---- Attribute operations ----------------------------------------------------------------------

TEST(StoreAttributes, NormaliseOutOfRangeValues) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  // -1 asks for the host's width, and the range check runs after that lookup: 40000 is fetched
  // from CurWid, found to be above 30000 and stored as 0. With 25 in CurWid the same call stores
  // 25. Only -1 has this meaning, as -2 further down gives 0 and not the host's 25.
  jg.CurWid = 40000;
  jg.A_Wid(-1);
  EXPECT_EQ(w.st.w_Wid.value, 0);  // the host's width is out of range too
  jg.CurWid = 25;
  jg.A_Wid(-1);
  EXPECT_EQ(w.st.w_Wid.value, 25);
  jg.A_Wid(30000);
  EXPECT_EQ(w.st.w_Wid.value, 30000);
  jg.A_Wid(30001);
  EXPECT_EQ(w.st.w_Wid.value, 0);
  jg.A_Wid(-2);
  EXPECT_EQ(w.st.w_Wid.value, 0);

  jg.A_Mbs(8);
  EXPECT_EQ(w.st.w_Mbs.value, 8);
  // Out of range means 0, not the nearest limit: 9 does not become 8. Unlike the width, -1 is no
  // request for a host value here.
  jg.A_Mbs(9);
  EXPECT_EQ(w.st.w_Mbs.value, 0);
  jg.A_Mbs(-1);
  EXPECT_EQ(w.st.w_Mbs.value, 0);

  jg.A_SCol(0xFFFFFF);
  EXPECT_EQ(w.st.w_SlCol.value, 0xFFFFFF);
  EXPECT_EQ(jg.aSCol, 0xFFFFFF);
  // One above the 24-bit maximum. The stored colour and the public aSCol must both drop to 0, so
  // neither may keep the 0xFFFFFF of the call before.
  jg.A_SCol(0x1000000);
  EXPECT_EQ(w.st.w_SlCol.value, 0);
  EXPECT_EQ(jg.aSCol, 0);
  // Each component is checked by itself, and one outside its range counts as 0. 300 and -1 drop
  // out, which leaves 128 * 256 = 32768. Clamping 300 to 255 would give 33023 instead.
  jg.A_SColRGB(300, 128, -1);
  EXPECT_EQ(w.st.w_SlCol.value, 32768);
  EXPECT_EQ(jg.aSCol, 32768);

  // Layer group and layer are taken unchecked.
  jg.A_LGrp(99);
  jg.A_Lay(-3);
  EXPECT_EQ(w.st.w_LGrp.value, 99);
  EXPECT_EQ(w.st.w_Lay.value, -3);
}

TEST(StoreAttributes, AttrKeepsTheFiveBitsWithZ5WinningOverZ4) {
  struct Case {
    int32_t att, stored;
  };
  // Bits above 16 are dropped, so 32 stores 0. When 8 and 16 are both set the 8 is removed: 24
  // becomes 16, and 31 becomes 1 + 2 + 4 + 16 = 23. The large and the negative value have all five
  // low bits set and so end at 23 as well.
  const Case cases[] = {{1, 1},   {2, 2},   {4, 4},  {8, 8},           {16, 16},
                        {24, 16}, {31, 23}, {32, 0}, {0x7FFFFFFF, 23}, {-1, 23}};
  TJGdata jg;
  TJGdataTestAccess w{jg};
  for (const Case& c : cases) {
    jg.A_Attr(c.att);
    EXPECT_EQ(w.st.w_Attr, c.stored) << "att " << c.att;
  }
}

TEST(StoreAttributes, ColoursMapInModeOneAndReportTheirDisplayColour) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  jg.CurCol = 4;
  jg.A_Col(16, 1);  // option colour 16 is host colour 107, cyan
  EXPECT_EQ(w.st.w_Col.value, 107);
  EXPECT_EQ(jg.aCol, 255 * 256 + 255 * 65536);
  jg.A_Col(0, 1);  // the host's current colour
  EXPECT_EQ(w.st.w_Col.value, 4);
  EXPECT_EQ(jg.aCol, TJGdata::GetColorDisp(4));
  // The same 16 with mode 0 skips the mapping and is stored as it is. It has no display colour, so
  // aCol goes to 0 and does not keep the value of the previous call.
  jg.A_Col(16, 0);  // taken as a host code
  EXPECT_EQ(w.st.w_Col.value, 16);
  EXPECT_EQ(jg.aCol, 0);

  jg.A_PCol(10, 1);
  EXPECT_EQ(w.st.w_PtCol.value, 101);
  // The point colour is stored apart from the line colour, but both calls report through the same
  // aCol, which therefore shows whichever was set last.
  jg.A_PCol(1, 0);
  EXPECT_EQ(jg.aCol, TJGdata::GetColorDisp(1));

  // Line types follow the same two modes as colours: with mode 1, option 10 becomes host type 11
  // and 0 takes CurLtp, while mode 0 stores 10 untouched.
  jg.CurLtp = 3;
  jg.A_Ltp(10, 1);
  EXPECT_EQ(w.st.w_Ltp.value, 11);
  jg.A_Ltp(0, 1);
  EXPECT_EQ(w.st.w_Ltp.value, 3);
  jg.A_Ltp(10, 0);
  EXPECT_EQ(w.st.w_Ltp.value, 10);
}

TEST(StoreAttributes, MjsFallsBackToTheHostsStyleOnlyOutsideZeroToTen) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  // CurMjs 0 stands for a free size, so the four values below matter only while it is 0. They
  // differ from every argument passed later, which shows where a stored value came from.
  jg.CurMjs = 0;
  jg.CurMjsW = 4.5;
  jg.CurMjsH = 5.5;
  jg.CurMjsD = 0.5;
  jg.CurMjsC = 6;

  jg.A_Mjs(11, 1, 1, 1, 3, 0);  // the host's free size replaces the arguments
  EXPECT_EQ(w.st.w_Mjs.value, 0);
  EXPECT_EQ(w.st.w_MjsFree.w, 4.5);
  EXPECT_EQ(w.st.w_MjsFree.h, 5.5);
  EXPECT_EQ(w.st.w_MjsFree.d, 0.5);
  EXPECT_EQ(w.st.w_MjsFree.c, 6);
  EXPECT_EQ(jg.aCol, TJGdata::GetColorDisp(6));

  jg.CurMjs = 4;
  // Only the style number comes from the host here. Because that number is 4 and not 0, the sizes
  // 1, 2, 3 of the call stay, and colour 12 is mapped by mode 1 to 103.
  jg.A_Mjs(-1, 1, 2, 3, 12, 1);  // the host's numbered style; the mapped colour is kept
  EXPECT_EQ(w.st.w_Mjs.value, 4);
  EXPECT_EQ(w.st.w_MjsFree.w, 1);
  EXPECT_EQ(w.st.w_MjsFree.c, 103);

  jg.A_Mjs(7, 8, 9, 1, 2, 0);  // a numbered style stores its arguments unchanged
  EXPECT_EQ(w.st.w_Mjs.value, 7);
  EXPECT_EQ(w.st.w_MjsFree.w, 8);
  EXPECT_EQ(w.st.w_MjsFree.h, 9);
  EXPECT_EQ(w.st.w_MjsFree.c, 2);
}

TEST(StoreAttributes, FontFallsBackToTheHostsFont) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  jg.CurFont = u"<Host>";
  jg.A_Font(u"<Mine>");
  EXPECT_EQ(w.st.w_Font.value, u"<Mine>");
  jg.A_Font(u"<>");
  EXPECT_EQ(w.st.w_Font.value, u"<Host>");
  // Puts a font of its own back first. Without this the host font left by the previous fallback
  // would make the check of the empty name pass whatever that call did.
  jg.A_Font(u"<Mine>");
  jg.A_Font(u"");
  EXPECT_EQ(w.st.w_Font.value, u"<Host>");
}

TEST(StoreAttributes, LeaveTheMustEmitFlagsAndTheOutputAlone) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  // All ten flags are cleared by hand first, so that one set by any of the calls below shows up as
  // true.
  w.st.w_LGrp.force = w.st.w_Lay.force = w.st.w_Col.force = w.st.w_Ltp.force = w.st.w_Wid.force =
      false;
  w.st.w_Mjs.force = w.st.w_Mbs.force = w.st.w_Font.force = w.st.w_PtCol.force =
      w.st.w_SlCol.force = false;
  jg.A_LGrp(1);
  jg.A_Lay(2);
  jg.A_Col(3, 0);
  jg.A_Ltp(4, 0);
  jg.A_Wid(5);
  jg.A_Mjs(0, 1, 1, 1, 1, 0);
  jg.A_Mbs(3);
  jg.A_Font(u"<F>");
  jg.A_PCol(5, 0);
  jg.A_SCol(6);
  jg.A_SColRGB(1, 2, 3);
  jg.A_Attr(1);
  for (bool flag : {w.st.w_LGrp.force, w.st.w_Lay.force, w.st.w_Col.force, w.st.w_Ltp.force,
                    w.st.w_Wid.force, w.st.w_Mjs.force, w.st.w_Mbs.force, w.st.w_Font.force,
                    w.st.w_PtCol.force, w.st.w_SlCol.force}) {
    EXPECT_FALSE(flag);
  }
  // Setting attributes must neither write an output line nor append an entity; both counts stay at
  // zero.
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_EQ(jg.EntN, 0);
}

// ---- Appending entities ------------------------------------------------------------------------

TEST(StoreEntities, LineIsStampedWithTheStateAndRejectedWhenItsEndsCoincide) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  // Set directly through the test access, since none of the attribute calls in this test sets it;
  // the appended line has to pick it up all the same.
  w.st.w_IPNo = 9;
  jg.A_LGrp(2);
  jg.A_Lay(3);
  jg.A_Col(4, 0);
  jg.A_Ltp(5, 0);
  jg.A_Wid(6);
  jg.A_Attr(4);

  // Both ends differ by only 1e-11 in x and in y, which is below the tolerance of 1e-10, so the
  // line is dropped and neither the overall count nor the line count moves.
  jg.A_Line(1, 1, 1 + 1e-11, 1 - 1e-11);
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.EntLineN, 0);

  jg.A_Line(1, 2, 1.001, 2);
  jg.A_Line(0, 0, 0, 1e-10);  // exactly the tolerance apart: two points
  ASSERT_EQ(jg.EntN, 2);
  ASSERT_EQ(jg.EntLineN, 2);
  EXPECT_EQ(jg.EntNo[0].yn, kKindLine);
  // EntNo lists the entities in order of appending: yn gives the kind and no the index within that
  // kind's own table.
  EXPECT_EQ(jg.EntNo[1].no, 1);
  const TJwwEntLine& l = jg.EntLine[0];
  EXPECT_EQ(l.att.IPNo, 9);
  EXPECT_EQ(l.att.LGrp, 2);
  EXPECT_EQ(l.att.Lay, 3);
  EXPECT_EQ(l.att.Col, 4);
  EXPECT_EQ(l.att.Ltp, 5);
  EXPECT_EQ(l.att.Wid, 6);
  EXPECT_EQ(jg.EntLine[1].att.Attr, 4);  // A_ appends do not clear the z bits
  EXPECT_EQ(l.CrvNo, 0);
  EXPECT_EQ(l.x1, 1);
  EXPECT_EQ(l.y1, 2);
  EXPECT_EQ(l.x2, 1.001);
  EXPECT_EQ(l.y2, 2);
}

TEST(StoreEntities, TablesGrowInBlocksOfAThousand) {
  TJGdata jg;
  for (int i = 0; i < 1000; ++i) jg.A_Circle(i, 0, 1);
  // EntCircN counts the records in use, while the vector's size is the room already made. After
  // 1001 circles the size is 2000, so code that walks the table must stop at the count. EntNo
  // grows at the same points here because every entity is a circle.
  EXPECT_EQ(jg.EntCircN, 1000);
  EXPECT_EQ(jg.EntCirc.size(), 1000u);
  EXPECT_EQ(jg.EntNo.size(), 1000u);
  jg.A_Circle(1000, 0, 1);
  EXPECT_EQ(jg.EntCirc.size(), 2000u);
  EXPECT_EQ(jg.EntNo.size(), 2000u);
  EXPECT_EQ(jg.EntCirc[1000].cx, 1000);
  EXPECT_EQ(jg.EntNo[1000].yn, kKindCircle);
  EXPECT_EQ(jg.EntNo[1000].no, 1000);
}

TEST(StoreEntities, PointsAndMarkersCarryThePointColourAndSubstitutes) {
  TJGdata jg;
  jg.A_Col(3, 0);
  jg.A_PCol(8, 0);
  jg.A_Ten(1.5, -2);
  jg.A_Mark(1, 2, 0, 45, kLastPointMarkerCode + 1);  // the first code beyond the table
  // A scale of 1e-10 counts as zero and is replaced by 1.0, and code -8 is replaced by -3. The
  // next call shows that a negative scale is no error: -2 is kept, as is code -7.
  jg.A_Mark(1, 2, 1e-10, 0, -8);
  jg.A_Mark(1, 2, -2, 0, -7);
  ASSERT_EQ(jg.EntPntN, 1);
  ASSERT_EQ(jg.EntMarkN, 3);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 8);
  EXPECT_EQ(jg.EntPnt[0].px, 1.5);
  EXPECT_EQ(jg.EntMark[0].att.Col, 8);
  EXPECT_EQ(jg.EntMark[0].cod, -3);
  EXPECT_EQ(jg.EntMark[0].bai, 1.0);
  EXPECT_EQ(jg.EntMark[0].ang, 45);
  EXPECT_EQ(jg.EntMark[1].cod, -3);
  EXPECT_EQ(jg.EntMark[1].bai, 1.0);
  EXPECT_EQ(jg.EntMark[2].cod, -7);
  EXPECT_EQ(jg.EntMark[2].bai, -2);
  for (const PointMarkerKind& marker : kPointMarkers) {  // every code of the table is kept
    jg.A_Mark(1, 2, 1, 0, marker.code);
    EXPECT_EQ(jg.EntMark[jg.EntMarkN - 1].cod, marker.code);
  }
}

TEST(StoreEntities, CirclesAndArcsNeedARadius) {
  TJGdata jg;
  // A radius of exactly 1e-10 is already too small, whereas two line ends exactly that far apart
  // still count as two points. A negative radius is refused and not turned positive.
  jg.A_Circle(0, 0, 1e-10);
  jg.A_Circle(0, 0, -5);
  jg.A_Arc(0, 0, 0, 0, 90, 1, 0);
  EXPECT_EQ(jg.EntN, 0);
  jg.A_Arc(1, 2, 3, 30, 60, 0, 15);  // a zero flattening becomes a circular arc
  jg.A_Arc(1, 2, 3, 30, 60, -0.5, 15);
  ASSERT_EQ(jg.EntArcN, 2);
  const TJwwEntArc& a = jg.EntArc[0];
  EXPECT_EQ(a.cr, 3);
  EXPECT_EQ(a.sa, 30);
  EXPECT_EQ(a.ea, 60);
  EXPECT_EQ(a.he, 1.0);
  EXPECT_EQ(a.ka, 15);
  EXPECT_EQ(jg.EntArc[1].he, -0.5);
}

TEST(StoreEntities, TextTakesItsStyleAndKeepsItsBlanks) {
  TJGdata jg;
  jg.Mojisyu[3] = TJwwMojisyu{4, 5, 0.5, 7};
  jg.A_Col(2, 0);
  // Style 3 takes its sizes and colour from Mojisyu[3]. The ones passed here would show up in the
  // stored text if they were used by mistake.
  jg.A_Mjs(3, 1, 1, 1, 1, 0);
  jg.A_Mbs(6);
  jg.A_Font(u"<F>");

  // Text made only of blanks is refused, and the ideographic space U+3000 counts as a blank. The
  // third call has a real text but a direction of practically zero length, which is refused too.
  jg.A_Text(0, 0, 0, 1, 0, u"   ");
  jg.A_Text(0, 0, 0, 1, 0, u"\u3000\u3000");
  jg.A_Text(0, 0, 0, 1e-10, -1e-10, u"A");
  EXPECT_EQ(jg.EntN, 0);

  // Blanks around other characters stay in the text. The number 12 is not accepted and becomes 0,
  // while the 9 given further down is kept.
  jg.A_Text(12, 1, 2, 3, 4, u" A ");
  ASSERT_EQ(jg.EntTextN, 1);
  const TJwwEntText& t = jg.EntText[0];
  EXPECT_EQ(t.no, 0);
  EXPECT_EQ(t.st, u" A ");
  EXPECT_EQ(t.cn, 3);
  EXPECT_EQ(t.cc, 6);
  EXPECT_EQ(t.mw, 4);
  EXPECT_EQ(t.mh, 5);
  EXPECT_EQ(t.md, 0.5);
  EXPECT_EQ(t.att.Col, 7);  // the style's colour, not the line colour
  EXPECT_EQ(t.fo, u"<F>");
  EXPECT_EQ(t.x2, 3);

  // A free size brings its stored sizes and colour.
  jg.A_Mjs(0, 2.5, 3.5, 0.25, 9, 0);
  jg.A_Text(9, 1, 2, 0, 1, u"B");
  const TJwwEntText& f = jg.EntText[1];
  EXPECT_EQ(f.no, 9);
  EXPECT_EQ(f.cn, 0);
  EXPECT_EQ(f.mw, 2.5);
  EXPECT_EQ(f.mh, 3.5);
  EXPECT_EQ(f.md, 0.25);
  EXPECT_EQ(f.att.Col, 9);
}

TEST(StoreEntities, DimensionWithABlankTextIsGivenItsMeasuredLength) {
  struct Case {
    double x2, y2;
    std::u16string m, stored;
  };
  // The length is rounded to steps of 1e-10: (5, 5) measures 7.07106781186..., stored as
  // 7.0710678119. Only a text that is wholly blank is replaced, so " 12 " keeps its blanks.
  const Case cases[] = {{10, 0, u"", u"10"},
                        {5, 5, u"  ", u"7.0710678119"},
                        {5, 5, u"\u3000", u"7.0710678119"},
                        {5, 5, u" 12 ", u" 12 "},
                        // 4622.5 steps of 1e-10, exactly, in extended precision: a half rounds up.
                        {4.6225e-07, 0, u"", u"4.623E-7"}};
  for (const Case& c : cases) {
    TJGdata jg;
    jg.A_Dim(0, 0, c.x2, c.y2, 0, 1, 10, 0, c.m);
    ASSERT_EQ(jg.EntDimN, 1);
    EXPECT_EQ(jg.EntDim[0].txt.st, c.stored);
  }
}

// The store rounds the blank value in extended precision, the output in double precision, and
// both keep doing so: 1.5e-10 is 1.4999... steps in extended precision but 1.5 in double.
TEST(StoreEntities, DimensionValueIsRoundedInExtendedPrecisionUnlikeTheOutputs) {
  TJGdata jg;
  // The length is just above the tolerance of 1e-10, so the dimension is accepted, yet it is small
  // enough that the rounding decides between one step and two.
  jg.A_Dim(0, 0, 0, 1.5e-10, 0, 0, 1, 0, u"");
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntDim[0].txt.st, u"1E-10");
  jg.S_Dim(0, 0, 0, 1.5e-10, 0, 0, 1, 0, u"");
  ASSERT_EQ(jg.t_MemN, 3);
  EXPECT_EQ(jg.t_Mem[2], u"cs 0 0 1 0 \"2E-10");
}

TEST(StoreEntities, DimensionSplitsItsAttributesBetweenLineAndText) {
  TJGdata jg;
  jg.Mojisyu[3] = TJwwMojisyu{4, 5, 0.5, 7};
  jg.A_Col(2, 0);
  jg.A_LGrp(5);
  jg.A_Mjs(3, 1, 1, 1, 1, 0);
  // Two separate reasons for refusal: the first call has a good text direction but ends only 1e-11
  // apart, the second has a good line but the direction (0, 0).
  jg.A_Dim(0, 0, 0, 1e-11, 0, 0, 1, 0, u"x");  // line too short
  jg.A_Dim(0, 0, 10, 0, 0, 0, 0, 0, u"x");     // no text direction
  EXPECT_EQ(jg.EntN, 0);

  jg.A_Dim(1, 2, 3, 4, 5, 6, 7, 8, u"v");
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntNo[0].yn, kKindDim);
  const TJwwEntDim& d = jg.EntDim[0];
  // The dimension and its line take the current line colour 2, its text the colour 7 of style 3.
  // The layer group is shared by line and text.
  EXPECT_EQ(d.att.Col, 2);
  EXPECT_EQ(d.lin.att.Col, 2);
  EXPECT_EQ(d.lin.att.LGrp, 5);
  EXPECT_EQ(d.txt.att.LGrp, 5);
  EXPECT_EQ(d.txt.att.Col, 7);
  // A_Dim has no argument for the text number; the text is stored with 2.
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.cn, 3);
  EXPECT_EQ(d.txt.mw, 4);
  EXPECT_EQ(d.txt.mh, 5);
  EXPECT_EQ(d.txt.md, 0.5);
  EXPECT_EQ(d.lin.CrvNo, 0);
  EXPECT_EQ(d.lin.x1, 1);
  EXPECT_EQ(d.lin.y2, 4);
  EXPECT_EQ(d.txt.x1, 5);
  EXPECT_EQ(d.txt.y2, 8);
}

TEST(StoreEntities, QuadrilateralCollapsesToTheTriangleThatRemains) {
  struct Case {
    double p[8];
    int32_t kind;  // 0: nothing stored
    double stored[8];
  };
  // Equal neighbours leave three corners, stored as a triangle in their original order. Equal
  // opposite corners (1 = 3 or 2 = 4) would leave a shape folded onto itself, so nothing is
  // stored. With two equal pairs, the triangle left over has coinciding corners itself and is
  // turned down by the triangle's own test.
  const Case cases[] = {
      {{0, 0, 0, 0, 10, 0, 10, 10}, kKindSolid3, {0, 0, 10, 0, 10, 10}},    // 1 = 2
      {{0, 0, 10, 0, 0, 0, 0, 10}, 0, {}},                                  // 1 = 3
      {{0, 0, 10, 0, 10, 10, 0, 0}, kKindSolid3, {0, 0, 10, 0, 10, 10}},    // 1 = 4
      {{0, 0, 10, 0, 10, 0, 0, 10}, kKindSolid3, {0, 0, 10, 0, 0, 10}},     // 2 = 3
      {{0, 0, 10, 0, 5, 5, 10, 0}, 0, {}},                                  // 2 = 4
      {{0, 0, 10, 0, 10, 10, 10, 10}, kKindSolid3, {0, 0, 10, 0, 10, 10}},  // 3 = 4
      {{0, 0, 0, 0, 10, 10, 10, 10}, 0, {}},  // 1 = 2 and 3 = 4: the triangle is refused
      {{0, 0, 10, 0, 10, 10, 0, 10}, kKindSolid4, {0, 0, 10, 0, 10, 10, 0, 10}},
  };
  for (const Case& c : cases) {
    TJGdata jg;
    // A colour other than 0, so that the check below proves a collapsed quadrilateral hands the
    // solid colour on to its triangle.
    jg.A_SCol(255);
    jg.A_Solid4(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", p2 " << c.p[2] << " " << c.p[3]);
    if (c.kind == 0) {
      EXPECT_EQ(jg.EntN, 0);
    } else if (c.kind == kKindSolid3) {
      ASSERT_EQ(jg.EntSld3N, 1);
      EXPECT_EQ(jg.EntSld4N, 0);
      EXPECT_EQ(jg.EntNo[0].yn, kKindSolid3);
      const TJwwEntSld3& s = jg.EntSld3[0];
      EXPECT_EQ(s.Color, 255);
      const double got[6] = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
      for (int i = 0; i < 6; ++i) EXPECT_EQ(got[i], c.stored[i]) << "coordinate " << i;
    } else {
      ASSERT_EQ(jg.EntSld4N, 1);
      const TJwwEntSld4& s = jg.EntSld4[0];
      const double got[8] = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
      for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], c.stored[i]) << "coordinate " << i;
    }
  }
}

TEST(StoreEntities, SolidsAcceptOnlyTheirCodesAndRings) {
  TJGdata jg;
  jg.A_Solid2(1, 1, 1, 1);
  // The third corner lies 1e-11 from the first, so two corners coincide and no triangle remains.
  jg.A_Solid3(0, 0, 1, 0, 1e-11, 0);
  EXPECT_EQ(jg.EntN, 0);

  struct Case {
    const char* what;
    void (*append)(TJGdata&);
    // Pointer to the counter of the kind under test, so one loop can check tables of different
    // types. EntN is compared as well, because a refused solid must not leave an entry in the
    // common list either.
    int32_t TJGdata::*count;
    bool stored;
  };
  // The last argument is a code for sc and se but an inner radius for so and sg. The codes differ
  // by kind: 5 is accepted for sc and refused for se. An inner radius has to lie strictly between
  // 0 and the outer one, so with radius 5 the value 4.9 passes while 5 and 0 fail.
  const Case cases[] = {
      {"sc 5", [](TJGdata& j) { j.A_SolidC(0, 0, 10, 1, 0, 0, 90, 5); }, &TJGdata::EntSldCN, true},
      {"sc -1", [](TJGdata& j) { j.A_SolidC(0, 0, 10, 1, 0, 0, 90, -1); }, &TJGdata::EntSldCN,
       true},
      {"sc -2", [](TJGdata& j) { j.A_SolidC(0, 0, 10, 1, 0, 0, 90, -2); }, &TJGdata::EntSldCN,
       false},
      {"sc h 0", [](TJGdata& j) { j.A_SolidC(0, 0, 10, 0, 0, 0, 90, 0); }, &TJGdata::EntSldCN,
       false},
      {"se 100", [](TJGdata& j) { j.A_SolidD(0, 0, 10, 1, 0, 0, 90, 100); }, &TJGdata::EntSldEN,
       true},
      {"se 5", [](TJGdata& j) { j.A_SolidD(0, 0, 10, 1, 0, 0, 90, 5); }, &TJGdata::EntSldEN, false},
      {"se r 0", [](TJGdata& j) { j.A_SolidD(0, 0, 0, 1, 0, 0, 90, 0); }, &TJGdata::EntSldEN,
       false},
      {"so ri 5", [](TJGdata& j) { j.A_SolidO(0, 0, 5, 1, 0, 0, 90, 5); }, &TJGdata::EntSldON,
       false},
      {"so ri 4.9", [](TJGdata& j) { j.A_SolidO(0, 0, 5, 1, 0, 0, 90, 4.9); }, &TJGdata::EntSldON,
       true},
      {"so ri 0", [](TJGdata& j) { j.A_SolidO(0, 0, 5, 1, 0, 0, 90, 0); }, &TJGdata::EntSldON,
       false},
      {"sg ri 4.9", [](TJGdata& j) { j.A_SolidG(0, 0, 5, 1, 0, 0, 90, 4.9); }, &TJGdata::EntSldGN,
       true},
      {"sg h 0", [](TJGdata& j) { j.A_SolidG(0, 0, 5, 0, 0, 0, 90, 4.9); }, &TJGdata::EntSldGN,
       false},
  };
  for (const Case& c : cases) {
    TJGdata fresh;
    c.append(fresh);
    EXPECT_EQ(fresh.*(c.count), c.stored ? 1 : 0) << c.what;
    EXPECT_EQ(fresh.EntN, c.stored ? 1 : 0) << c.what;
  }
}

TEST(StoreEntities, SolidsStoreTheSolidColourAndTheirKind) {
  TJGdata jg;
  jg.A_SColRGB(1, 2, 3);
  jg.A_Solid2(0, 0, 1, 1);
  jg.A_SolidC(1, 2, 3, 4, 5, 6, 7, 100);
  // A_SolidD stores its record in EntSldE with kind kKindSolidE; the letters of the call and of
  // the table differ.
  jg.A_SolidD(1, 2, 3, 4, 5, 6, 7, 0);
  jg.A_SolidO(1, 2, 3, 4, 5, 6, 7, 2);
  jg.A_SolidG(1, 2, 3, 4, 5, 6, 7, 2);
  // The first component sits in the lowest byte: 1 + 512 + 196608 = 197121.
  const int32_t rgb = 1 + 2 * 256 + 3 * 65536;
  ASSERT_EQ(jg.EntN, 5);
  const int32_t kinds[] = {kKindSolid2, kKindSolidC, kKindSolidE, kKindSolidO, kKindSolidG};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(jg.EntNo[i].yn, kinds[i]);
  EXPECT_EQ(jg.EntSld2[0].Color, rgb);
  const TJwwEntSldC& c = jg.EntSldC[0];
  EXPECT_EQ(c.Color, rgb);
  EXPECT_EQ(c.cx, 1);
  EXPECT_EQ(c.cr, 3);
  EXPECT_EQ(c.he, 4);
  EXPECT_EQ(c.ka, 5);
  EXPECT_EQ(c.sa, 6);
  EXPECT_EQ(c.da, 7);
  EXPECT_EQ(c.fl, 100);
  EXPECT_EQ(jg.EntSldE[0].Color, rgb);
  EXPECT_EQ(jg.EntSldO[0].ri, 2);
  EXPECT_EQ(jg.EntSldG[0].Color, rgb);
}

// ---- Explicit attributes -----------------------------------------------------------------------

TEST(StoreExplicitAttributes, ReplaceEveryFieldIncludingPointAndStyleColours) {
  TJGdata jg;
  // A point colour and a style colour are set beforehand because points, markers and texts would
  // normally take them. The explicit attributes must replace even these.
  jg.A_PCol(8, 0);
  jg.A_Mjs(3, 1, 1, 1, 1, 0);
  jg.A_Ten(kExplicit, 1, 2);
  jg.A_Mark(kExplicit, 1, 2, 1, 0, 1);
  jg.A_Text(kExplicit, 0, 0, 0, 1, 0, u"T");
  jg.A_Arc(kExplicit, 0, 0, 1, 0, 90, 1, 0);
  jg.A_SolidO(kExplicit, 0, 0, 5, 1, 0, 0, 90, 4);
  ASSERT_EQ(jg.EntN, 5);
  EXPECT_EQ(jg.EntPnt[0].att, kExplicit);
  EXPECT_EQ(jg.EntMark[0].att, kExplicit);
  EXPECT_EQ(jg.EntText[0].att, kExplicit);  // the style colour is not restored
  EXPECT_EQ(jg.EntArc[0].att, kExplicit);
  EXPECT_EQ(jg.EntSldO[0].att, kExplicit);
}

TEST(StoreExplicitAttributes, DimensionTextKeepsItsNumberedStyleColour) {
  TJGdata jg;
  // The text of a dimension is the exception to full replacement: with a numbered style its colour
  // still comes from the style table, here 7, while all its other fields follow the explicit
  // attributes.
  jg.Mojisyu[3].c = 7;
  jg.A_Mjs(3, 1, 1, 1, 1, 0);
  jg.A_Dim(kExplicit, 0, 0, 10, 0, 0, 1, 1, 0, u"");
  // Style 0 has no table entry to fall back on, and its own colour 9 gives way to the explicit
  // one.
  jg.A_Mjs(0, 2, 2, 0, 9, 0);
  jg.A_Dim(kExplicit, 0, 0, 10, 0, 0, 1, 1, 0, u"");
  ASSERT_EQ(jg.EntDimN, 2);
  const TJwwEntDim& numbered = jg.EntDim[0];
  EXPECT_EQ(numbered.att, kExplicit);
  EXPECT_EQ(numbered.lin.att, kExplicit);
  TJwwEntAttr styled = kExplicit;
  styled.Col = 7;
  EXPECT_EQ(numbered.txt.att, styled);
  EXPECT_EQ(jg.EntDim[1].txt.att, kExplicit);  // a free size takes `at`'s colour
}

TEST(StoreExplicitAttributes, RejectedAppendLeavesThePreviousRecordAlone) {
  TJGdata jg;
  jg.A_Col(3, 0);
  jg.A_Circle(0, 0, 1);
  // A radius of 0 is refused. Writing the attributes to the last circle without checking that one
  // was added would overwrite the colour 3 of the circle before. The refused line below meets a
  // table that holds no line at all.
  jg.A_Circle(kExplicit, 0, 0, 0);
  jg.A_Line(kExplicit, 0, 0, 0, 0);
  ASSERT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntCirc[0].att.Col, 3);
}

TEST(StoreExplicitAttributes, CollapsedQuadrilateralKeepsTheCurrentAttributes) {
  TJGdata jg;
  jg.A_Col(3, 0);
  // Corners 1 and 2 coincide, so a triangle is stored, and it carries the current colour 3 because
  // the explicit attributes do not reach it. The second call has four separate corners and does
  // receive them.
  jg.A_Solid4(kExplicit, 0, 0, 0, 0, 10, 0, 10, 10);
  jg.A_Solid4(kExplicit, 0, 0, 10, 0, 10, 10, 0, 10);
  ASSERT_EQ(jg.EntSld3N, 1);
  ASSERT_EQ(jg.EntSld4N, 1);
  EXPECT_EQ(jg.EntSld3[0].att.Col, 3);
  EXPECT_EQ(jg.EntSld4[0].att, kExplicit);
}

TEST(StoreExplicitAttributes, RecordFromTheGrowingTableItself) {
  // The 1001st append moves the table; the attributes given from its last record must survive.
  TJGdata jg;
  // Fills the first block exactly, so the next append has to enlarge the table. Attributes still
  // referred to inside the old storage would then be read after it was released, so they have to
  // be copied before the growth.
  for (int i = 0; i < 1000; ++i) jg.A_Line(0, 0, 1, 0);
  jg.EntLine[999].att = kExplicit;
  jg.A_Line(jg.EntLine[999].att, 0, 0, 2, 0);
  ASSERT_EQ(jg.EntLineN, 1001);
  EXPECT_EQ(jg.EntLine[1000].att, kExplicit);
  EXPECT_EQ(jg.EntLine[1000].x2, 2);
}

}  // namespace
