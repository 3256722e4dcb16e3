// The preview pane's size, in units of 96 DPI: the room the pane takes right of the settings when
// the user sizes the window, and the size the settings file keeps for the next start. The
// settings keep their designed place; the pane is never smaller than designed. Header only, with
// nothing but the standard library and the layout table, so that the end-to-end driver sizes and
// checks the window by the same rules.
#pragma once

#include <algorithm>
#include <cstdint>

#include "app/Form1Layout.h"

struct PaneSize {
  int32_t width = 0;
  int32_t height = 0;
  friend bool operator==(const PaneSize&, const PaneSize&) = default;
};

// The pane as designed: the least room it has.
inline constexpr PaneSize kDesignedPaneSize{form1_layout::FindPlace(u"PreviewPane")->width,
                                            form1_layout::FindPlace(u"PreviewPane")->height};

// Beyond any screen's work area on either side, at any density: a larger size is no size a user
// gave the pane. Scaled to the densest screens (a few times 96 DPI), it stays far within the
// range of a window's size.
inline constexpr int32_t kLargestPaneExtent = 16384;

// True when both sides lie from the designed pane's up to kLargestPaneExtent.
constexpr bool PaneSizeInRange(PaneSize size) {
  return size.width >= kDesignedPaneSize.width && size.height >= kDesignedPaneSize.height &&
         size.width <= kLargestPaneExtent && size.height <= kLargestPaneExtent;
}

// A stored size as the pane takes it: the size itself when it is in range, otherwise the
// designed size as a whole (a side that is no number reads as 0, which is out of range).
constexpr PaneSize PaneSizeOrDesigned(PaneSize stored) {
  return PaneSizeInRange(stored) ? stored : kDesignedPaneSize;
}

// The client area that holds the settings and, right of them, the pane at size.
constexpr PaneSize ClientSizeWithPane(PaneSize size) {
  return {form1_layout::kClientWidth + size.width,
          std::max(form1_layout::kClientHeight, size.height)};
}

// The pane's size in a client area of width x height: the room right of the settings, brought
// into range side by side (a window the system made smaller than asked still gives the designed
// pane).
constexpr PaneSize PaneSizeInClient(int32_t width, int32_t height) {
  const int64_t room = int64_t{width} - form1_layout::kClientWidth;
  return {
      static_cast<int32_t>(std::clamp<int64_t>(room, kDesignedPaneSize.width, kLargestPaneExtent)),
      std::clamp(height, kDesignedPaneSize.height, kLargestPaneExtent)};
}
