// The form's pane, realised by the pane window the program gives (a PaneHost); without one the
// pane is not shown.
#pragma once

#include "ui/win32/ControlWindow.h"
#include "ui/win32/PaneHost.h"

namespace ui {

class PaneWindow : public ControlWindow {
 public:
  PaneWindow(Pane& pane, PaneHost* host) : ControlWindow(pane), pane_(pane), host_(host) {}

  void PushOut() override;

 protected:
  HWND Make(const WindowCreation& creation) override;
  // Tells the pane its density, then puts its window at its place there: from its designed corner
  // to the parent's right and bottom edges, where they lie beyond its designed size.
  void Place() override;

 private:
  const Pane& pane_;
  PaneHost* host_;
};

}  // namespace ui
