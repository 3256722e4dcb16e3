#include "ui/win32/PanelWindow.h"

namespace ui {

namespace {

constexpr wchar_t kPanelClass[] = L"ArcDimPanel";

}  // namespace

HWND PanelWindow::Make(const WindowCreation& creation) {
  static const ATOM registered = [&] {
    WNDCLASSEXW panelClass{};
    panelClass.cbSize = sizeof(panelClass);
    panelClass.lpfnWndProc = Proc;
    panelClass.hInstance = creation.instance;
    panelClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    panelClass.lpszClassName = kPanelClass;
    return RegisterClassExW(&panelClass);
  }();
  (void)registered;
  // A panel is no tab stop itself: Tab goes through it to its controls.
  return MakeChild(creation, kPanelClass, WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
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
