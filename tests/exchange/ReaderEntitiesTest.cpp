// The reader's entity lines: each kind, its attributes, polylines, dimensions and solid collapse.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLines.h"
#include "exchange/TestAccess.h"

namespace {

// One entry of the arrival list: the kind's number and the entity's index within that kind's own
// table, counted from 0.
struct Order {
  int32_t yn, no;
  bool operator==(const Order&) const = default;
};

// Stops at EntN because EntNo is allocated in blocks and its size runs ahead of the entries in
// use.
std::vector<Order> OrderOf(const TJGdata& jg) {
  std::vector<Order> out;
  for (int32_t i = 0; i < jg.EntN; ++i) out.push_back({jg.EntNo[i].yn, jg.EntNo[i].no});
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Order.
// Without it a failed comparison would print the entries as raw bytes.
void PrintTo(const Order& o, std::ostream* os) {
  *os << "(" << o.yn << "," << o.no << ")";
}

// The field count, key included, picks the entity: four fields make a circle and eight an arc. The
// last two lines have five and six fields and must add nothing.
TEST(ReaderEntities, CircleAndArc) {
  TJGdata jg;
  ReadLines(jg, {u"ci 10 20 5", u"ci 0 0 5 0 90 1 0", u"ci 0 0 5 ", u"ci 1 2 3 4 5"});
  ASSERT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntCirc[0].cx, 10.0);
  EXPECT_EQ(jg.EntCirc[0].cy, 20.0);
  EXPECT_EQ(jg.EntCirc[0].cr, 5.0);
  ASSERT_EQ(jg.EntArcN, 1);
  const TJwwEntArc& arc = jg.EntArc[0];
  EXPECT_EQ(arc.cr, 5.0);
  EXPECT_EQ(arc.sa, 0.0);
  EXPECT_EQ(arc.ea, 90.0);
  EXPECT_EQ(arc.he, 1.0);
  EXPECT_EQ(arc.ka, 0.0);
  // The trailing blank makes five fields, and five to seven fields are no circle.
  EXPECT_EQ(OrderOf(jg), (std::vector<Order>{{kKindCircle, 0}, {kKindArc, 0}}));
}

// Layer group, layer, colour, line type and width stay in force until changed, while "hhp" and "z"
// values serve one entity and then return to 0. The number after "z" is stored as a bit: z1, z2
// and z3 give 1, 2 and 4 in these tests.
TEST(ReaderEntities, EntitiesCarryTheAttributeStateAndUseUpTheOneEntityValues) {
  TJGdata jg;
  ReadLines(jg, {u"lg2", u"ly5", u"lc3", u"lt4", u"lw6", u"hhp3", u"z2", u"ci 0 0 1", u"ci 0 0 2"});
  ASSERT_EQ(jg.EntCircN, 2);
  const TJwwEntAttr& first = jg.EntCirc[0].att;
  EXPECT_EQ(first.IPNo, 3);
  EXPECT_EQ(first.Attr, 2);
  EXPECT_EQ(first.LGrp, 2);
  EXPECT_EQ(first.Lay, 5);
  EXPECT_EQ(first.Col, 3);
  EXPECT_EQ(first.Ltp, 4);
  EXPECT_EQ(first.Wid, 6);
  const TJwwEntAttr& second = jg.EntCirc[1].att;
  EXPECT_EQ(second.IPNo, 0);
  EXPECT_EQ(second.Attr, 0);
  EXPECT_EQ(second.Col, 3);
}

// The "hcw", "hch", "hcd" and "hcc" lines give one value for each of ten styles, and "cn2" picks
// the second of each: width 2.5, height 3.5, spacing 0.25, colour 7. "cn0" carries its own values
// instead, so "cn0 4 4 1 6" gives 4, 4, 1 and colour 6.
TEST(ReaderEntities, TextsTakeTheirStyleSizeAndColour) {
  TJGdata jg;
  ReadLines(jg, {u"hcw 1 2.5 3 4 5 6 7 8 9 10", u"hch 1 3.5 3 4 5 6 7 8 9 10",
                 u"hcd 0 0.25 0 0 0 0 0 0 0 0", u"hcc 1 7 1 1 1 1 1 1 1 1", u"lc3", u"cc4", u"cn2",
                 u"ch 1 2 1 0 \"AB", u"cn0 4 4 1 6", u"cv 5 6 0 1 \"two words", u"cn\"$Mincho",
                 u"c2 0 0 1 0 x y"});
  ASSERT_EQ(jg.EntTextN, 3);
  const TJwwEntText& styled = jg.EntText[0];
  EXPECT_EQ(styled.no, 0);
  EXPECT_EQ(styled.att.Col, 7);  // the style's colour, not the line colour 3
  EXPECT_EQ(styled.cn, 2);
  EXPECT_EQ(styled.cc, 4);
  EXPECT_EQ(styled.mw, 2.5);
  EXPECT_EQ(styled.mh, 3.5);
  EXPECT_EQ(styled.md, 0.25);
  EXPECT_EQ(styled.x1, 1.0);
  EXPECT_EQ(styled.y1, 2.0);
  EXPECT_EQ(styled.x2, 1.0);
  EXPECT_EQ(styled.y2, 0.0);
  EXPECT_EQ(styled.st, u"AB");
  // No font line has been read yet at this text, so it carries the name the reader starts with.
  // The later "$Mincho" line affects only texts after it.
  EXPECT_EQ(styled.fo, u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>");

  const TJwwEntText& free = jg.EntText[1];
  EXPECT_EQ(free.no, 1);
  EXPECT_EQ(free.cn, 0);
  EXPECT_EQ(free.mw, 4.0);
  EXPECT_EQ(free.mh, 4.0);
  EXPECT_EQ(free.md, 1.0);
  EXPECT_EQ(free.att.Col, 6);
  EXPECT_EQ(free.st, u"two words");

  const TJwwEntText& unquoted = jg.EntText[2];
  EXPECT_EQ(unquoted.no, 9);
  EXPECT_EQ(unquoted.st, u"x");  // without the quote the text ends at its first blank
  EXPECT_EQ(unquoted.fo, u"Mincho");
}

// A text's number is the position of its key in this list, from "ch" = 0 to "c2" = 9. "cx" and
// "CH" must add nothing, which also shows that keys are case-sensitive. The calls add to one
// drawing, so the text at index no must hold number no.
TEST(ReaderEntities, AllTextKeysAndTheirNumbers) {
  TJGdata jg;
  for (std::u16string_view key :
       {u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2", u"cx", u"CH"}) {
    ReadLines(jg, {std::u16string(key) + u" 0 0 1 0 t"});
  }
  ASSERT_EQ(jg.EntTextN, 10);
  for (int32_t no = 0; no < 10; ++no) EXPECT_EQ(jg.EntText[no].no, no);
  ReadLines(jg, {u"ch 0 0 1 0"});  // five fields: no text
  EXPECT_EQ(jg.EntTextN, 10);
}

// "pl" opens a polyline with the next curve number, and "#" or an entity of another kind closes
// it. An attribute line such as "z1" in between does not. Segments outside a polyline carry 0.
TEST(ReaderEntities, PolylineSegmentsShareTheirCurveNumber) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"pl", u"0 0 10 0", u"z1", u"10 0 10 10", u"#", u"0 0 5 5", u"pl", u"1 1 2 2",
                 u"ci 0 0 1", u"3 3 4 4"});
  ASSERT_EQ(jg.EntLineN, 5);
  EXPECT_EQ(jg.EntLine[0].CrvNo, 1);
  EXPECT_EQ(jg.EntLine[1].CrvNo, 1);
  EXPECT_EQ(jg.EntLine[1].att.Attr, 1);
  EXPECT_EQ(jg.EntLine[2].CrvNo, 0);
  EXPECT_EQ(jg.EntLine[3].CrvNo, 2);
  EXPECT_EQ(jg.EntLine[4].CrvNo, 0);  // the circle ended the polyline
  EXPECT_EQ(jg.EntLine[2].x2, 5.0);
  // The counter keeps the last number given out after the polyline has closed, so that the next
  // "pl" gets a new one.
  EXPECT_EQ(w.st.w_CrvNo, 2);
}

