// Where a window may stand so that the user can reach it: its title bar, by which it is dragged,
// must lie wholly on the work area of its monitor (the screen without the task bar). A window is
// moved only when it would be out of reach, and then by as little as brings it back. Screen
// rectangles are in pixels, right and bottom exclusive.
#pragma once

#include <algorithm>
#include <cstdint>

namespace ui {

// Screen coordinates are held in 64 bits: a stored position may be any 32-bit value, and the
// extent of a window added to it must not overflow.
struct ScreenRect {
  int64_t left = 0;
  int64_t top = 0;
  int64_t right = 0;
  int64_t bottom = 0;
};

// A window's position: the top-left corner of its rectangle.
struct ScreenPoint {
  int64_t x = 0;
  int64_t y = 0;
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The rectangle, given relative to a window's top-left corner, with the window at position.
constexpr ScreenRect PlacedAt(const ScreenRect& part, ScreenPoint position) {
  return ScreenRect{position.x + part.left, position.y + part.top, position.x + part.right,
                    position.y + part.bottom};
}

// How far one edge pair [low, high) must move to lie within [areaLow, areaHigh): not at all when
// it does; otherwise as little as brings it in; a span longer than the area goes to its low edge.
constexpr int64_t ShiftIntoSpan(int64_t low, int64_t high, int64_t areaLow, int64_t areaHigh) {
  if (high - low > areaHigh - areaLow || low < areaLow) return areaLow - low;
  if (high > areaHigh) return areaHigh - high;
  return 0;
}

// Where a window at position must stand for its title bar (titleBar, relative to the window's
// top-left corner) to lie wholly on the work area: where it is when the title bar already does (a
// position stored in that range stays exactly as it is); otherwise, along each axis, moved as
// little as brings it in. A title bar wider than the work area goes to its left edge, where the
// window's menu and title begin. Any 32-bit position gives a place in reach.
constexpr ScreenPoint TitleBarIntoReach(ScreenPoint position, const ScreenRect& titleBar,
                                        const ScreenRect& workArea) {
  const ScreenRect bar = PlacedAt(titleBar, position);
  return ScreenPoint{
      position.x + ShiftIntoSpan(bar.left, bar.right, workArea.left, workArea.right),
      position.y + ShiftIntoSpan(bar.top, bar.bottom, workArea.top, workArea.bottom)};
}

// The low edge of a span [low, high) that has just grown: where it is when its high edge lies
// within the area's; otherwise moved towards the low end as far as brings the high edge in, but
// never past the area's low edge.
constexpr int64_t LowEdgeAfterGrowing(int64_t low, int64_t high, int64_t areaLow,
                                      int64_t areaHigh) {
  if (high <= areaHigh) return low;
  return std::max(areaLow, areaHigh - (high - low));
}

// The left edge of a window that has just grown wider (its preview pane opened or grew): where it
// is when its right edge is on the work area; otherwise as far left as brings the right edge onto
// it, but never past the work area's left edge.
constexpr int64_t LeftAfterWidening(const ScreenRect& window, const ScreenRect& workArea) {
  return LowEdgeAfterGrowing(window.left, window.right, workArea.left, workArea.right);
}

// The top edge of a window that has just grown taller, by the same rule: up as far as brings its
// bottom edge onto the work area, never past the work area's top edge.
constexpr int64_t TopAfterGrowingTaller(const ScreenRect& window, const ScreenRect& workArea) {
  return LowEdgeAfterGrowing(window.top, window.bottom, workArea.top, workArea.bottom);
}

// One edge being dragged from now to proposed, on an area that ends at limit on that side
// (growsUp: the edge moves outwards towards larger values). Dragged outwards, it stops at the
// limit, as the mouse stops at the screen's edge; an edge that already stood beyond the limit
// goes no further out. Dragged inwards, it goes as asked.
constexpr int64_t DraggedEdgeWithin(int64_t now, int64_t proposed, int64_t limit, bool growsUp) {
  if (growsUp) return proposed <= now ? proposed : std::max(now, std::min(proposed, limit));
  return proposed >= now ? proposed : std::min(now, std::max(proposed, limit));
}

// The rectangle a window's border is dragged to (from now to proposed), each edge kept on the
// work area by DraggedEdgeWithin: the user sizes the window up to the work area's edges.
constexpr ScreenRect SizedWithinWorkArea(const ScreenRect& now, const ScreenRect& proposed,
                                         const ScreenRect& workArea) {
  return ScreenRect{DraggedEdgeWithin(now.left, proposed.left, workArea.left, false),
                    DraggedEdgeWithin(now.top, proposed.top, workArea.top, false),
                    DraggedEdgeWithin(now.right, proposed.right, workArea.right, true),
                    DraggedEdgeWithin(now.bottom, proposed.bottom, workArea.bottom, true)};
}

// A size in pixels, of a window with its frame.
struct ScreenSize {
  int64_t width = 0;
  int64_t height = 0;
  friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

// The size a window the user sizes stands at: the one it is asked for when that fits on the work
// area, otherwise its designed size. A size out of reach (the screen became smaller, the file was
// edited by hand) is not cut to the screen: the window comes back as designed.
constexpr ScreenSize SizeWithinReach(ScreenSize wanted, ScreenSize designed,
                                     const ScreenRect& workArea) {
  const bool fits = wanted.width <= workArea.right - workArea.left &&
                    wanted.height <= workArea.bottom - workArea.top;
  return fits ? wanted : designed;
}

}  // namespace ui
