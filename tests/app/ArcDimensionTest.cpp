// The whole arc-leader dimension run: command order, extension arcs, dimension line, text style
// and placement, layer-group scale, status texts and the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ArcDimensionOutputLines.h"
#include "app/ArcDimension.h"
#include "support/OutputBuffer.h"
#include "support/ScratchFolder.h"

namespace {

using dimtest::Degrees;
using dimtest::Exact;
using dimtest::ExpectGeometry;
using dimtest::ExpectLines;
using dimtest::Geometry;
using dimtest::Radians;

struct Point {
  double x;
  double y;
};

constexpr char16_t kFont[] = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

// Positions of the lines in a run with line arrows and a style line for the dimension.
constexpr std::size_t kArcALine = 7;
constexpr std::size_t kArcBLine = 9;
constexpr std::size_t kStyleLine = 10;
constexpr std::size_t kDimLine = 12;
constexpr std::size_t kDimTextLine = 13;

// The host as the worked examples set it: centre (0, 0), A (100, 0), B (150, 0), direction
// straight up, the free text style of width 2 and spacing 0, scale 1; the dialog's defaults (gap
// 2, overshoot 2, distance 0.5) but for the precision: three decimals, as in the examples.
class ArcDimensionRun : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPoints({0, 0}, {100, 0}, {150, 0}, {0, 100});
    jg.CurMjs = 0;
    jg.CurFont = kFont;
    jg.S_Init();
    settings.precision = 3;
  }

  void SetPoints(Point c, Point a, Point b, Point q) {
    const Point points[] = {c, a, b, q};
    for (std::size_t n = 1; n <= 4; ++n) {
      jg.IPoints[n].flg = true;
      jg.IPoints[n].x = points[n - 1].x;
      jg.IPoints[n].y = points[n - 1].y;
    }
  }

  Lines Run() {
    DrawArcDimension(jg, settings, file.u16string(), {});
    return BufferLines(jg);
  }

  TJGdata jg;
  ArcDimensionSettings settings;
  ScratchFolder folder;
  std::filesystem::path file = folder.Path("JWC_TEMP.TXT");
};

// Arc length on a circle as degrees, by plain trigonometry.
double Span(double length, double radius) {
  return Degrees(length / radius);
}

std::vector<dimtest::ExpectedLine> ArrowLines(Point tip, double length, double degrees) {
  std::vector<dimtest::ExpectedLine> lines;
  for (const double side : {15.0, -15.0}) {
    lines.push_back(Exact("z3"));
    lines.push_back(Geometry("", {tip.x, tip.y, tip.x + length * std::cos(Radians(degrees + side)),
                                  tip.y + length * std::sin(Radians(degrees + side))}));
  }
  return lines;
}

TEST_F(ArcDimensionRun, WritesTheWholeDimensionInTheHostsOrder) {
  const double gA = Span(2, 100), gB = Span(2, 150);
  std::vector<dimtest::ExpectedLine> expected = {
      Exact("lg0"),
      Exact("ly0"),
      Exact("lc1"),
      Exact("pn1"),
      Exact("lt1"),
      Exact("cn\"$" + Utf16ToUtf8(kFont)),
      Exact("z3"),
      Geometry("ci", {0, 0, 100, gA, 90 + gA, 1, 0}),
      Exact("z3"),
      Geometry("ci", {0, 0, 150, gB, 90 + gB, 1, 0}),
      Exact("cn0 2 2 0 1"),
      Exact("msg"),
      Geometry("", {0, 100, 0, 150}),
      // "50.000" measures 6 at width 2: half of it back along the line, 0.5 to its left.
      Geometry("cs", {-0.5, 122, 0, 10}, "50.000"),
  };
  const auto atD1 = ArrowLines({0, 100}, 3, 90);
  const auto atD2 = ArrowLines({0, 150}, 3, 270);
  expected.insert(expected.end(), atD1.begin(), atD1.end());
  expected.push_back(Exact("z3"));
  expected.insert(expected.end(), atD2.begin(), atD2.end());
  // The host's free style was already in force: restoring it writes nothing.
  ExpectLines(Run(), expected);
}