// Neither "pt" nor "sl" has a form with four fields, so such lines fall through to the segment
// rule. The key is then read as the first number and gives 0: "xx 1 2 3" runs from (0,1) to (2,3).
TEST(ReaderEntities, FourFieldLinesOfOtherKeysAreSegments) {
  TJGdata jg;
  ReadLines(jg, {u"xx 1 2 3", u"pt 1 2 3", u"sl 1 2 3"});
  ASSERT_EQ(jg.EntLineN, 3);
  EXPECT_EQ(jg.EntLine[0].x1, 0.0);
  EXPECT_EQ(jg.EntLine[0].y1, 1.0);
  EXPECT_EQ(jg.EntLine[0].x2, 2.0);
  EXPECT_EQ(jg.EntLine[0].y2, 3.0);
  EXPECT_EQ(jg.EntN, 3);
}

// After "msg" a segment is held instead of stored, and a later one replaces it, so "0 0 100 0"
// wins over "5 5 6 6". The "cs" text then completes the dimension with the attributes in force at
// that moment. "lc5", "hhp2" and "z3" come after the held line and so must not show up in it.
TEST(ReaderEntities, DimensionFromMsgItsLineAndItsCsText) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  ReadLines(jg, {u"lc2", u"lt3", u"msg", u"5 5 6 6", u"lc4", u"0 0 100 0", u"lc5", u"hhp2", u"z3",
                 u"cs 50 1 1 0 \"100.5"});
  EXPECT_EQ(jg.EntLineN, 0);
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(OrderOf(jg), (std::vector<Order>{{kKindDim, 0}}));
  const TJwwEntDim& d = jg.EntDim[0];
  EXPECT_EQ(d.att.Col, 5);
  EXPECT_EQ(d.att.IPNo, 2);
  EXPECT_EQ(d.att.Attr, 4);
  EXPECT_EQ(d.lin.att.Col, 4);  // the held line keeps the attributes it was read with
  EXPECT_EQ(d.lin.att.Ltp, 3);
  EXPECT_EQ(d.lin.att.Attr, 0);
  EXPECT_EQ(d.lin.x1, 0.0);
  EXPECT_EQ(d.lin.x2, 100.0);
  EXPECT_EQ(d.lin.y2, 0.0);
  EXPECT_EQ(d.txt.no, 2);
  EXPECT_EQ(d.txt.att.Col, 2);  // the style colour of text style 1
  EXPECT_EQ(d.txt.att.IPNo, 2);
  EXPECT_EQ(d.txt.cn, 1);
  EXPECT_EQ(d.txt.mw, 3.0);
  EXPECT_EQ(d.txt.x1, 50.0);
  EXPECT_EQ(d.txt.st, u"100.5");
  // Completing the dimension leaves dimension mode and uses up the one-entity values, so a
  // following segment is an ordinary line again.
  EXPECT_FALSE(w.st.w_DimFl);
  EXPECT_EQ(w.st.w_IPNo, 0);
  EXPECT_EQ(w.st.w_Attr, 0);
}

