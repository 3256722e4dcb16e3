// End markers of the dimension line: line arrows and point markers, the turn when they do not
// fit, the scale and the entity order.
#include <gtest/gtest.h>

#include <cmath>

#include "ArcDimensionOutputLines.h"
#include "app/ArcDimensionEndMarkers.h"
#include "support/OutputBuffer.h"

namespace {

using dimtest::Exact;
using dimtest::ExpectLines;
using dimtest::Geometry;
using dimtest::Radians;

constexpr int kLineArrow = 0;
constexpr int kTriangle = 1;
constexpr int kFilledSquare = 5;

// End point of one arrow line: from the tip, at `degrees`, alen * scale long.
PlanePoint ArrowEnd(PlanePoint tip, double length, double degrees) {
  return PlanePoint{tip.x + length * std::cos(Radians(degrees)),
                    tip.y + length * std::sin(Radians(degrees))};
}

// The lines of one line arrow at `tip` whose lines open towards `degrees` +-aang.
std::vector<dimtest::ExpectedLine> ArrowLines(PlanePoint tip, double length, double degrees,
                                              double aang) {
  const PlanePoint first = ArrowEnd(tip, length, degrees + aang);
  const PlanePoint second = ArrowEnd(tip, length, degrees - aang);
  return {Exact("z3"), Geometry("", {tip.x, tip.y, first.x, first.y}), Exact("z3"),
          Geometry("", {tip.x, tip.y, second.x, second.y})};
}

class EndMarkers : public ::testing::Test {
 protected:
  void SetUp() override { jg.S_Init(); }

  Lines Draw(PlanePoint d1, PlanePoint d2, double scale = 1.0) {
    DrawEndMarkers(jg, d1, d2, settings, scale);
    return BufferLines(jg);
  }

