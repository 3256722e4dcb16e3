#include "ui/win32/LabelWindow.h"

#include <algorithm>

namespace ui {

HWND LabelWindow::Make(const WindowCreation& creation) {
  const DWORD align = label_.Centered ? SS_CENTER : SS_LEFT;
  return MakeChild(creation, align | TabStop(), 0);
}

void LabelWindow::Place() {
  Rect place = ScaledPlace();
  // A line of the label's font always fits: a label is never shorter than its font's line.
  place.height = std::max(place.height, LineHeightOf(Handle(), CurrentFont()));
  // A left-aligned label grows to show its whole caption, as the toolkit's self-sizing labels
  // do; the designed width is kept as the least width.
  if (!label_.Centered && label_.Alignment == Align::None) {
    place.width =
        std::max<int32_t>(place.width, TextExtent(Handle(), CurrentFont(), label_.Caption).cx);
  }
  SetWindowPos(Handle(), nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void LabelWindow::PushOut() {
  SetTextIfChanged(Handle(), label_.Caption);
  Place();
}

}  // namespace ui