// "msg" does not clear the held line. In a new drawing that is a preset line with x2 = 1, colour 1
// and line type 1.
TEST(ReaderEntities, DimensionWithoutALineTakesTheHeldOne) {
  TJGdata jg;
  ReadLines(jg, {u"msg", u"cs 0 0 1 0 \"1"});
  ASSERT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntDim[0].lin.x2, 1.0);
  EXPECT_EQ(jg.EntDim[0].lin.att.Col, 1);
  EXPECT_EQ(jg.EntDim[0].lin.att.Ltp, 1);

  ReadLines(jg, {u"msg", u"2 2 8 8", u"cs 0 0 1 0 \"2", u"msg", u"cs 0 0 1 0 \"3"});
  ASSERT_EQ(jg.EntDimN, 3);
  EXPECT_EQ(jg.EntDim[2].lin.x2, 8.0);  // the line held from the previous dimension
}

// The "ch" text cancels the pending dimension, so the "cs" after it is stored as a plain text with
// number 2. The held segment "0 0 1 1" is not stored either; the one line counted is "2 2 3 3".
TEST(ReaderEntities, OtherTextEndsADimension) {
  TJGdata jg;
  ReadLines(jg, {u"msg", u"0 0 1 1", u"ch 0 0 1 0 a", u"cs 0 0 1 0 b", u"2 2 3 3"});
  EXPECT_EQ(jg.EntDimN, 0);
  EXPECT_EQ(jg.EntTextN, 2);
  EXPECT_EQ(jg.EntText[1].no, 2);
  EXPECT_EQ(jg.EntLineN, 1);
}

