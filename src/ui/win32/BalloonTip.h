// A balloon that points at a control of the dialog and says something about it: why OK refused
// the value in it. It is a tracking tooltip owned by the dialog window, so that it stands where it
// is put and goes away only when told (or with the window). Its window answers WM_GETTEXT with
// the text it shows, as every tooltip does, so that a screen reader or a test can read it.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace ui {

class BalloonTip {
 public:
  explicit BalloonTip(HINSTANCE instance) : instance_(instance) {}
  ~BalloonTip();
  BalloonTip(const BalloonTip&) = delete;
  BalloonTip& operator=(const BalloonTip&) = delete;

  // Shows text, its lines ("\n") one under the other and each wrapped at maxWidth pixels, in font,
  // with the balloon's stem at the middle of the control's lower edge. A tip shown before goes.
  void Show(HWND owner, HWND control, const std::u16string& text, HFONT font, int maxWidth);
  void Hide();
  bool Shown() const { return shown_; }

 private:
  bool Create(HWND owner);

  HINSTANCE instance_;
  HWND tip_ = nullptr;
  HWND owner_ = nullptr;
  std::wstring text_;  // the tool's text, which the tooltip reads when it shows
  bool shown_ = false;
};

}  // namespace ui
