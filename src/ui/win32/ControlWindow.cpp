/*
 * Holds the steps shared by the controls' windows, with the kinds filling in the virtual ones.
 * Create settles density and font, calls Make, then sends the font, runs SetUp and places the
 * window; SetDensity repeats the font and placing steps on the existing window, so it needs a
 * successful Create first.
 */
#include "ui/win32/ControlWindow.h"

#include <algorithm>

#include "platform/win32/WideName.h"
#include "ui/DpiScale.h"
#include "ui/win32/WindowClass.h"

namespace ui {

HWND ControlWindow::Create(const WindowCreation& creation) {
  dpi_ = creation.dpi;
  ownFont_ = OwnFont() != nullptr ? ScaledFont(*OwnFont(), dpi_) : ScaledFont();
  font_ = ownFont_.Handle() != nullptr ? ownFont_.Handle() : creation.windowFont;
  hwnd_ = Make(creation);
  if (hwnd_ == nullptr) return nullptr;
  // The style is added after creation because dialog navigation reads WS_GROUP from the window
  // when an arrow key is pressed.
  if (StartsGroupAfter(creation.previous)) {
    SetWindowLongPtrW(hwnd_, GWL_STYLE, GetWindowLongPtrW(hwnd_, GWL_STYLE) | WS_GROUP);
  }
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  SetUp();
  Place();
  return hwnd_;
}

void ControlWindow::SetDensity(int dpi, HFONT windowFont) {
  dpi_ = dpi;
  // The window takes its new font before the old one is deleted.
  ScaledFont own = OwnFont() != nullptr ? ScaledFont(*OwnFont(), dpi) : ScaledFont();
  // Until the move at the end, the old font stays alive in ownFont_, while the new one is held by
  // the local variable.
  font_ = own.Handle() != nullptr ? own.Handle() : windowFont;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  Place();
  ownFont_ = std::move(own);
}

int32_t ControlWindow::BackgroundColor() const {
  return static_cast<int32_t>(GetSysColor(COLOR_BTNFACE));
}

void ControlWindow::Place() {
  const Rect place = ScaledPlace();
  SetWindowPos(hwnd_, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// For a child window the menu parameter of CreateWindowExW carries the control identifier, hence
// the cast.
HWND ControlWindow::MakeChild(const WindowCreation& creation, DWORD style, DWORD exStyle, void* createParam) const {
  const Rect place = ScaleToDpi(control_.Place, creation.dpi);
  return CreateWindowExW(
      exStyle, WindowClassOf(control_.Kind), platform::WideName(ShownCaption()), WS_CHILD | WS_VISIBLE | style,
      place.left, place.top, place.width, place.height, creation.parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(creation.id)), creation.instance, createParam);
}

Rect ControlWindow::ScaledPlace() const {
  return ScaleToDpi(control_.Place, dpi_);
}

std::u16string WindowText(HWND hwnd) {
  // The extra character is room for the terminator that GetWindowTextW writes: "OK" needs 3, the
  // call returns 2, and the resize drops the rest. The reported length may exceed the real one, so
  // the returned count decides.
  std::u16string text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
  const int length =
      GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(length, 0)));
  return text;
}

void SetTextIfChanged(HWND hwnd, const std::u16string& text) {
  if (WindowText(hwnd) != text) SetWindowTextW(hwnd, platform::WideName(text));
}

}  // namespace ui