// Points ignore the line colour: "lc3" leaves the first at the initial point colour 1, and "pn4"
// colours the marker. Three fields make a point and six a marker, while "pt 1" and the five-field
// line are ignored.
TEST(ReaderEntities, PointsAndMarkersTakeThePointColour) {
  TJGdata jg;
  ReadLines(jg, {u"lc3", u"pt 5 6", u"pn4", u"pt 5 6 2 45 3", u"pt 1 2 3", u"pt 1", u"pt 1 2 3 4"});
  ASSERT_EQ(jg.EntPntN, 1);
  EXPECT_EQ(jg.EntPnt[0].att.Col, 1);
  EXPECT_EQ(jg.EntPnt[0].px, 5.0);
  EXPECT_EQ(jg.EntPnt[0].py, 6.0);
  ASSERT_EQ(jg.EntMarkN, 1);
  const TJwwEntMark& m = jg.EntMark[0];
  EXPECT_EQ(m.att.Col, 4);
  EXPECT_EQ(m.bai, 2.0);
  EXPECT_EQ(m.ang, 45.0);
  EXPECT_EQ(m.cod, 3);
  EXPECT_EQ(jg.EntLineN, 1);  // "pt" with four fields is a segment
  EXPECT_EQ(jg.EntN, 3);
}

// An opening quote lets the name keep its blanks up to the line's end. Without a name the line
// makes no block.
TEST(ReaderEntities, Block) {
  TJGdata jg;
  ReadLines(jg, {u"BL 1 2 \"door left", u"BL 1 2"});
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].px, 1.0);
  EXPECT_EQ(jg.EntBlk[0].py, 2.0);
  EXPECT_EQ(jg.EntBlk[0].nam, u"door left");
}

// All four keys need eight numbers, so the last "sc" line with seven adds nothing. The eighth is a
// whole-number code for "sc" and "se" but a radius with decimals for "so" and "sg". The colour
// comes from the second number of "lc10 255".
TEST(ReaderEntities, CircularSolids) {
  TJGdata jg;
  ReadLines(jg, {u"lc10 255", u"sc 0 0 5 1 0 0 360 100", u"se 1 2 3 4 5 6 7 8",
                 u"so 1 2 3 4 5 6 7 8.5", u"sg 1 2 3 4 5 6 7 9.5", u"sc 1 2 3 4 5 6 7"});
  ASSERT_EQ(jg.EntSldCN, 1);
  EXPECT_EQ(jg.EntSldC[0].Color, 255);
  EXPECT_EQ(jg.EntSldC[0].cr, 5.0);
  EXPECT_EQ(jg.EntSldC[0].da, 360.0);
  EXPECT_EQ(jg.EntSldC[0].fl, 100);
  ASSERT_EQ(jg.EntSldEN, 1);
  EXPECT_EQ(jg.EntSldE[0].fl, 8);
  EXPECT_EQ(jg.EntSldE[0].he, 4.0);
  EXPECT_EQ(jg.EntSldE[0].ka, 5.0);
  EXPECT_EQ(jg.EntSldE[0].sa, 6.0);
  ASSERT_EQ(jg.EntSldON, 1);
  EXPECT_EQ(jg.EntSldO[0].ri, 8.5);
  ASSERT_EQ(jg.EntSldGN, 1);
  EXPECT_EQ(jg.EntSldG[0].ri, 9.5);
  EXPECT_EQ(
      OrderOf(jg),
      (std::vector<Order>{{kKindSolidC, 0}, {kKindSolidE, 0}, {kKindSolidO, 0}, {kKindSolidG, 0}}));
}

