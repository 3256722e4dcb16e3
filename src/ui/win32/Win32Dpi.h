// The pixel density of the monitor a window stands on, the frame a window needs around its
// client area there, and the window's fonts made at that density. The newer calls are looked up at
// run time: on systems without them the program runs with one density for the whole screen, as its
// manifest's fallbacks ask.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

#include "ui/Controls.h"

namespace ui {

// The density (dots per inch) at which the window is drawn: its monitor's for a per-monitor
// aware program, otherwise the system's.
int DpiOfWindow(HWND hwnd);

// The window rectangle, at origin (0, 0), that holds a client area of width x height with the
// given styles, its frame measured at dpi.
SIZE FrameSizeForClient(int width, int height, DWORD style, DWORD exStyle, int dpi);

// The height of one line of text in font: the character cell with its internal leading.
int LineHeightOf(HWND hwnd, HFONT font);

// The width and height text takes on one line in font.
SIZE TextExtent(HWND hwnd, HFONT font, const std::u16string& text);

// A designed font (its height in 96-DPI units) made at a density. It owns its handle; an empty
// one has none. Moving one over another deletes the other's font: give the windows the new font
// before the old one goes.
class ScaledFont {
 public:
  ScaledFont() = default;
  ScaledFont(const Font& font, int dpi);
  ~ScaledFont();
  ScaledFont(ScaledFont&& other) noexcept : font_(other.font_) { other.font_ = nullptr; }
  ScaledFont& operator=(ScaledFont&& other) noexcept;

  HFONT Handle() const { return font_; }

 private:
  HFONT font_ = nullptr;
};

}  // namespace ui
