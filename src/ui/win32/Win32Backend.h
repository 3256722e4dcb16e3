// The window layer's Windows backend: realises a Form's control objects as real Win32 windows,
// one ControlWindow per control (ControlWindowFactory.h picks the class for each kind), keeps them
// in step with the model and runs the message loop. Enter and Esc press the form's default and
// cancel buttons wherever the focus is, unless a drop-down list is open; Tab follows the model's
// tab order. A balloon tip goes with the user's next key or click. The model's places and font
// sizes are units of 96 DPI: the window is laid out at its monitor's density when it is created and
// again when it moves to a monitor of another density. The window's logic never sees a handle.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/WindowBackend.h"
#include "ui/win32/BalloonTip.h"
#include "ui/win32/BrushCache.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/PaneHost.h"
#include "ui/win32/Win32Dpi.h"

namespace ui {

class FormWindow;

class Win32Backend : public WindowBackend, private ContainerMessages {
 public:
  // iconResource names the program's icon in instance's resources (0: the system's default).
  Win32Backend(HINSTANCE instance, int iconResource);
  ~Win32Backend() override;

  void Create(Form& form) override;
  void PushOut(const Control& control) override;
  void ReadBack(Control& control) override;
  void SetFocus(const Control& control) override;
  void RepaintNow(const Label& label) override;
  void ShowMessage(const Form& form, const std::u16string& text) override;
  void ShowTip(const Control& control, const std::u16string& text) override;
  void HideTip() override;
  void Close(const Form& form) override;

  // The window that realises the form's Pane control; without one the pane is not shown. Give it
  // before Create.
  void SetPreviewPane(PaneHost* pane) { pane_ = pane; }

  // Shows the form (its OnShow first), then runs the message loop until the window is gone.
  // Returns the program's exit status.
  int Run(Form& form);

 private:
  static LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // Commands and colour requests of the controls in the main window or a panel, and the
  // container's background.
  bool HandleContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                              LRESULT& result) override;
  LRESULT HandleFormMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  void CreateChildren(const Control& parent);
  // Keeps a created control's window; its handle leads back to it.
  void Keep(std::unique_ptr<ControlWindow> window);
  // Lays the window out at dpi: fonts, every control's place, the frame around the client area.
  void ApplyDpi(int dpi);
  // Enter and Esc, taken before the dialog navigation sees them. True when handled.
  bool HandleDialogKey(const MSG& msg);
  bool AnyControlKeepsEnterAndEsc() const;

  ControlWindow* WindowOf(const Control& control) const;
  ControlWindow* WindowOf(HWND hwnd) const;
  int32_t BackgroundOf(HWND container) const;

  HINSTANCE instance_;
  int iconResource_;
  Form* form_ = nullptr;
  HWND window_ = nullptr;                // the form's window while it exists
  FormWindow* formWindow_ = nullptr;     // its realisation, among windows_
  ControlWindow* paneWindow_ = nullptr;  // the pane's window, among windows_, or null
  HWND focus_ = nullptr;  // the control that gets the focus back when the window is activated
  int dpi_ = 96;
  ScaledFont windowFont_;  // the form's font at dpi_
  PaneHost* pane_ = nullptr;
  BalloonTip tip_;        // at a refused field until the user's next key or click
  bool pushing_ = false;  // the model's values are being pushed out: change notices are our own
  BrushCache brushes_;
  std::vector<std::unique_ptr<ControlWindow>> windows_;  // the form's first, then as created
  std::unordered_map<const Control*, ControlWindow*> byControl_;
  std::unordered_map<HWND, ControlWindow*> byHandle_;
};

}  // namespace ui
