// A panel: a window of its own class that holds controls, fills itself with its colour and draws
// a raised one-pixel edge, as the toolkit draws a panel. Its controls' commands and colour
// requests go to the container's handler.
#pragma once

#include "ui/win32/ControlWindow.h"

namespace ui {

class PanelWindow : public ControlWindow {
 public:
  PanelWindow(Panel& panel, ContainerMessages& messages)
      : ControlWindow(panel), panel_(panel), messages_(messages) {}

  int32_t BackgroundColor() const override { return panel_.Color; }

 protected:
  HWND Make(const WindowCreation& creation) override;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  const Panel& panel_;
  ContainerMessages& messages_;
};

}  // namespace ui
