// The pixel density of the monitor a window stands on, and the frame a window needs around its
// client area there. The newer calls are looked up at run time: on systems without them the
// program runs with one density for the whole screen, as its manifest's fallbacks ask.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace ui {

// The density (dots per inch) at which the window is drawn: its monitor's for a per-monitor
// aware program, otherwise the system's.
int DpiOfWindow(HWND hwnd);

// The window rectangle, at origin (0, 0), that holds a client area of width x height with the
// given styles, its frame measured at dpi.
SIZE FrameSizeForClient(int width, int height, DWORD style, DWORD exStyle, int dpi);

// The height of one line of text in font: the character cell with its internal leading.
int LineHeightOf(HWND hwnd, HFONT font);

}  // namespace ui
