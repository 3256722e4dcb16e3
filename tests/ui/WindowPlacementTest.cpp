// A window is moved only when its title bar would be out of reach, and then by as little as
// brings it back; widened by its pane, it moves left as far as the pane needs.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "ui/WindowPlacement.h"

namespace {

using ui::ScreenPoint;
using ui::ScreenRect;

// A window 321 pixels wide whose title bar is its top 26 pixels.
constexpr int32_t kWidth = 321;
constexpr int32_t kTitle = 26;
constexpr ScreenRect kTitleBar{0, 0, kWidth, kTitle};

// Where a window stored at (left, top) stands.
ScreenPoint Placed(int32_t left, int32_t top, const ScreenRect& workArea) {
  return ui::TitleBarIntoReach(ScreenPoint{left, top}, kTitleBar, workArea);
}

TEST(WindowPlacement, OnlyATitleBarOutOfReachMovesAndByAsLittleAsNeeded) {
  const ScreenRect screen{0, 0, 1024, 768};
  constexpr int32_t kRight = 1024 - kWidth;  // the most a window's left may be
  constexpr int32_t kLow = 768 - kTitle;     // the most its top may be
  struct Case {
    int32_t left;
    int32_t top;
    ScreenPoint at;
  };
  const Case cases[] = {
      {50, 50, {50, 50}},                // the default place
      {0, 0, {0, 0}},                    // flush with the top-left corner
      {kRight, kLow, {kRight, kLow}},    // the title bar just on: the rest below
      {kRight + 1, 100, {kRight, 100}},  // one pixel too far right
      {100, kLow + 1, {100, kLow}},      // one pixel too low
      {1020, 760, {kRight, kLow}},       // a 4 x 8 sliver
      {-320, 100, {0, 100}},             // one column left on the screen
      {100, -350, {100, 0}},             // the title bar above the screen
      {-5000, -5000, {0, 0}},            // far away
      {5000, 5000, {kRight, kLow}},
      {INT32_MAX, 100, {kRight, 100}},  // the farthest a stored position can be
      {100, INT32_MAX, {100, kLow}},
      {INT32_MIN, 100, {0, 100}},
      {100, INT32_MIN, {100, 0}},
      {INT32_MAX, INT32_MAX, {kRight, kLow}},
      {INT32_MIN, INT32_MIN, {0, 0}},
      {INT32_MAX, INT32_MIN, {kRight, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Placed(c.left, c.top, screen), c.at) << c.left << ", " << c.top;
  }
}

TEST(WindowPlacement, TheWorkAreaOfAnotherMonitorOrBesideTheTaskBarCounts) {
  // A second monitor left of the first, and a task bar 40 pixels tall along its bottom.
  const ScreenRect work{-1280, 0, 0, 984};
  EXPECT_EQ(Placed(-1000, 500, work), (ScreenPoint{-1000, 500}));
  EXPECT_EQ(Placed(-1000, 970, work), (ScreenPoint{-1000, 984 - kTitle}));
  EXPECT_EQ(Placed(-100, 10, work), (ScreenPoint{-kWidth, 10}));
  EXPECT_EQ(Placed(INT32_MAX, INT32_MAX, work), (ScreenPoint{-kWidth, 984 - kTitle}));
  // A work area narrower than the title bar: its left end, with the window's menu, in reach.
  EXPECT_EQ(Placed(50, 10, ScreenRect{0, 0, 200, 600}), (ScreenPoint{0, 10}));
  EXPECT_EQ(Placed(-90, 10, ScreenRect{0, 0, 200, 600}), (ScreenPoint{0, 10}));
  EXPECT_EQ(Placed(INT32_MAX, 10, ScreenRect{0, 0, 200, 600}), (ScreenPoint{0, 10}));
  // The title bar below the window's corner, inside invisible borders: the bar is what must lie
  // on the work area.
  EXPECT_EQ(ui::TitleBarIntoReach(ScreenPoint{INT32_MAX, INT32_MIN}, ScreenRect{7, 1, 314, 31},
                                  ScreenRect{0, 0, 1024, 768}),
            (ScreenPoint{1024 - 314, -1}));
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

// A window that grew taller (the pane opened at a stored height, or the density rose) moves up as
// far as its bottom edge needs, never past the work area's top; one that fits stays.
TEST(WindowPlacement, AWindowGrownTallerMovesUpAsFarAsItsBottomNeeds) {
  const ScreenRect screen{0, 40, 1024, 768};
  struct Case {
    ScreenRect window;
    int64_t top;
  };
  const Case cases[] = {
      {{100, 50, 821, 413}, 50},     // fits
      {{100, 405, 821, 768}, 405},   // just fits
      {{100, 600, 821, 1000}, 368},  // moved up until its bottom edge is the work area's
      {{100, 300, 821, 1200}, 40},   // taller than the work area: only to its top edge
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::TopAfterGrowingTaller(c.window, screen), c.top) << c.window.top;
  }
}

// A size the user gave the window is kept only while it fits on the work area; a size out of
// reach comes back as designed, not cut to the screen.
TEST(WindowPlacement, ASizeBeyondTheWorkAreaFallsBackToTheDesignedOne) {
  const ScreenRect work{0, 0, 1024, 738};
  const ui::ScreenSize designed{731, 373};
  struct Case {
    ui::ScreenSize wanted;
    ui::ScreenSize opened;
  };
  const Case cases[] = {
      {{1000, 600}, {1000, 600}}, {{1024, 738}, {1024, 738}},  // the whole work area
      {{1025, 600}, designed},    {{1000, 739}, designed},    {{INT32_MAX, INT32_MAX}, designed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ui::SizeWithinReach(c.wanted, designed, work), c.opened) << c.wanted.width;
  }
}

// Dragging a border outwards stops at the work area's edge, and an edge beyond it already goes no
// further out; dragging inwards goes where it is dragged.
TEST(WindowPlacement, ADraggedBorderStopsAtTheWorkAreasEdge) {
  const ScreenRect work{0, 0, 1024, 738};
  struct Case {
    ScreenRect now;
    ScreenRect proposed;
    ScreenRect sized;
  };
  const Case cases[] = {
      {{50, 50, 800, 450}, {50, 50, 900, 600}, {50, 50, 900, 600}},     // within: as dragged
      {{50, 50, 800, 450}, {50, 50, 3000, 3000}, {50, 50, 1024, 738}},  // stops at the edges
      {{50, 50, 800, 450}, {-900, -900, 800, 450}, {0, 0, 800, 450}},   // left and top too
      {{50, 50, 1100, 450}, {50, 50, 1200, 800}, {50, 50, 1100, 738}},  // already beyond
      {{50, 50, 1100, 800}, {50, 50, 900, 600}, {50, 50, 900, 600}},    // inwards from beyond
  };
  for (const Case& c : cases) {
    const ScreenRect sized = ui::SizedWithinWorkArea(c.now, c.proposed, work);
    EXPECT_EQ((std::array{sized.left, sized.top, sized.right, sized.bottom}),
              (std::array{c.sized.left, c.sized.top, c.sized.right, c.sized.bottom}))
        << c.proposed.right;
  }
}

}  // namespace
