#include "ui/win32/Win32Placement.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ui/WindowPlacement.h"
#include "ui/win32/Win32Dpi.h"

namespace ui {

namespace {

// How far the window's rectangle reaches beyond what the user sees of it on each side: Windows
// 10 and later count invisible resize borders into it, which the desktop window manager's
// extended frame bounds leave out. Zero where the manager cannot tell (older systems, Wine) or
// tells of no rectangle inside the window's.
RECT InvisibleBorders(HWND hwnd) {
  using GetAttributeCall = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  static const auto getAttribute = [] {
    HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
    return dwm == nullptr ? nullptr
                          : reinterpret_cast<GetAttributeCall>(reinterpret_cast<void*>(
                                GetProcAddress(dwm, "DwmGetWindowAttribute")));
  }();
  constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
  RECT window{};
  RECT visible{};
  if (getAttribute == nullptr || !GetWindowRect(hwnd, &window) ||
      FAILED(getAttribute(hwnd, kExtendedFrameBounds, &visible, sizeof visible)) ||
      visible.left < window.left || visible.top < window.top || visible.right > window.right ||
      visible.bottom > window.bottom || visible.right <= visible.left) {
    return RECT{};
  }
  return RECT{visible.left - window.left, visible.top - window.top, window.right - visible.right,
              window.bottom - visible.bottom};
}

ScreenRect ToScreenRect(const RECT& rect) {
  return ScreenRect{rect.left, rect.top, rect.right, rect.bottom};
}

int ClampToInt(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// A rectangle far off the screen as the system can hold it, each edge clamped to its range.
RECT ToRect(const ScreenRect& rect) {
  return RECT{ClampToInt(rect.left), ClampToInt(rect.top), ClampToInt(rect.right),
              ClampToInt(rect.bottom)};
}

}  // namespace

SIZE WindowSizeForClient(HWND window, int width, int height, int dpi) {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  return FrameSizeForClient(width, height, style, exStyle, dpi);
}

Growth SizeToClient(HWND window, int width, int height, int dpi) {
  RECT before{};
  GetWindowRect(window, &before);
  SIZE frame = WindowSizeForClient(window, width, height, dpi);
  auto resize = [&] {
    RECT now{};
    GetWindowRect(window, &now);
    if (now.right - now.left == frame.cx && now.bottom - now.top == frame.cy) return;
    SetWindowPos(window, nullptr, 0, 0, frame.cx, frame.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  resize();
  // The frame the window really has can differ from the one measured at dpi (a system that
  // draws frames at a density of its own): the client area is made right by the difference.
  RECT client{};
  GetClientRect(window, &client);
  if (client.right != width || client.bottom != height) {
    frame.cx += width - client.right;
    frame.cy += height - client.bottom;
    resize();
  }
  RECT after{};
  GetWindowRect(window, &after);
  return Growth{after.right - after.left > before.right - before.left,
                after.bottom - after.top > before.bottom - before.top};
}

RECT WorkAreaNear(const RECT& rect) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
  }
  return monitor.rcWork;
}

void MoveWithinReach(HWND window, int left, int top, Growth grown) {
  RECT current{};
  GetWindowRect(window, &current);
  ScreenPoint target{left, top};
  // The stored position is placed while the window is still hidden; a place the user has dragged
  // the window to is left as it is, unless the window widens.
  const bool placingStored = !IsWindowVisible(window);
  if (placingStored || grown.wider || grown.taller) {
    // What the user sees of the window, and its title bar (from the top of the visible frame down
    // to the client area), relative to the window's top-left corner.
    const RECT borders = InvisibleBorders(window);
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);
    const ScreenRect visible{borders.left, borders.top,
                             (current.right - current.left) - borders.right,
                             (current.bottom - current.top) - borders.bottom};
    const ScreenRect titleBar{visible.left, visible.top, visible.right,
                              clientOrigin.y - current.top};
    const ScreenRect work = ToScreenRect(WorkAreaNear(ToRect(PlacedAt(titleBar, target))));
    // Grown past the work area's right or bottom edge: moved left or up, never past its left or
    // top edge.
    if (grown.wider) target.x = LeftAfterWidening(PlacedAt(visible, target), work) - visible.left;
    if (grown.taller)
      target.y = TopAfterGrowingTaller(PlacedAt(visible, target), work) - visible.top;
    if (placingStored) {
      // A stored position that leaves the title bar out of reach (a monitor was unplugged, the
      // screen became smaller, the file was edited) is moved as little as brings it in.
      target = TitleBarIntoReach(target, titleBar, work);
    }
  }
  // On the work area now, or as it was given: within the range of a window's position.
  const int x = ClampToInt(target.x);
  const int y = ClampToInt(target.y);
  if (x != current.left || y != current.top) {
    SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace ui
