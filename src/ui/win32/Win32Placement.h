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
// Gives window the frame that holds a client area of width x height pixels, its frame measured
// at dpi. True when the window grew wider.
bool SizeToClient(HWND window, int width, int height, int dpi);

// Moves window to (left, top). Before the window is shown (the stored position), a position
// whose title bar is not wholly on the nearest monitor's work area is moved as little as brings
// it there. widened: the window has just grown wider (the preview pane opened), and is moved left
// as far as the work area needs, so that the pane is not left beyond the screen's edge.
void MoveWithinReach(HWND window, int left, int top, bool widened);

}  // namespace ui
