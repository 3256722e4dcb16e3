// The acceptance rules at their bounds, and the store and the output deciding alike with them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "exchange/EntityRules.h"
#include "exchange/JwwGaibu.h"
#include "exchange/PointMarkers.h"

namespace {

using namespace entity_rules;

// The tests pair this value with its two neighbouring doubles, because the tolerance itself is the
// one input on which a strict and a non-strict comparison differ.
constexpr double kTol = kGeometricTolerance;
// Stepping toward 0.0 goes down and toward 1.0 goes up, which holds while the tolerance lies
// between those two numbers.
const double kBelow = std::nextafter(kTol, 0.0);  // the largest value under the tolerance
const double kAbove = std::nextafter(kTol, 1.0);  // the smallest value over it
// An ordered comparison with a NaN is false, so a rule written as "greater than the tolerance"
// refuses it, while one written as "not at or below" would let it through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(EntityRules, ClosenessAtTheTolerance) {
  // Points coincide strictly below it; a vector is zero up to it, bound included.
  EXPECT_FALSE(SamePoint(0, 0, kTol, 0));
  EXPECT_FALSE(SamePoint(0, 0, 0, -kTol));
  // The axes are tested separately: the distance between these points is about 1.41 times the
  // tolerance, yet they still coincide. A rule based on the distance would fail here.
  EXPECT_TRUE(SamePoint(0, 0, kBelow, -kBelow));
  EXPECT_TRUE(ZeroVector(kTol, -kTol));
  EXPECT_FALSE(ZeroVector(kAbove, 0));
  EXPECT_FALSE(ZeroVector(0, -kAbove));
  // A radius and a flattening must exceed it; a NaN does not.
  EXPECT_FALSE(RadiusAccepted(kTol));
  EXPECT_TRUE(RadiusAccepted(kAbove));
  EXPECT_FALSE(RadiusAccepted(-1));
  EXPECT_FALSE(RadiusAccepted(kNaN));
  // A flattening is judged by its magnitude, so a negative one passes once it is large enough,
  // whereas a negative radius is refused.
  EXPECT_FALSE(FlatteningAccepted(-kTol));
  EXPECT_TRUE(FlatteningAccepted(-kAbove));
  EXPECT_FALSE(FlatteningAccepted(kNaN));
  EXPECT_TRUE(RoundAccepted(kAbove, -kAbove));
  EXPECT_FALSE(RoundAccepted(kAbove, kTol));
  EXPECT_FALSE(RoundAccepted(kTol, 1));
}

// The arguments are the outer radius, the flattening and the inner radius. The inner radius has to
// exceed the tolerance itself and also stay below the outer radius by more than the tolerance.
TEST(EntityRules, RingNeedsAGapAboveTheTolerance) {
  const double r = 5;
  EXPECT_TRUE(RingAccepted(r, 1, 4.9));
  EXPECT_FALSE(RingAccepted(r, 1, r - kTol));
  // Doubles near 5 lie about 8.9E-16 apart, so this is the first value under the rounded bound r -
  // kTol. Writing the subtraction differently in the rule can shift the bound by such a step and
  // break this pair of checks.
  EXPECT_TRUE(RingAccepted(r, 1, std::nextafter(r - kTol, 0.0)));
  EXPECT_FALSE(RingAccepted(r, 1, kTol));
  EXPECT_TRUE(RingAccepted(r, 1, kAbove));
  EXPECT_FALSE(RingAccepted(r, kTol, 4.9));
  EXPECT_FALSE(RingAccepted(kTol, 1, kTol / 2));
  EXPECT_FALSE(RingAccepted(r, 1, kNaN));
}

TEST(EntityRules, SolidCodes) {
  // The range runs past both ends of the accepted codes, so the gaps between them are checked too.
  // Codes 5 and -1 pass for the C solid but not for the D solid.
  for (int32_t cod = -3; cod <= 101; ++cod) {
    const bool c = cod == 100 || cod == 5 || cod == 0 || cod == -1;
    const bool d = cod == 100 || cod == 0;
    EXPECT_EQ(SolidCCodeAccepted(cod), c) << cod;
    EXPECT_EQ(SolidDCodeAccepted(cod), d) << cod;
  }
}