TEST_F(ArcDimensionRun, ShowsBothStatusTextsAndSavesAfterTheLastCommand) {
  struct Shown {
    std::u16string text;
    int32_t lines;
    bool saved;
  };
  std::vector<Shown> shown;
  DrawArcDimension(jg, settings, file.u16string(), [&](const std::u16string& text) {
    shown.push_back({text, jg.t_MemN, std::filesystem::exists(file)});
  });
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, u"処理中です");
  EXPECT_EQ(shown[0].lines, 0);
  EXPECT_EQ(shown[1].text, u"ファイル生成中です");
  EXPECT_EQ(shown[1].lines, jg.t_MemN);
  EXPECT_FALSE(shown[1].saved);

  const std::string saved = ReadBytes(file);
  EXPECT_EQ(saved.rfind("lg0\r\nly0\r\n", 0), 0u) << saved.substr(0, 20);
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), jg.t_MemN);
}

struct Placement {
  const char* name;
  Point a, b, q;
  double g, o, dt;
  double saA, eaA, saB, eaB;
  Point d1, d2;
  Point base;
  Point direction;
};

void PrintTo(const Placement& c, std::ostream* os) {
  *os << c.name;
}

class ArcDimensionPlacement : public ArcDimensionRun,
                              public ::testing::WithParamInterface<Placement> {};

TEST_P(ArcDimensionPlacement, ArcsLineAndTextFollowTheRay) {
  const Placement& c = GetParam();
  SetPoints({0, 0}, c.a, c.b, c.q);
  settings.g = c.g;
  settings.o = c.o;
  settings.dt = c.dt;
  const double rA = std::hypot(c.a.x, c.a.y), rB = std::hypot(c.b.x, c.b.y);
  const auto lines = Run();
  ASSERT_GT(lines.size(), kDimTextLine);
  ExpectGeometry(lines[kArcALine], "ci", {0, 0, rA, c.saA, c.eaA, 1, 0});
  ExpectGeometry(lines[kArcBLine], "ci", {0, 0, rB, c.saB, c.eaB, 1, 0});
  ExpectGeometry(lines[kDimLine], "", {c.d1.x, c.d1.y, c.d2.x, c.d2.y});
  ExpectGeometry(lines[kDimTextLine], "cs", {c.base.x, c.base.y, c.direction.x, c.direction.y},
                 "50.000");
}

// A text of length 6 centred on `mid`, 0.5 to the left of the reading angle.
Point TextBase(Point mid, double readingDeg, double dt = 0.5) {
  const double c = std::cos(Radians(readingDeg)), s = std::sin(Radians(readingDeg));
  return {mid.x + c * -3 - s * dt, mid.y + s * -3 + c * dt};
}

Point Polar(double r, double deg) {
  return {r * std::cos(Radians(deg)), r * std::sin(Radians(deg))};
}

const Point kA{100, 0}, kB{150, 0};

