// The preview pane's bitmaps: 32-bit top-down device-independent bitmaps selected into memory
// device contexts, their pixels (0x00RRGGBB words) open to direct writing.
#pragma once

#include <windows.h>

#include <cstdint>

#include "ui/win32/PaneDrawing.h"
#include "ui/win32/PaneText.h"

namespace ui {

class PaneCanvas {
 public:
  // A white bitmap of at least 1 by 1 pixels, compatible with the device context like.
  PaneCanvas(HDC like, SIZE size);
  ~PaneCanvas();
  PaneCanvas(const PaneCanvas&) = delete;
  PaneCanvas& operator=(const PaneCanvas&) = delete;

  HDC Dc() const { return dc_; }
  SIZE Size() const { return size_; }
  PanePixels Pixels() const { return PanePixels{pixels_, size_.cx, size_.cy}; }

  // The other canvas's pixels, when it is of the same size.
  void CopyFrom(const PaneCanvas& other);
  // A dot in a drawing colour (red + 256 * green + 65536 * blue), each of its pane pixels a
  // block of side by side pixels.
  void Put(const PixelDot& dot, int side);
  // Each block of side by side pixels averaged into one pixel of the smaller canvas.
  void ShrinkInto(PaneCanvas& shown, int side) const;

 private:
  void Clear();
  void Fill(int left, int top, int side, uint32_t colour);

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  SIZE size_{};
  uint32_t* pixels_ = nullptr;
};

}  // namespace ui