TEST(EntityRules, QuadrilateralCollapse) {
  struct Case {
    // Four corners as x, y pairs, P1 to P4.
    std::array<double, 8> p;
    // Corners left after the collapse: 4 keeps the shape, 3 leaves a triangle and 0 drops it.
    int32_t count;
    // Compared just when the count is 3; the other rows leave it zeroed.
    std::array<double, 6> triangle;
  };
  // When neighbouring corners coincide, one of them goes and a triangle remains. When opposite
  // corners coincide, the outline folds back on itself and encloses no area, so nothing remains.
  // The last row puts P2 exactly the tolerance away from P1, which still counts as a separate
  // corner.
  const Case cases[] = {
      {{0, 0, 10, 0, 10, 10, 0, 10}, 4, {}},
      {{0, 0, 0, 0, 10, 0, 10, 10}, 3, {0, 0, 10, 0, 10, 10}},    // P1 = P2: P1 P3 P4
      {{0, 0, 10, 0, 0, 0, 0, 10}, 0, {}},                        // P1 = P3
      {{0, 0, 10, 0, 10, 10, 0, 0}, 3, {0, 0, 10, 0, 10, 10}},    // P1 = P4: P1 P2 P3
      {{0, 0, 10, 0, 10, 0, 0, 10}, 3, {0, 0, 10, 0, 0, 10}},     // P2 = P3: P1 P2 P4
      {{0, 0, 10, 0, 5, 5, 10, 0}, 0, {}},                        // P2 = P4
      {{0, 0, 10, 0, 10, 10, 10, 10}, 3, {0, 0, 10, 0, 10, 10}},  // P3 = P4: P1 P2 P3
      // The first test that holds decides: P1 = P2 before P3 = P4.
      {{0, 0, 0, 0, 5, 5, 5, 5}, 3, {0, 0, 5, 5, 5, 5}},
      {{0, 0, kTol, 0, 10, 10, 0, 10}, 4, {}},
  };
  for (const Case& c : cases) {
    const SolidCorners kept = CollapseQuadrilateral(c.p);
    EXPECT_EQ(kept.count, c.count) << c.p[2] << " " << c.p[4];
    if (kept.count == 3) {
      // The comparison is exact, so the surviving corners have to be passed on unchanged and in
      // their original order.
      for (size_t k = 0; k < 6; ++k) EXPECT_EQ(kept.xy[k], c.triangle[k]) << k;
    }
    if (kept.count == 4) {
      EXPECT_EQ(kept.xy, c.p);
    }
  }
  EXPECT_FALSE(TriangleAccepted(0, 0, 5, 5, 5, 5));
  // The third corner is checked against the first as well as the second, so the closing side
  // cannot vanish either.
  EXPECT_FALSE(TriangleAccepted(0, 0, 5, 5, kBelow, 0));
  EXPECT_TRUE(TriangleAccepted(0, 0, 1, 1, 2, 2));  // collinear corners are not tested
}

