/*
 * Joins the form's pane to the window its host makes: creation and visibility are handed to the
 * host, while placing is done here.
 */
#include "ui/win32/PaneWindow.h"

#include <algorithm>

#include "ui/DpiScale.h"

namespace ui {

HWND PaneWindow::Make(const WindowCreation& creation) {
  if (host_ == nullptr) return nullptr;
  const Rect p = ScaleToDpi(pane_.Place, creation.dpi);
  return host_->Create(creation.parent, RECT{p.left, p.top, p.left + p.width, p.top + p.height});
}

void PaneWindow::Place() {
  host_->SetDensity(Dpi());
  // The pane takes the room a larger window gives; the settings keep their place.
  Rect place = ScaledPlace();
  RECT parent{};
  GetClientRect(GetParent(Handle()), &parent);
  // With a left edge at 300 and a parent 1000 wide, a scaled width of 500 becomes 700.
  place.width = std::max<int32_t>(place.width, parent.right - place.left);
  place.height = std::max<int32_t>(place.height, parent.bottom - place.top);
  SetWindowPos(Handle(), nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void PaneWindow::PushOut() {
  host_->SetVisible(pane_.Visible);
}

}  // namespace ui
