// Which way an extension arc runs when the ray lies exactly half a turn from its measured point,
// which points from the host seldom produce exactly.
#include <gtest/gtest.h>

#include "app/ArcDimensionGeometry.h"

namespace {

struct ArcCase {
  double measured;
  double ray;
  double sa;
  double ea;
};

TEST(ExtensionArcAngles, HalfATurnAheadRunsCounterClockwiseAndMoreRunsClockwise) {
  const double gap = 1, overshoot = 2;
  const ArcCase cases[] = {
      {0, 180, 0 + gap, 180 + overshoot},             // exactly 180 ahead
      {350, 170, 350 + gap, 170 + overshoot},         // 180 ahead across the zero direction
      {0, 180.000001, 180.000001 - overshoot, -gap},  // just past 180: clockwise
      {90, 45, 45 - overshoot, 90 - gap},             // 315 ahead
      {30, 30, 30 + gap, 30 + overshoot},             // on the ray
  };
  for (const ArcCase& c : cases) {
    const ArcAngles arc = ExtensionArcAngles(c.measured, c.ray, gap, overshoot);
    EXPECT_DOUBLE_EQ(arc.sa, c.sa) << c.measured << " to " << c.ray;
    EXPECT_DOUBLE_EQ(arc.ea, c.ea) << c.measured << " to " << c.ray;
  }
}

}  // namespace
