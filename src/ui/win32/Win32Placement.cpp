#include "ui/win32/Win32Placement.h"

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

}  // namespace

bool SizeToClient(HWND window, int width, int height, int dpi) {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
  const SIZE frame = FrameSizeForClient(width, height, style, exStyle, dpi);
  RECT current{};
  GetWindowRect(window, &current);
  if (current.right - current.left == frame.cx && current.bottom - current.top == frame.cy) {
    return false;
  }
  SetWindowPos(window, nullptr, 0, 0, frame.cx, frame.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return frame.cx > current.right - current.left;
}

void MoveWithinReach(HWND window, int left, int top, bool widened) {
  RECT current{};
  GetWindowRect(window, &current);
  RECT target{left, top, left + (current.right - current.left),
              top + (current.bottom - current.top)};
  // The stored position is placed while the window is still hidden; a place the user has dragged
  // the window to is left as it is, unless the window widens.
  const bool placingStored = !IsWindowVisible(window);
  if (placingStored || widened) {
    // What the user sees of the window at the target, and its title bar: from the top of the
    // visible frame down to the client area.
    const RECT borders = InvisibleBorders(window);
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);
    const auto visibleAt = [&](const RECT& at) {
      return ScreenRect{at.left + borders.left, at.top + borders.top, at.right - borders.right,
                        at.bottom - borders.bottom};
    };
    const auto titleBarAt = [&](const RECT& at) {
      ScreenRect bar = visibleAt(at);
      bar.bottom = at.top + (clientOrigin.y - current.top);
      return bar;
    };
    const ScreenRect title = titleBarAt(target);
    const RECT titleRect{title.left, title.top, title.right, title.bottom};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromRect(&titleRect, MONITOR_DEFAULTTONEAREST), &monitor)) {
      const ScreenRect work = ToScreenRect(monitor.rcWork);
      if (widened) {
        // Widened past the work area's right edge: moved left, never past its left edge.
        const ScreenRect visible = visibleAt(target);
        OffsetRect(&target, LeftAfterWidening(visible, work) - visible.left, 0);
      }
      if (placingStored) {
        // A stored position that leaves the title bar out of reach (a monitor was unplugged,
        // the screen became smaller, the file was edited) is moved as little as brings it in.
        const ScreenOffset move = TitleBarIntoReach(titleBarAt(target), work);
        OffsetRect(&target, move.dx, move.dy);
      }
    }
  }
  if (target.left != current.left || target.top != current.top) {
    SetWindowPos(window, nullptr, target.left, target.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace ui
