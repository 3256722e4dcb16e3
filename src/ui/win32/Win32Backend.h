// The window layer's Windows backend: realises a Form's control objects as real Win32 windows
// (a fixed dialog-like main window, panels, statics, edits, drop-down lists, buttons), keeps them
// in step with the model and runs the message loop. Enter and Esc press the form's default and
// cancel buttons wherever the focus is, unless a drop-down list is open; Tab follows the model's
// tab order. A balloon tip goes with the user's next key or click. The model's places and font sizes are units of 96 DPI: the window is laid out at
// its monitor's density when it is created and again when it moves to a monitor of another
// density. The window's logic never sees a handle.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/WindowBackend.h"
#include "ui/win32/BalloonTip.h"

namespace ui {

class PreviewPane;

class Win32Backend : public WindowBackend {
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
  void SetPreviewPane(PreviewPane* pane) { pane_ = pane; }

  // Shows the form (its OnShow first), then runs the message loop until the window is gone.
  // Returns the program's exit status.
  int Run(Form& form);

  // The density the window is laid out at, and a designed length (96-DPI units) in its pixels.
  int Dpi() const { return dpi_; }
  int32_t Scaled(int32_t units) const;

 private:
  static LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // Messages that the main window and the panels share: commands and control colours.
  bool HandleCommonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  LRESULT HandleFormMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  void RegisterClasses();
  void CreateChildren(const Control& parent);
  HWND CreateControl(const Control& control, HWND parentWindow);
  // Lays the window out at dpi: fonts, every control's place, the frame around the client area.
  void ApplyDpi(int dpi);
  void MakeFonts();
  HFONT FontOf(const Control& control) const;
  // Puts a control at its designed place scaled to the window's density; labels grow to show
  // their whole caption and line, a closed list is exactly its designed height.
  void PlaceControl(const Control& control);
  void PlaceLabel(const Label& label, HWND hwnd);
  void PlaceDropDown(const Control& list, HWND hwnd);
  SIZE FrameSize(const Form& form) const;
  void OnCommand(HWND from, WORD code);
  void PushOutEditText(const Edit& edit, HWND hwnd);
  // Enter and Esc, taken before the dialog navigation sees them. True when handled.
  bool HandleDialogKey(const MSG& msg);
  bool AnyListDropped() const;
  void UpdateRadioTabStops(const Control& parent);
  // Moves the window to the form's position. Before the window is shown (the stored position),
  // a position whose title bar is not wholly on the nearest monitor's work area is moved as little
  // as brings it there. widened: the window has just grown wider (the preview pane opened), and
  // is moved left as far as the work area needs, so that the pane is not left beyond the
  // screen's edge.
  void PlaceWindow(const Form& form, bool widened = false);
  // True when the window grew wider.
  bool SizeWindow(const Form& form);
  HWND CreatePane(const Control& control, HWND parentWindow);
  // A change the user made to an edit, list, check box or radio button.
  void OnValueChanged(const Control& control, WORD code);

  HBRUSH BrushFor(int32_t color);
  HWND WindowOf(const Control& control) const;
  Control* ControlOf(HWND hwnd) const;
  int32_t ColorOf(HWND hwnd) const;

  HINSTANCE instance_;
  int iconResource_;
  Form* form_ = nullptr;
  HWND window_ = nullptr;
  HWND focus_ = nullptr;  // the control that gets the focus back when the window is activated
  int dpi_ = 96;
  PreviewPane* pane_ = nullptr;
  BalloonTip tip_;  // at a refused field until the user's next key or click
  bool pushing_ = false;  // a push is under way: the controls' change notices are our own
  HFONT windowFont_ = nullptr;
  std::unordered_map<const Control*, HFONT> ownFonts_;  // labels with a font of their own
  bool pushingText_ = false;  // an edit shows the model's text: its change is not the user's
  std::map<int32_t, HBRUSH> brushes_;
  std::unordered_map<const Control*, HWND> windows_;
  std::unordered_map<HWND, Control*> controls_;
  // The entries last put into each drop-down list, so that a push refills only what changed.
  std::unordered_map<const Control*, std::vector<std::u16string>> shownItems_;
};

}  // namespace ui
