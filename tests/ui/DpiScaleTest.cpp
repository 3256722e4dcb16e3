#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "ui/DpiScale.h"

namespace {

TEST(DpiScale, LengthsScaleByDpiOver96WithHalvesRoundedAwayFromZero) {
  struct Case {
    int32_t units;
    int32_t dpi;
    int32_t pixels;
  };
  const Case cases[] = {
      {13, 96, 13},    {315, 96, 315},  {13, 120, 16},              // 16.25
      {2, 120, 3},                                                  // 2.5: a half goes up
      {-2, 120, -3},                                                // and away from zero below it
      {11, 144, 17},                                                // 16.5
      {293, 144, 440}, {334, 144, 501}, {24, 192, 48}, {1, 72, 1},  // 0.75
      {0, 144, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::ScaleToDpi(c.units, c.dpi), c.pixels) << c.units << " at " << c.dpi;
  }
}

TEST(DpiScale, PlacesScaleByTheirEdgesSoThatTouchingControlsStillTouch) {
  // At 150 % a top of 1 becomes 1.5 and a height of 1 becomes 1.5: rounded apart, the upper
  // control would end at 4 and overlap the lower one, which begins at 3.
  const ui::Rect upper = ui::ScaleToDpi(ui::Rect{5, 1, 7, 1}, 144);
  const ui::Rect lower = ui::ScaleToDpi(ui::Rect{5, 2, 7, 1}, 144);
  EXPECT_EQ(upper.top + upper.height, lower.top);
  EXPECT_EQ((std::array{upper.left, upper.top, upper.width, upper.height}),
            (std::array{8, 2, 10, 1}));  // 7.5 to 18, 1.5 to 3

  const ui::Rect designed{8, 54, 60, 11};
  const ui::Rect same = ui::ScaleToDpi(designed, 96);
  EXPECT_EQ((std::array{same.left, same.top, same.width, same.height}),
            (std::array{8, 54, 60, 11}));
}

// A size the user gave the window in pixels is kept in designed units: read back and scaled again
// it comes within a pixel of where it was, and a designed length survives the trip exactly.
TEST(DpiScale, PixelsReadBackAsUnitsScaleBackWithinAPixel) {
  for (const int32_t dpi : {96, 120, 144, 168, 192, 288}) {
    for (int32_t units = 0; units <= 20000; ++units) {
      ASSERT_EQ(ui::UnitsAtDpi(ui::ScaleToDpi(units, dpi), dpi), units) << units << " at " << dpi;
    }
    for (int32_t pixels = 0; pixels <= 20000; ++pixels) {
      const int32_t again = ui::ScaleToDpi(ui::UnitsAtDpi(pixels, dpi), dpi);
      ASSERT_LE(std::abs(again - pixels), 1) << pixels << " at " << dpi;
    }
  }
  EXPECT_EQ(ui::UnitsAtDpi(1102, 144), 735);  // 734.67
  EXPECT_EQ(ui::UnitsAtDpi(3, 144), 2);       // 2: a half goes up
  EXPECT_EQ(ui::UnitsAtDpi(-3, 144), -2);     // and away from zero below it
  EXPECT_EQ(ui::UnitsAtDpi(INT32_MAX, 96), INT32_MAX);
}

}  // namespace