// Each row: points A, B, Q; gap, overshoot, distance; expected start and end angle of the arc
// through A, then through B; the line's ends D1, D2; the text's base point and direction.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ArcDimensionPlacement,
    ::testing::Values(
        Placement{"Above", kA, kB, {0, 100}, 2, 3, 0.5,
                  Span(2, 100), 90 + Span(3, 100), Span(2, 150), 90 + Span(3, 150),
                  {0, 100}, {0, 150}, {-0.5, 122}, {0, 10}},
        // The ray lies clockwise of the points: the arcs are given from the ray's side, and the
        // end angle stays negative. A line pointing down still reads upwards.
        Placement{"Below", kA, kB, {0, -100}, 2, 3, 0.5,
                  270 - Span(3, 100), -Span(2, 100), 270 - Span(3, 150), -Span(2, 150),
                  {0, -100}, {0, -150}, {-0.5, -128}, {0, 10}},
        // AngleDeg puts the opposite ray just past 180: the clockwise case, through 270.
        Placement{"Left", kA, kB, {-100, 0}, 2, 3, 0.5,
                  180 - Span(3, 100), -Span(2, 100), 180 - Span(3, 150), -Span(2, 150),
                  {-100, 0}, {-150, 0}, {-128, 0.5}, {10, 0}},
        Placement{"NoGapNoOvershoot", kA, kB, {0, 100}, 0, 0, 0.5,
                  0, 90, 0, 90,
                  {0, 100}, {0, 150}, {-0.5, 122}, {0, 10}},
        Placement{"OvershootTypedNegative", kA, kB, {0, 100}, 2, -3, 0.5,
                  Span(2, 100), 90 + Span(3, 100), Span(2, 150), 90 + Span(3, 150),
                  {0, 100}, {0, 150}, {-0.5, 122}, {0, 10}},
        Placement{"NegativeDistance", kA, kB, {0, 100}, 2, 2, -0.5,
                  Span(2, 100), 90 + Span(2, 100), Span(2, 150), 90 + Span(2, 150),
                  {0, 100}, {0, 150}, {0.5, 122}, {0, 10}},
        Placement{"RayThroughA", kA, kB, {200, 0}, 2, 2, 0.5,
                  Span(2, 100), Span(2, 100), Span(2, 150), Span(2, 150),
                  {100, 0}, {150, 0}, {122, 0.5}, {10, 0}},
        // A at 90 is 270 degrees behind the ray: clockwise. B at 180 is (by AngleDeg) just
        // under 180 behind: counter-clockwise, the end angle below the start angle.
        Placement{"RayOppositeB", {0, 100}, {-150, 0}, {1, 0}, 2, 3, 0.5,
                  -Span(3, 100), 90 - Span(2, 100), 180 + Span(2, 150), Span(3, 150),
                  {100, 0}, {150, 0}, {122, 0.5}, {10, 0}},
        // Ray at 359: the end angle passes 360 unnormalised, the text reads at 359.
        Placement{"EndPastFullTurn", Polar(100, 300), Polar(150, 300), Polar(50, 359), 2, 3, 0.5,
                  300 + Span(2, 100), 359 + Span(3, 100), 300 + Span(2, 150), 359 + Span(3, 150),
                  Polar(100, 359), Polar(150, 359), TextBase(Polar(125, 359), 359),
                  Polar(10, 359)}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ArcDimensionRun, ScalesPaperLengthsByTheCurrentLayerGroup) {
  jg.CurLGrp = 2;
  jg.LGrpScale[2] = 100;
  const auto lines = Run();
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], "lg2");
  // Gap and overshoot 200 along the circles; the text style's sizes go out unscaled.
  ExpectGeometry(lines[kArcALine], "ci", {0, 0, 100, Span(200, 100), 90 + Span(200, 100), 1, 0});
  ExpectGeometry(lines[kArcBLine], "ci", {0, 0, 150, Span(200, 150), 90 + Span(200, 150), 1, 0});
  EXPECT_EQ(lines[kStyleLine], "cn0 2 2 0 1");
  // Text length 600 and distance 50.
  ExpectGeometry(lines[kDimTextLine], "cs", {-50, 125 - 300, 0, 10}, "50.000");
  // Arrows of 300 reach 579.6 together, more than the line's 50: both stand outside.
  Lines markers(lines.begin() + kDimTextLine + 1, lines.end());
  std::vector<dimtest::ExpectedLine> expected = ArrowLines({0, 100}, 300, 270);
  expected.push_back(Exact("z3"));
  const auto atD2 = ArrowLines({0, 150}, 300, 90);
  expected.insert(expected.end(), atD2.begin(), atD2.end());
  ExpectLines(markers, expected);
}

class ArcDimensionLayerGroup : public ArcDimensionRun, public ::testing::WithParamInterface<int> {};

TEST_P(ArcDimensionLayerGroup, OutsideTheScaleTableLeavesPaperLengthsUnscaled) {
  jg.LGrpScale.fill(100);
  jg.CurLGrp = GetParam();
  const auto lines = Run();
  ASSERT_GT(lines.size(), kArcALine);
  ExpectGeometry(lines[kArcALine], "ci", {0, 0, 100, Span(2, 100), 90 + Span(2, 100), 1, 0});
}

INSTANTIATE_TEST_SUITE_P(Groups, ArcDimensionLayerGroup, ::testing::Values(16, -1, 1000));

