#include "ui/win32/FocusReturningButton.h"

#include <commctrl.h>

namespace ui {

namespace {

constexpr UINT_PTR kSubclassId = 0xF0C5;
constexpr wchar_t kFocusBeforeProperty[] = L"ArcDimFocusBeforePress";

// The control can take the focus back: it still exists, shows and accepts input.
bool CanTakeFocus(HWND control) {
  return control != nullptr && IsWindow(control) && IsWindowVisible(control) &&
         IsWindowEnabled(control);
}

LRESULT CALLBACK FocusReturningProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      HWND focused = GetFocus();
      if (focused != button) {
        SetPropW(button, kFocusBeforeProperty, focused);
      } else {
        RemovePropW(button, kFocusBeforeProperty);
      }
      break;
    }
    case WM_LBUTTONUP: {
      // The click's handler runs inside the release; the focus goes back after it.
      const LRESULT result = DefSubclassProc(button, message, wParam, lParam);
      HWND before = static_cast<HWND>(RemovePropW(button, kFocusBeforeProperty));
      if (GetFocus() == button && CanTakeFocus(before)) SetFocus(before);
      return result;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(button, FocusReturningProc, kSubclassId);
      RemovePropW(button, kFocusBeforeProperty);
      break;
    default:
      break;
  }
  return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

void ReturnFocusAfterPress(HWND button) {
  SetWindowSubclass(button, FocusReturningProc, kSubclassId, 0);
}

}  // namespace ui
