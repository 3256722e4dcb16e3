#include "ui/win32/FormWindow.h"

#include <algorithm>

#include "platform/win32/WideName.h"
#include "ui/WindowPlacement.h"
#include "ui/win32/WindowClass.h"

namespace ui {

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

HICON LoadIconOfSize(HINSTANCE instance, int iconResource, int widthMetric, int heightMetric) {
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
                                       GetSystemMetrics(widthMetric),
                                       GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

}  // namespace

HWND FormWindow::Make(const WindowCreation& creation) {
  RegisterOwnClass(creation.instance,
                   {ControlKind::Form, procedure_, 0, IDC_ARROW, [&](WNDCLASSEXW& formClass) {
                      if (iconResource_ == 0) return;
                      formClass.hIcon = LoadIconOfSize(creation.instance, iconResource_,
                                                       SM_CXICON, SM_CYICON);
                      formClass.hIconSm = LoadIconOfSize(creation.instance, iconResource_,
                                                         SM_CXSMICON, SM_CYSMICON);
                    }});

  // The window is made at its designed size first; once it stands on its monitor, its density
  // is known and it is laid out at that density.
  const DWORD style = kFormStyle | (form_.MinimizeButton ? WS_MINIMIZEBOX : 0);
  const SIZE frame =
      FrameSizeForClient(form_.ClientWidth, form_.ClientHeight, style, kFormExStyle, kDesignDpi);
  return CreateWindowExW(kFormExStyle, WindowClassOf(ControlKind::Form), platform::WideName(form_.Caption), style,
                         form_.Left, form_.Top, frame.cx, frame.cy, nullptr, nullptr,
                         creation.instance, param_);
}

SIZE FormWindow::SizeAt(int dpi) const {
  const PixelSize client = ClientSizeAt(form_, dpi);
  return WindowSizeForClient(Handle(), client.width, client.height, dpi);
}

void FormWindow::Place() {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  SizeWithinReach(rect.left, rect.top);
}

void FormWindow::PushOut() {
  SetTextIfChanged(Handle(), form_.Caption);
  ApplyBorder();
  // The client area is as the form says: it widens while the preview pane is open. A size the
  // user gave it, read back as units, is left as it is, not rounded again to other pixels.
  RECT client{};
  GetClientRect(Handle(), &client);
  const bool userSized = form_.Resizable && UnitsAtDpi(client.right, Dpi()) == form_.ClientWidth &&
                         UnitsAtDpi(client.bottom, Dpi()) == form_.ClientHeight;
  const Growth grown = userSized ? Growth{} : SizeWithinReach(form_.Left, form_.Top);
  MoveWithinReach(Handle(), form_.Left, form_.Top, grown);
}

void FormWindow::ReadBack() {
  RECT rect{};
  GetWindowRect(Handle(), &rect);
  form_.Left = rect.left;
  form_.Top = rect.top;
  // A minimised window has no client area to speak of: the size it had is kept.
  if (!form_.Resizable || IsIconic(Handle())) return;
  RECT client{};
  GetClientRect(Handle(), &client);
  form_.ClientWidth = UnitsAtDpi(client.right, Dpi());
  form_.ClientHeight = UnitsAtDpi(client.bottom, Dpi());
}

void FormWindow::ApplyBorder() {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  const LONG_PTR wanted =
      form_.Resizable ? style | WS_THICKFRAME : style & ~LONG_PTR{WS_THICKFRAME};
  if (wanted == style) return;
  SetWindowLongPtrW(Handle(), GWL_STYLE, wanted);
  // The frame is measured anew; the size that follows makes the client area right.
  SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

PixelSize FormWindow::ClientWithinReach(int left, int top) const {
  const PixelSize wanted = ClientSizeAt(form_, Dpi());
  if (!form_.Resizable) return wanted;
  const PixelSize least{ScaleToDpi(form_.MinClientWidth, Dpi()),
                        ScaleToDpi(form_.MinClientHeight, Dpi())};
  const SIZE wantedFrame = WindowSizeForClient(Handle(), wanted.width, wanted.height, Dpi());
  const SIZE leastFrame = WindowSizeForClient(Handle(), least.width, least.height, Dpi());
  const RECT at{left, top, left + wantedFrame.cx, top + wantedFrame.cy};
  const RECT work = WorkAreaNear(at);
  const ScreenSize opened = ui::SizeWithinReach(
      ScreenSize{wantedFrame.cx, wantedFrame.cy}, ScreenSize{leastFrame.cx, leastFrame.cy},
      ScreenRect{work.left, work.top, work.right, work.bottom});
  return opened == ScreenSize{wantedFrame.cx, wantedFrame.cy} ? wanted : least;
}

Growth FormWindow::SizeWithinReach(int left, int top) {
  const PixelSize client = ClientWithinReach(left, top);
  return SizeToClient(Handle(), client.width, client.height, Dpi());
}

void FormWindow::LimitSizing(MINMAXINFO& limits) const {
  if (!form_.Resizable) return;
  // The least client area in the frame the window has now: a frame measured for the density can
  // differ from the one the system draws, and a least size too large would keep the client area
  // from its size.
  RECT window{}, client{};
  GetWindowRect(Handle(), &window);
  GetClientRect(Handle(), &client);
  const SIZE least{
      (window.right - window.left) - client.right + ScaleToDpi(form_.MinClientWidth, Dpi()),
      (window.bottom - window.top) - client.bottom + ScaleToDpi(form_.MinClientHeight, Dpi())};
  const RECT work = WorkAreaNear(window);
  limits.ptMinTrackSize = POINT{least.cx, least.cy};
  // No larger than the work area, so that the whole window stays in reach; never below the least.
  limits.ptMaxTrackSize =
      POINT{std::max(least.cx, work.right - work.left), std::max(least.cy, work.bottom - work.top)};
}

void FormWindow::KeepDragOnWorkArea(RECT& proposed) const {
  RECT now{};
  GetWindowRect(Handle(), &now);
  const RECT work = WorkAreaNear(now);
  const ScreenRect sized =
      SizedWithinWorkArea(ScreenRect{now.left, now.top, now.right, now.bottom},
                          ScreenRect{proposed.left, proposed.top, proposed.right, proposed.bottom},
                          ScreenRect{work.left, work.top, work.right, work.bottom});
  proposed = RECT{static_cast<LONG>(sized.left), static_cast<LONG>(sized.top),
                  static_cast<LONG>(sized.right), static_cast<LONG>(sized.bottom)};
}

}  // namespace ui
