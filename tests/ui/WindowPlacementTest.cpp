// A window is moved only when its title bar would be out of reach, and then by as little as
// brings it back; widened by its pane, it moves left as far as the pane needs.
#include <gtest/gtest.h>

#include "ui/WindowPlacement.h"

namespace {

using ui::ScreenOffset;
using ui::ScreenRect;

// A window 321 pixels wide whose title bar is the top 26 pixels, at (left, top).
constexpr int32_t kWidth = 321;
constexpr int32_t kTitle = 26;

ScreenRect TitleBarAt(int32_t left, int32_t top) {
  return {left, top, left + kWidth, top + kTitle};
}

TEST(WindowPlacement, OnlyATitleBarOutOfReachMovesAndByAsLittleAsNeeded) {
  const ScreenRect screen{0, 0, 1024, 768};
  struct Case {
    int32_t left;
    int32_t top;
    ScreenOffset move;
  };
  const Case cases[] = {
      {50, 50, {0, 0}},                       // the default place
      {0, 0, {0, 0}},                         // flush with the top-left corner
      {1024 - kWidth, 768 - kTitle, {0, 0}},  // the title bar just on: the rest below
      {1024 - kWidth + 1, 100, {-1, 0}},      // one pixel too far right
      {100, 768 - kTitle + 1, {0, -1}},       // one pixel too low
      {1020, 760, {1024 - kWidth - 1020, 768 - kTitle - 760}},  // a 4 x 8 sliver
      {-320, 100, {320, 0}},                                    // one column left on the screen
      {100, -350, {0, 350}},                                    // the title bar above the screen
      {-5000, -5000, {5000, 5000}},                             // far away
      {5000, 5000, {1024 - kWidth - 5000, 768 - kTitle - 5000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::TitleBarIntoReach(TitleBarAt(c.left, c.top), screen), c.move)
        << c.left << ", " << c.top;
  }
}

TEST(WindowPlacement, TheWorkAreaOfAnotherMonitorOrBesideTheTaskBarCounts) {
  // A second monitor left of the first, and a task bar 40 pixels tall along its bottom.
  const ScreenRect work{-1280, 0, 0, 984};
  EXPECT_EQ(ui::TitleBarIntoReach(TitleBarAt(-1000, 500), work), (ScreenOffset{0, 0}));
  EXPECT_EQ(ui::TitleBarIntoReach(TitleBarAt(-1000, 970), work), (ScreenOffset{0, 984 - 996}));
  EXPECT_EQ(ui::TitleBarIntoReach(TitleBarAt(-100, 10), work), (ScreenOffset{-kWidth + 100, 0}));
  // A work area narrower than the title bar: its left end, with the window's menu, in reach.
  EXPECT_EQ(ui::TitleBarIntoReach(TitleBarAt(50, 10), ScreenRect{0, 0, 200, 600}),
            (ScreenOffset{-50, 0}));
  EXPECT_EQ(ui::TitleBarIntoReach(TitleBarAt(-90, 10), ScreenRect{0, 0, 200, 600}),
            (ScreenOffset{90, 0}));
}

TEST(WindowPlacement, AWidenedWindowMovesLeftAsFarAsItsPaneNeeds) {
  const ScreenRect screen{0, 0, 1024, 768};
  struct Case {
    ScreenRect window;
    int32_t left;
  };
  const Case cases[] = {
      {{100, 50, 821, 413}, 100},    // fits
      {{303, 50, 1024, 413}, 303},   // just fits
      {{600, 100, 1321, 463}, 303},  // moved left until its right edge is the screen's
      {{200, 100, 1300, 463}, 0},    // wider than the screen: only to its left edge
      {{-30, 100, 1100, 463}, 0},    // and there, the left edge in reach
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::LeftAfterWidening(c.window, screen), c.left) << c.window.left;
  }
}

}  // namespace