TEST_F(ArcDimensionRun, ZeroLengthLineStillGetsArcsAndMarkers) {
  SetPoints({0, 0}, {100, 0}, {0, -100}, {0, 100});
  const auto lines = Run();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "msg"), 0);
  int arcs = 0, straight = 0, texts = 0;
  for (const auto& line : lines) {
    const auto parsed = dimtest::ParseGeometryLine(line);
    if (parsed.key == "ci") ++arcs;
    if (parsed.key == "cs") ++texts;
    if (parsed.key.empty() && parsed.numbers.size() == 4) ++straight;
  }
  EXPECT_EQ(arcs, 2);
  EXPECT_EQ(texts, 0);
  EXPECT_EQ(straight, 4);
}

struct StyleCase {
  const char* name;
  int curMjs;
  int choice;
  std::string styleLine;
  double textLength;  // of "50.000" in the style used
};

void PrintTo(const StyleCase& c, std::ostream* os) {
  *os << c.name;
}

class ArcDimensionTextStyle : public ArcDimensionRun,
                              public ::testing::WithParamInterface<StyleCase> {};

TEST_P(ArcDimensionTextStyle, DimensionUsesTheChosenStyle) {
  const StyleCase& c = GetParam();
  jg.CurMjs = c.curMjs;
  jg.Mojisyu[4] = TJwwMojisyu{4, 5, 1, 3};  // "50.000" measures 6 * (4 + 1) / 2 = 15
  settings.s = c.choice;
  const auto lines = Run();
  ASSERT_GT(lines.size(), kDimTextLine);
  EXPECT_EQ(lines[kStyleLine], c.styleLine);
  EXPECT_EQ(lines[kStyleLine + 1], "msg");
  ExpectGeometry(lines[kDimTextLine], "cs", {-0.5, 125 - c.textLength / 2, 0, 10}, "50.000");
}

INSTANTIATE_TEST_SUITE_P(
    Choices, ArcDimensionTextStyle,
    ::testing::Values(StyleCase{"Numbered", 0, 4, "cn4", 15},
                      StyleCase{"CurrentNumbered", 4, 0, "cn4", 15},
                      StyleCase{"CurrentFree", 0, 0, "cn0 2 2 0 1", 6},
                      // Style 1 has the initial sizes 3, 3, 0: "50.000" measures 9.
                      StyleCase{"CurrentOutOfRangeUsesStyle1", 12, 0, "cn1", 9},
                      StyleCase{"NoSelectionUsesCurrent", 4, -1, "cn4", 15},
                      StyleCase{"NoSelectionUsesCurrentFree", 0, -1, "cn0 2 2 0 1", 6},
                      StyleCase{"BeyondTheListUsesCurrent", 0, 11, "cn0 2 2 0 1", 6}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

// Arrows 1000 mm long at the scale 1.5e305 reach 1.45e308 units back from their tips. They point
// inwards (too long for the line), so the arrow at the far end reaches beyond the range of
// doubles, at the start or at the end point: OK refuses, never writes a broken arrow. At a tenth
// of the length the same dimension is drawn.
TEST_F(ArcDimensionRun, ArrowReachingBeyondTheRangeOfNumbersIsRefused) {
  jg.LGrpScale.fill(1.5e305);
  settings.g = settings.o = settings.dt = 0;
  const struct {
    double a, b, alen;
    ArcDimensionFault fault;
  } cases[] = {
      {0.4e308, 0.5e308, 1000, ArcDimensionFault::OutOfRange},
      {0.5e308, 0.4e308, 1000, ArcDimensionFault::OutOfRange},
      {0.4e308, 0.5e308, 100, ArcDimensionFault::None},
      {0.5e308, 0.4e308, 100, ArcDimensionFault::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.alen);
    SetPoints({0, 0}, {c.a, 0}, {c.b, 0}, {0, 1});
    settings.alen = c.alen;
    EXPECT_EQ(FindArcDimensionFault(jg, settings), c.fault);
  }
}

TEST_F(ArcDimensionRun, RestoresTheHostsTextStyleAfterTheMarkers) {
  jg.CurMjs = 4;
  settings.s = 2;
  const auto lines = Run();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[kStyleLine], "cn2");
  EXPECT_EQ(lines.back(), "cn4");
}

}  // namespace
