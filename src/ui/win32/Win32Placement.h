// The dialog window's size and its place on the screen: the frame around a client area of the
// designed size, and a position that keeps the title bar within the user's reach (the rules are
// in ui/WindowPlacement.h; this applies them to a real window and its monitor).
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace ui {

// The size of window's frame around a client area of width x height pixels, at dpi.
SIZE WindowSizeForClient(HWND window, int width, int height, int dpi);

// Which way a window grew when it was sized.
struct Growth {
  bool wider = false;
  bool taller = false;
};

// Gives window the frame that holds a client area of width x height pixels, its frame measured
// at dpi. Tells which way the window grew.
Growth SizeToClient(HWND window, int width, int height, int dpi);

// The work area (the screen without the task bar) of the monitor nearest to the rectangle.
RECT WorkAreaNear(const RECT& rect);

// Moves window to (left, top). Before the window is shown (the stored position), a position
// whose title bar is not wholly on the nearest monitor's work area is moved as little as brings
// it there. A window that has just grown (the preview pane opened, or opened larger) is moved
// left and up as far as the work area needs, so that the pane is not left beyond the screen's
// right or bottom edge.
void MoveWithinReach(HWND window, int left, int top, Growth grown);

}  // namespace ui