// Unlike the geometry rules, these do not refuse an entity: a value out of range is replaced by a
// fixed default or by the current setting.
TEST(EntityRules, Substitutes) {
  EXPECT_EQ(MarkerCode(-7), -7);
  // Walking the table keeps the test in step when marker codes are added.
  for (const PointMarkerKind& marker : kPointMarkers)
    EXPECT_EQ(MarkerCode(marker.code), marker.code);
  EXPECT_EQ(MarkerCode(-8), -3);
  EXPECT_EQ(MarkerCode(kLastPointMarkerCode + 1), -3);  // the first code beyond the table
  EXPECT_EQ(MarkerScale(kTol), 1.0);
  EXPECT_EQ(MarkerScale(-kTol), 1.0);
  // The sign survives; just a magnitude up to the tolerance is replaced by 1.
  EXPECT_EQ(MarkerScale(-kAbove), -kAbove);
  EXPECT_EQ(TextKind(9), 9);
  EXPECT_EQ(TextKind(10), 0);
  EXPECT_EQ(TextKind(-1), 0);
  EXPECT_EQ(MbsValue(8), 8);
  EXPECT_EQ(MbsValue(9), 0);
  EXPECT_EQ(MbsValue(-1), 0);
  EXPECT_EQ(SolidColour(0xFFFFFF), 0xFFFFFF);
  EXPECT_EQ(SolidColour(0x1000000), 0);
  EXPECT_EQ(SolidColour(-1), 0);
  EXPECT_EQ(RgbComponent(255), 255);
  EXPECT_EQ(RgbComponent(256), 0);
  EXPECT_EQ(RgbComponent(-1), 0);
  EXPECT_TRUE(BlankText(u" \u3000\t"));
  EXPECT_FALSE(BlankText(u" a "));

  TJGdata jg;
  jg.CurWid = 40;
  jg.CurFont = u"Current";
  // Here -1 asks for the current width, while -2 is simply out of range and gives 0.
  EXPECT_EQ(LineWidth(jg, -1), 40);
  EXPECT_EQ(LineWidth(jg, 30000), 30000);
  EXPECT_EQ(LineWidth(jg, 30001), 0);
  EXPECT_EQ(LineWidth(jg, -2), 0);
  jg.CurWid = 30001;
  EXPECT_EQ(LineWidth(jg, -1), 0);  // the current width passes the range test too
  EXPECT_EQ(FontName(jg, u""), u"Current");
  EXPECT_EQ(FontName(jg, u"<>"), u"Current");
  EXPECT_EQ(FontName(jg, u"<x>"), u"<x>");
}

TEST(EntityRules, TextStyleFallsBackToTheCurrentOne) {
  TJGdata jg;
  jg.CurMjs = 4;
  jg.CurMjsW = 7;
  jg.CurMjsH = 8;
  jg.CurMjsD = 9;
  jg.CurMjsC = 6;
  // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
  // inside the braces.
  EXPECT_TRUE((FallBackTextStyle(jg, {10, {1, 2, 3, 5}}) == TJwwTextStyle{10, {1, 2, 3, 5}}));
  EXPECT_TRUE((FallBackTextStyle(jg, {0, {1, 2, 3, 5}}) == TJwwTextStyle{0, {1, 2, 3, 5}}));
  // Style 11 is out of range and becomes the current style 4, but the sizes and colour passed in
  // stay, since a numbered current style brings none along.
  EXPECT_TRUE((FallBackTextStyle(jg, {11, {1, 2, 3, 5}}) == TJwwTextStyle{4, {1, 2, 3, 5}}));
  jg.CurMjs = 0;  // the current style is the free one: its sizes and colour come along
  EXPECT_TRUE((FallBackTextStyle(jg, {-1, {1, 2, 3, 5}}) == TJwwTextStyle{0, {7, 8, 9, 6}}));
}