// Each "sl" line becomes exactly one solid of the corners that remain after the collapse.
TEST(ReaderEntities, CornerSolidsCollapseCoincidingCorners) {
  // Four corners can collapse twice: in "sl 0 0 0 0 1 1 1 1" P1 = P2 leaves (0,0), (1,1), (1,1),
  // and the equal pair left over reduces that to two corners. A three-corner line with P3 = P1
  // stays as it is, though P4 = P1 does drop a corner from four. Even four equal corners leave a
  // two-corner solid, so no line here vanishes.
  const struct {
    std::u16string_view line;
    int32_t kind;
    std::vector<double> corners;
  } cases[] = {
      {u"sl 1 2 3 4", kKindSolid2, {1, 2, 3, 4}},
      {u"sl 0 0 0 0 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 5 5 0 0", kKindSolid3, {0, 0, 5, 5, 0, 0}},
      {u"sl 0 0 1 0 1 1 0 1", kKindSolid4, {0, 0, 1, 0, 1, 1, 0, 1}},
      {u"sl 0 0 1 0 1 1 1 1", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 0 0 1 1 1 1", kKindSolid2, {0, 0, 1, 1}},
      {u"sl 0 0 0 0 0 0 7 7", kKindSolid2, {0, 0, 7, 7}},
      {u"sl 0 0 3 3 3 3 3 3", kKindSolid2, {0, 0, 3, 3}},
      {u"sl 0 0 0 0 0 0 0 0", kKindSolid2, {0, 0, 0, 0}},
      {u"sl 0 0 1 0 1 1 0 0", kKindSolid3, {0, 0, 1, 0, 1, 1}},
      {u"sl 0 0 1 0 0 0 2 2", kKindSolid3, {0, 0, 1, 0, 2, 2}},
      {u"sl 0 0 1 0 1 0 2 2", kKindSolid3, {0, 0, 1, 0, 2, 2}},
      {u"sl 0 0 0 0 1 0 2 2", kKindSolid3, {0, 0, 1, 0, 2, 2}},
      {u"sl 0 0 1e-13 0 1 1 0 1", kKindSolid3, {0, 0, 1, 1, 0, 1}},
      {u"sl 0 0 1e-11 0 1 1 0 1", kKindSolid4, {0, 0, 1e-11, 0, 1, 1, 0, 1}},
      // The corner test includes its bound: 1e-12 apart is still one corner.
      {u"sl 0 0 1e-12 0 5 5", kKindSolid2, {0, 0, 5, 5}},
      {u"sl 0 0 1.1e-12 0 5 5", kKindSolid3, {0, 0, 1.1e-12, 0, 5, 5}},
      {u"sl 0 0 1 0 1 1 0 1 99", kKindSolid4, {0, 0, 1, 0, 1, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    TJGdata jg;
    TJGdataTestAccess w{jg};
    // Set directly because no "lc10" line is read here. A value unlike the default shows that each
    // of the three solid types receives the colour.
    w.st.w_SlCol.value = 77;
    ReadLines(jg, {c.line});
    const std::string name(c.line.begin(), c.line.end());
    // Has to stop the test on failure, since the first arrival entry is read next.
    ASSERT_EQ(jg.EntN, 1) << name;
    EXPECT_EQ(jg.EntNo[0].yn, c.kind) << name;
    std::vector<double> got;
    int32_t color = 0;
    if (c.kind == kKindSolid2) {
      const TJwwEntSld2& s = jg.EntSld2[0];
      got = {s.x1, s.y1, s.x2, s.y2};
      color = s.Color;
    } else if (c.kind == kKindSolid3) {
      const TJwwEntSld3& s = jg.EntSld3[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3};
      color = s.Color;
    } else {
      const TJwwEntSld4& s = jg.EntSld4[0];
      got = {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4};
      color = s.Color;
    }
    // Exact comparison is intended: corners that survive must keep their values, even one as small
    // as 1e-11.
    EXPECT_EQ(got, c.corners) << name;
    EXPECT_EQ(color, 77) << name;
  }
}

// Corners come in pairs, so five or seven numbers after "sl" add nothing.
TEST(ReaderEntities, SolidLinesWithOtherCountsAreIgnored) {
  TJGdata jg;
  ReadLines(jg, {u"sl 1 2 3 4 5", u"sl 1 2 3 4 5 6 7", u"BL 1 2", u"ci 1 2 3 4 5 6"});
  EXPECT_EQ(jg.EntN, 0);
}

// Each kind counts its own entities, so the second line and the second circle get index 1 however
// many other entities arrived between them.
TEST(ReaderEntities, ArrivalOrderAcrossKinds) {
  TJGdata jg;
  ReadLines(jg, {u"0 0 1 1", u"ci 0 0 1", u"pt 0 0", u"1 1 2 2", u"ch 0 0 1 0 t", u"ci 0 0 2"});
  EXPECT_EQ(OrderOf(jg), (std::vector<Order>{{kKindLine, 0},
                                             {kKindCircle, 0},
                                             {kKindPoint, 0},
                                             {kKindLine, 1},
                                             {kKindText, 0},
                                             {kKindCircle, 1}}));
}

// Every kind of the table is read from lines of its keys, into one entity of that kind: a kind
// added to the table without its lines here, or without the rule that reads them, fails.
TEST(ReaderEntities, EveryKindIsReadFromItsLines) {
  // By kind number; a dimension's line comes before its text.
  const std::array<std::vector<std::u16string_view>, kEntityKindCount + 1> linesOfKind = {{
      {},
      {u"0 0 1 1"},
      {u"ci 0 0 1"},
      {u"ci 0 0 5 0 90 1 0"},
      {u"ch 0 0 1 0 \"t"},
      {u"pt 1 2"},
      {u"pt 1 2 1 0 3"},
      {u"msg", u"0 0 5 0", u"cs 0 0 1 0 \"5"},
      {u"BL 1 2 door"},
      {u"sl 0 0 1 1"},
      {u"sl 0 0 1 0 1 1"},
      {u"sl 0 0 1 0 1 1 0 1"},
      {u"sc 0 0 5 1 0 0 90 5"},
      {u"se 0 0 5 1 0 0 90 0"},
      {u"so 0 0 5 1 0 0 90 4"},
      {u"sg 0 0 5 1 0 0 90 4"},
  }};
  // Slot 0 is empty because kind numbers start at 1. A kind added without lines here finds a
  // default, empty slot, and the assertion then leaves only this lambda, so the remaining kinds
  // are still checked.
  ForEachKind([&](const auto& kind) {
    const std::vector<std::u16string_view>& lines = linesOfKind[static_cast<size_t>(kind.yn)];
    ASSERT_FALSE(lines.empty()) << "no lines of kind " << kind.name << " in this test";
    TJGdata jg;
    TJGdataTestAccess access{jg};
    for (std::u16string_view line : lines) access.ParseLine(line);
    // Exactly one entry is expected even for the dimension's three lines, since its segment and
    // text become part of it.
    EXPECT_EQ(OrderOf(jg), (std::vector<Order>{{kind.yn, 0}})) << kind.name;
  });
}

// The size of a table is its storage and the N counter its content. The 1001st circle needs a
// second block, so 1001 entries sit in 2000 slots, in the circle table and the arrival list alike.
TEST(ReaderEntities, TablesGrowInBlocksOf1000) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  for (int i = 0; i < 1001; ++i) w.ParseLine(u"ci 1 2 3");
  EXPECT_EQ(jg.EntCircN, 1001);
  EXPECT_EQ(jg.EntCirc.size(), 2000u);
  EXPECT_EQ(jg.EntNo.size(), 2000u);
  EXPECT_EQ(jg.EntNo[1000].no, 1000);
  EXPECT_EQ(jg.EntCirc[1000].cr, 3.0);
}

}  // namespace
