#include "ui/win32/FormWindow.h"

#include "platform/win32/WideName.h"
#include "ui/DpiScale.h"
#include "ui/win32/Win32Placement.h"

namespace ui {

namespace {

constexpr wchar_t kFormClass[] = L"ArcDimForm";
constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

HICON LoadIconOfSize(HINSTANCE instance, int iconResource, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

}  // namespace

HWND FormWindow::Make(const WindowCreation& creation) {
  WNDCLASSEXW formClass{};
  formClass.cbSize = sizeof(formClass);
  formClass.lpfnWndProc = procedure_;
  formClass.hInstance = creation.instance;
  formClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  formClass.lpszClassName = kFormClass;
  if (iconResource_ != 0) {
    formClass.hIcon = LoadIconOfSize(creation.instance, iconResource_, SM_CXICON, SM_CYICON);
    formClass.hIconSm = LoadIconOfSize(creation.instance, iconResource_, SM_CXSMICON, SM_CYSMICON);
  }
  RegisterClassExW(&formClass);

  // The window is made at its designed size first; once it stands on its monitor, its density
  // is known and it is laid out at that density.
  const DWORD style = kFormStyle | (form_.MinimizeButton ? WS_MINIMIZEBOX : 0);
  const SIZE frame =
      FrameSizeForClient(form_.ClientWidth, form_.ClientHeight, style, kFormExStyle, kDesignDpi);
  return CreateWindowExW(kFormExStyle, kFormClass, platform::WideName(form_.Caption), style,
                         form_.Left, form_.Top, frame.cx, frame.cy, nullptr, nullptr,
                         creation.instance, param_);
}

SIZE FormWindow::SizeAt(int dpi) const {
  const PixelSize client = ClientSizeAt(form_, dpi);
  return WindowSizeForClient(Handle(), client.width, client.height, dpi);
}

void FormWindow::Place() {
  const PixelSize client = ClientSizeAt(form_, Dpi());
  SizeToClient(Handle(), client.width, client.height, Dpi());
}

void FormWindow::PushOut() {
  SetTextIfChanged(Handle(), form_.Caption);
  // The client area is as the form says: it widens while the preview pane is open.
  const PixelSize client = ClientSizeAt(form_, Dpi());
  const bool widened = SizeToClient(Handle(), client.width, client.height, Dpi());
  MoveWithinReach(Handle(), form_.Left, form_.Top, widened);
}

void FormWindow::ReadBack() {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  form_.Left = rect.left;
  form_.Top = rect.top;
}

}  // namespace ui