  TJGdata jg;
  ArcDimensionSettings settings;  // line arrows, alen 3, aang 15, ms 1
};

TEST_F(EndMarkers, LineArrowsOpenTowardsEachOtherWhenTheyFit) {
  const PlanePoint d1{0, 100}, d2{0, 150};
  std::vector<dimtest::ExpectedLine> expected = ArrowLines(d1, 3, 90, 15);
  expected.push_back(Exact("z3"));
  for (const auto& line : ArrowLines(d2, 3, 270, 15)) expected.push_back(line);
  const auto lines = Draw(d1, d2);
  ExpectLines(lines, expected);
  // The worked figures: (-0.7765, 102.8978) and (0.7765, 102.8978) at D1.
  dimtest::ExpectGeometry(lines[1], "", {0, 100, -0.7765, 102.8978}, "", 1e-4);
  dimtest::ExpectGeometry(lines[3], "", {0, 100, 0.7765, 102.8978}, "", 1e-4);
  dimtest::ExpectGeometry(lines[6], "", {0, 150, 0.7765, 147.1022}, "", 1e-4);
}

TEST_F(EndMarkers, LineArrowsTurnOutwardsOnAShortLine) {
  // Length 5 is less than the reaches 2 * 3 * cos 15 = 5.7956.
  const PlanePoint d1{0, 100}, d2{0, 105};
  std::vector<dimtest::ExpectedLine> expected = ArrowLines(d1, 3, 270, 15);
  expected.push_back(Exact("z3"));
  for (const auto& line : ArrowLines(d2, 3, 90, 15)) expected.push_back(line);
  const auto lines = Draw(d1, d2);
  ExpectLines(lines, expected);
  dimtest::ExpectGeometry(lines[1], "", {0, 100, 0.7765, 97.1022}, "", 1e-4);
  dimtest::ExpectGeometry(lines[6], "", {0, 105, -0.7765, 107.8978}, "", 1e-4);
}

TEST_F(EndMarkers, ArrowLengthAndReachGrowWithTheScaleButIgnoreTheMarkerFactor) {
  settings.ms = 5;
  // At scale 100 the reaches are 579.6: a line of 600 keeps the arrows inside.
  const PlanePoint d1{0, 0}, d2{600, 0};
  std::vector<dimtest::ExpectedLine> expected = ArrowLines(d1, 300, 0, 15);
  expected.push_back(Exact("z3"));
  for (const auto& line : ArrowLines(d2, 300, 180, 15)) expected.push_back(line);
  ExpectLines(Draw(d1, d2, 100), expected);

  // A line of 579 is shorter than the reaches: both turn.
  jg.DataInit();
  jg.S_Init();
  const PlanePoint shortEnd{579, 0};
  expected = ArrowLines(d1, 300, 180, 15);
  expected.push_back(Exact("z3"));
  for (const auto& line : ArrowLines(shortEnd, 300, 0, 15)) expected.push_back(line);
  ExpectLines(Draw(d1, shortEnd, 100), expected);
}

TEST_F(EndMarkers, PointMarkersCarryFactorDirectionAndCode) {
  settings.k1 = kTriangle;
  settings.k2 = 11;
  settings.ms = 2;
  // Reaches 2 * 7.5 * 2 = 30 on a line of 40 at scale 1: no turn; ms goes out unscaled.
  ExpectLines(Draw({10, 20}, {10, 60}),
              {Exact("z3"), Geometry("pt", {10, 20, 2, 270, 1}), Exact("z3"), Exact("z3"),
               Geometry("pt", {10, 60, 2, 90, 11})});
}

struct TurnCase {
  const char* name;
  int k1;
  int k2;
  double ms;
  double scale;
  double length;  // of the line from (0, 0) along the x axis
  bool turned;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
  *os << c.name;
}

class EndMarkerTurn : public EndMarkers, public ::testing::WithParamInterface<TurnCase> {};

// The direction written for the marker at D1 shows whether the pair turned: 180 points away from
// D2, 0 points towards it.
TEST_P(EndMarkerTurn, TurnsOnlyWhenTheReachesExceedTheLength) {
  const TurnCase& c = GetParam();
  settings.k1 = c.k1;
  settings.k2 = c.k2;
  settings.ms = c.ms;
  const auto lines = Draw({0, 0}, {c.length, 0}, c.scale);
  ASSERT_GE(lines.size(), 2u);
  const dimtest::GeometryLine first = dimtest::ParseGeometryLine(lines[1]);
  if (c.k1 == kLineArrow) {
    // The first arrow line ends behind the tip when the arrow stands outside.
    ASSERT_EQ(first.numbers.size(), 4u);
    EXPECT_EQ(first.numbers[2] < 0, c.turned);
  } else {
    ASSERT_EQ(first.numbers.size(), 5u);
    EXPECT_NEAR(first.numbers[3], c.turned ? 0 : 180, dimtest::kTolerance);
  }
}

const double kArrowReach = 3 * std::cos(dimtest::Radians(15));

INSTANTIATE_TEST_SUITE_P(
    Reaches, EndMarkerTurn,
    ::testing::Values(
        TurnCase{"TrianglesJustFit", kTriangle, kTriangle, 1, 1, 15, false},
        TurnCase{"TrianglesTooLong", kTriangle, kTriangle, 1, 1, 14.999, true},
        TurnCase{"DoubleTrianglesJustFit", kTriangle, 6, 2, 1, 30, false},
        TurnCase{"DoubleTrianglesTooLong", 9, 11, 2, 1, 29.999, true},
        TurnCase{"SquareAndArrowFit", kFilledSquare, kLineArrow, 1, 1, 1.25 + kArrowReach + 1e-6,
                 false},
        TurnCase{"SquareAndArrowTooLong", kFilledSquare, kLineArrow, 1, 1,
                 1.25 + kArrowReach - 1e-6, true},
        TurnCase{"WavesMeasureTheirDiagonal", 8, 10, 1, 1, 2 * 1.25 * std::sqrt(2.0) + 1e-6, false},
        TurnCase{"WavesTooLong", 8, 10, 1, 1, 2 * 1.25 * std::sqrt(2.0) - 1e-6, true},
        TurnCase{"SmallMarkersFit", 2, 7, 1, 1, 2.5, false},
        TurnCase{"ScaledTrianglesFit", kTriangle, kTriangle, 1, 100, 1500, false},
        TurnCase{"ScaledTrianglesTooLong", kTriangle, kTriangle, 1, 100, 1499, true},
        // No selection: the line arrow's reach, not multiplied by ms.
        TurnCase{"UnselectedReachesLikeAnArrow", -1, -1, 4, 1, 2 * kArrowReach + 1e-6, false},
        TurnCase{"UnselectedTooLong", -1, -1, 4, 1, 2 * kArrowReach - 1e-6, true}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return std::string(info.param.name); });

TEST_F(EndMarkers, UnselectedKindIsWrittenAsPointMarkerWithCodeMinusOne) {
  settings.k1 = -1;
  settings.ms = 3;
  const auto lines = Draw({0, 0}, {50, 0});
  ASSERT_EQ(lines.size(), 7u);
  ExpectLines({lines.begin(), lines.begin() + 3},
              {Exact("z3"), Geometry("pt", {0, 0, 3, 180, -1}), Exact("z3")});
}

TEST_F(EndMarkers, KindBeyondTheListIsDrawnSafelyAsAPointMarker) {
  settings.k1 = 40;
  settings.k2 = kTriangle;
  const auto lines = Draw({0, 0}, {50, 0});
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(dimtest::ParseGeometryLine(lines[1]).key, "pt");
}

}  // namespace
