// Where a window may stand so that the user can reach it: its title bar, by which it is dragged,
// must lie wholly on the work area of its monitor (the screen without the task bar). A window is
// moved only when it would be out of reach, and then by as little as brings it back. Screen
// rectangles are in pixels, right and bottom exclusive.
#pragma once

#include <algorithm>
#include <cstdint>

namespace ui {

struct ScreenRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

struct ScreenOffset {
  int32_t dx = 0;
  int32_t dy = 0;
  friend bool operator==(const ScreenOffset&, const ScreenOffset&) = default;
};

// How far one edge pair [low, high) must move to lie within [areaLow, areaHigh): not at all when
// it does; otherwise as little as brings it in; a span longer than the area goes to its low edge.
constexpr int32_t ShiftIntoSpan(int32_t low, int32_t high, int32_t areaLow, int32_t areaHigh) {
  if (high - low > areaHigh - areaLow || low < areaLow) return areaLow - low;
  if (high > areaHigh) return areaHigh - high;
  return 0;
}

// How far a window must move for its title bar to lie wholly on the work area: no move when it
// already does (a position stored in that range stays exactly as it is); otherwise, along each
// axis, as little as brings it in. A title bar wider than the work area goes to its left edge,
// where the window's menu and title begin.
constexpr ScreenOffset TitleBarIntoReach(const ScreenRect& titleBar, const ScreenRect& workArea) {
  return ScreenOffset{ShiftIntoSpan(titleBar.left, titleBar.right, workArea.left, workArea.right),
                      ShiftIntoSpan(titleBar.top, titleBar.bottom, workArea.top, workArea.bottom)};
}

// The left edge of a window that has just grown wider (its preview pane opened): where it is
// when its right edge is on the work area; otherwise as far left as brings the right edge onto
// it, but never past the work area's left edge.
constexpr int32_t LeftAfterWidening(const ScreenRect& window, const ScreenRect& workArea) {
  if (window.right <= workArea.right) return window.left;
  return std::max(workArea.left, workArea.right - (window.right - window.left));
}

}  // namespace ui
