/*
 * Pins the plane geometry routines to known results: the direction of a vector, comparison within
 * a tolerance, rotation about a point, and distance. Angles and distances are mostly compared for
 * exact equality, so a changed constant or order of operations can fail here. Rotated points are
 * only held to within 1e-13.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "util/MyFunc.h"

namespace {

// The shortest text that reads back as the same double.
std::string Shortest(double value) {
  // The shortest form of a double needs at most 24 characters. to_chars writes no terminator, so
  // the length has to come from result.ptr.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

struct AngleCase {
  double dx;
  double dy;
  const char* degrees;
};

// Dividing by 3.14159265358979, slightly less than pi, makes a quarter turn come out as
// 90.00000000000009. For (0, -1) the same excess is negative before 360 is added, hence
// 269.9999999999999.
TEST(AngleDeg, UsesPiToFourteenDecimals) {
  const AngleCase cases[] = {
      {0, 0, "0"},
      {1, 0, "0"},
      {1, -1e-12, "0"},  // within the tolerance of the x axis, not just below 360
      {1, 1e-12, "0"},
      {1e-15, -1e-15, "0"},  // too short to have a direction
      {0, 1, "90.00000000000009"},
      {-1, 0, "180.00000000000017"},
      {0, -1, "269.9999999999999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shortest(AngleDeg(c.dx, c.dy)), c.degrees) << c.dx << "," << c.dy;
  }
}

TEST(AngleRad, StaysBelowTheFullTurn) {
  EXPECT_EQ(AngleRad(0, 0), 0);
  EXPECT_EQ(AngleRad(1, 0), 0);
  EXPECT_EQ(AngleRad(0, 1), std::atan2(1.0, 0.0));
  // The turn added to a negative angle is twice the fourteen-decimal pi, not the double nearest to
  // a full turn.
  EXPECT_EQ(AngleRad(0, -1), -std::atan2(1.0, 0.0) + 6.28318530717958);
  const double justBelow = AngleRad(1, -1e-9);
  EXPECT_GT(justBelow, 6.28);
  EXPECT_LT(justBelow, 6.28318530717958);
  EXPECT_EQ(AngleRad(1, 1e-9), 1e-9);
}

TEST(SameReal, IsInclusiveAtTheTolerance) {
  EXPECT_TRUE(SameReal(1, 1));
  EXPECT_TRUE(SameReal(0, 1e-10));
  EXPECT_TRUE(SameReal(-1e-10, 0));
  EXPECT_FALSE(SameReal(0, 1.0000001e-10));
  EXPECT_FALSE(SameReal(1, 1.001));
}

TEST(RotatePoint, TurnsCounterClockwiseAboutTheCentre) {
  struct Case {
    double x, y, cx, cy, angle, rx, ry;
  };
  // For example, (3,2) lies at offset (1,0) from its centre (2,2); a quarter turn makes that
  // (0,1), giving (2,3).
  const Case cases[] = {
      {1, 0, 0, 0, 90, 0, 1},   {1, 0, 0, 0, -90, 0, -1},
      {1, 0, 0, 0, 180, -1, 0}, {3, 2, 2, 2, 90, 2, 3},
      {5, 5, 1, 1, 0, 5, 5},    {2, 1, 1, 1, 45, 1 + std::sqrt(0.5), 1 + std::sqrt(0.5)},
  };
  for (const auto& c : cases) {
    double rx = 0, ry = 0;
    RotatePoint(c.x, c.y, c.cx, c.cy, c.angle, rx, ry);
    EXPECT_NEAR(rx, c.rx, 1e-13) << c.angle;
    EXPECT_NEAR(ry, c.ry, 1e-13) << c.angle;
  }
}

TEST(Distance, FormsTheSumInExtendedPrecision) {
  EXPECT_EQ(Distance(0, 0, 3, 4), 5);
  EXPECT_EQ(Distance(1, 1, 1, 1), 0);
  EXPECT_EQ(Distance(-1, -2, 2, 2), 5);
  // The squares overflow a double but not the extended sum.
  EXPECT_EQ(Distance(0, 0, std::ldexp(3.0, 600), std::ldexp(4.0, 600)), std::ldexp(5.0, 600));
  EXPECT_EQ(Distance(1234.5678, 0, 0, 0), 1234.5678);
}

}  // namespace
