#include "ui/win32/PanelWindow.h"

#include "ui/win32/WindowClass.h"

namespace ui {

HWND PanelWindow::Make(const WindowCreation& creation) {
  RegisterOwnClass(creation.instance, {ControlKind::Panel, Proc, 0, IDC_ARROW, {}});
  // A panel is no tab stop itself: Tab goes through it to its controls.
  return MakeChild(creation, WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                   &messages_);
}

LRESULT CALLBACK PanelWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* messages = reinterpret_cast<ContainerMessages*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  LRESULT result = 0;
  if (messages != nullptr &&
      messages->HandleContainerMessage(hwnd, message, wParam, lParam, result)) {
    return result;
  }
  if (message == WM_PAINT) {
    // A raised one-pixel edge, as the toolkit draws a panel.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT rect{};
    GetClientRect(hwnd, &rect);
    DrawEdge(dc, &rect, BDR_RAISEDOUTER, BF_RECT);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace ui
