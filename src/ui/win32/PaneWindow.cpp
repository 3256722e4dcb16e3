#include "ui/win32/PaneWindow.h"

#include "ui/DpiScale.h"

namespace ui {

HWND PaneWindow::Make(const WindowCreation& creation) {
  if (host_ == nullptr) return nullptr;
  const Rect p = ScaleToDpi(pane_.Place, creation.dpi);
  return host_->Create(creation.parent, RECT{p.left, p.top, p.left + p.width, p.top + p.height});
}

void PaneWindow::Place() {
  host_->SetDensity(Dpi());
  ControlWindow::Place();
}

void PaneWindow::PushOut() {
  host_->SetVisible(pane_.Visible);
}

}  // namespace ui
