// The form's own window: a dialog-like top-level window with the program's icon, its title the
// form's caption, its client area the form's size at the density it is laid out at, and its
// position the form's, kept within the user's reach. Its border is fixed, or a sizing border
// while the form is Resizable; a size that does not fit on the work area gives way to the least
// one. Its messages go to the window procedure the backend gives.
#pragma once

#include "ui/DpiScale.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/Win32Placement.h"

namespace ui {

class FormWindow : public ControlWindow {
 public:
  // iconResource names the program's icon in the instance's resources (0: the system's
  // default); procedure gets the window's messages, with param as the creation parameter.
  FormWindow(Form& form, int iconResource, WNDPROC procedure, void* param)
      : ControlWindow(form),
        form_(form),
        iconResource_(iconResource),
        procedure_(procedure),
        param_(param) {}

  // The title, the border, the size (wider while the pane is open) and the position.
  void PushOut() override;
  // The window's size at dpi: its frame around the form's client area there, which holds the
  // pane while the pane is shown.
  SIZE SizeAt(int dpi) const;
  // The window's position and, while the user may size it, its client size in designed units.
  void ReadBack() override;
  // The least and largest size the user may drag the window to: while the form is Resizable, its
  // least client size at the window's density, and the work area of the window's monitor.
  void LimitSizing(MINMAXINFO& limits) const;
  // The rectangle the user is dragging the window's border to, kept on the work area of the
  // window's monitor (WM_SIZING).
  void KeepDragOnWorkArea(RECT& proposed) const;
  int32_t BackgroundColor() const override { return form_.Color; }

 protected:
  // The window at its designed size (96 DPI) and at the form's position, still hidden.
  HWND Make(const WindowCreation& creation) override;
  // Sizes the client area to the form's size at the window's density; the position stays.
  void Place() override;
  // A top-level window is in no group: its WS_GROUP bit is the minimise box.
  bool StartsGroupAfter(const Control*) const override { return false; }

 private:
  // Gives the window a sizing border while the form is Resizable, a fixed one otherwise.
  void ApplyBorder();
  // The client size in pixels the window is given at its density: the form's, or its least one
  // when the window would not fit on the work area at (left, top).
  PixelSize ClientWithinReach(int left, int top) const;
  // Sizes the window to ClientWithinReach; tells which way it grew.
  Growth SizeWithinReach(int left, int top);

  Form& form_;
  const int iconResource_;
  const WNDPROC procedure_;
  void* const param_;
};

}  // namespace ui