// What the output drops the store refuses, at the bounds of every shared test.
TEST(EntityRules, StoreAndOutputAcceptTheSame) {
  struct Case {
    // Used for the failure message alone, so repeated names do no harm.
    const char* name;
    std::function<void(TJGdata&)> store;
    std::function<void(TJGdata&)> write;
  };
  // These must be constexpr: the lambdas below capture nothing and may read a local double just
  // when it is a constant expression.
  constexpr double r = 5, inner = r - kTol;
  const Case cases[] = {
      {"line", [](TJGdata& j) { j.A_Line(0, 0, kBelow, 0); },
       [](TJGdata& j) { j.S_Line(0, 0, kBelow, 0); }},
      {"line", [](TJGdata& j) { j.A_Line(0, 0, kTol, 0); },
       [](TJGdata& j) { j.S_Line(0, 0, kTol, 0); }},
      {"circle", [](TJGdata& j) { j.A_Circle(0, 0, kTol); },
       [](TJGdata& j) { j.S_Circle(0, 0, kTol); }},
      {"circle", [](TJGdata& j) { j.A_Circle(0, 0, kAbove); },
       [](TJGdata& j) { j.S_Circle(0, 0, kAbove); }},
      {"circle", [](TJGdata& j) { j.A_Circle(0, 0, kNaN); },
       [](TJGdata& j) { j.S_Circle(0, 0, kNaN); }},
      {"text", [](TJGdata& j) { j.A_Text(0, 0, 0, kTol, kTol, u"a"); },
       [](TJGdata& j) { j.S_Text(0, 0, 0, kTol, kTol, u"a"); }},
      {"text", [](TJGdata& j) { j.A_Text(0, 0, 0, 0, kAbove, u"a"); },
       [](TJGdata& j) { j.S_Text(0, 0, 0, 0, kAbove, u"a"); }},
      {"text", [](TJGdata& j) { j.A_Text(0, 0, 0, 1, 0, u"\u3000"); },
       [](TJGdata& j) { j.S_Text(0, 0, 0, 1, 0, u"\u3000"); }},
      {"dimension", [](TJGdata& j) { j.A_Dim(0, 0, 0, kBelow, 0, 0, 1, 0, u"1"); },
       [](TJGdata& j) { j.S_Dim(0, 0, 0, kBelow, 0, 0, 1, 0, u"1"); }},
      {"dimension", [](TJGdata& j) { j.A_Dim(0, 0, 1, 0, 0, 0, kTol, 0, u"1"); },
       [](TJGdata& j) { j.S_Dim(0, 0, 1, 0, 0, 0, kTol, 0, u"1"); }},
      {"solid2", [](TJGdata& j) { j.A_Solid2(0, 0, 0, kBelow); },
       [](TJGdata& j) { j.S_Solid2(0, 0, 0, kBelow); }},
      {"solid3", [](TJGdata& j) { j.A_Solid3(0, 0, 5, 5, kBelow, 0); },
       [](TJGdata& j) { j.S_Solid3(0, 0, 5, 5, kBelow, 0); }},
      {"solid4", [](TJGdata& j) { j.A_Solid4(0, 0, 10, 0, kBelow, 0, 0, 10); },
       [](TJGdata& j) { j.S_Solid4(0, 0, 10, 0, kBelow, 0, 0, 10); }},
      {"solid4", [](TJGdata& j) { j.A_Solid4(0, 0, 10, 0, 5, 5, 10, kBelow); },
       [](TJGdata& j) { j.S_Solid4(0, 0, 10, 0, 5, 5, 10, kBelow); }},
      {"solid4", [](TJGdata& j) { j.A_Solid4(0, 0, 0, 0, 5, 5, 5, 5); },
       [](TJGdata& j) { j.S_Solid4(0, 0, 0, 0, 5, 5, 5, 5); }},
      {"solidC", [](TJGdata& j) { j.A_SolidC(0, 0, r, kTol, 0, 0, 90, 5); },
       [](TJGdata& j) { j.S_SolidC(0, 0, r, kTol, 0, 0, 90, 5); }},
      {"solidC", [](TJGdata& j) { j.A_SolidC(0, 0, r, 1, 0, 0, 90, -1); },
       [](TJGdata& j) { j.S_SolidC(0, 0, r, 1, 0, 0, 90, -1); }},
      {"solidE", [](TJGdata& j) { j.A_SolidD(0, 0, r, 1, 0, 0, 90, 5); },
       [](TJGdata& j) { j.S_SolidD(0, 0, r, 1, 0, 0, 90, 5); }},
      {"solidE", [](TJGdata& j) { j.A_SolidD(0, 0, kAbove, -kAbove, 0, 0, 90, 100); },
       [](TJGdata& j) { j.S_SolidD(0, 0, kAbove, -kAbove, 0, 0, 90, 100); }},
      {"solidO", [](TJGdata& j) { j.A_SolidO(0, 0, r, 1, 0, 0, 90, inner); },
       [](TJGdata& j) { j.S_SolidO(0, 0, r, 1, 0, 0, 90, inner); }},
      {"solidG", [](TJGdata& j) { j.A_SolidG(0, 0, r, 1, 0, 0, 90, kAbove); },
       [](TJGdata& j) { j.S_SolidG(0, 0, r, 1, 0, 0, 90, kAbove); }},
  };
  for (const Case& c : cases) {
    // Both objects are new for each row, because entities or lines left from an earlier row would
    // make the counts positive.
    TJGdata stored, written;
    c.store(stored);
    c.write(written);
    // Whether anything was kept is compared, not how much, since one entity may take several
    // output lines; a dimension writes three.
    EXPECT_EQ(stored.EntN > 0, written.t_MemN > 0) << c.name;
  }
}

}  // namespace
