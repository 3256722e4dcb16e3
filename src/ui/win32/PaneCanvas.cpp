/*
 * Pairs a memory device context with a bitmap whose pixels are also written directly, so GDI and
 * the loops here draw on the same image. Dots go through Put to Fill, which clips them; ShrinkInto
 * then averages an enlarged canvas down into another. If the bitmap cannot be made, pixels_ stays
 * null and the pixel methods do nothing. Nothing here flushes GDI, so drawing batched on the
 * device context needs GdiFlush before the pixels are touched.
 */
#include "ui/win32/PaneCanvas.h"

#include <algorithm>

namespace ui {

namespace {

constexpr uint32_t kWhite = 0x00FFFFFFu;

}  // namespace

PaneCanvas::PaneCanvas(HDC like, SIZE size)
    : size_{std::max<LONG>(1, size.cx), std::max<LONG>(1, size.cy)} {
  dc_ = CreateCompatibleDC(like);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = size_.cx;
  // A negative height puts the top row first in memory, as the y * width indexing expects.
  info.bmiHeader.biHeight = -size_.cy;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(like, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  pixels_ = static_cast<uint32_t*>(bits);
  previous_ = SelectObject(dc_, bitmap_);
  Clear();
}

PaneCanvas::~PaneCanvas() {
  // A bitmap still selected into a device context cannot be deleted, so the former one goes back
  // first.
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void PaneCanvas::Clear() {
  if (pixels_ != nullptr) std::fill_n(pixels_, static_cast<size_t>(size_.cx) * size_.cy, kWhite);
}

void PaneCanvas::CopyFrom(const PaneCanvas& other) {
  if (pixels_ != nullptr && other.pixels_ != nullptr && other.size_.cx == size_.cx &&
      other.size_.cy == size_.cy) {
    std::copy_n(other.pixels_, static_cast<size_t>(size_.cx) * size_.cy, pixels_);
  }
}

void PaneCanvas::Put(const PixelDot& dot, int side) {
  if (pixels_ == nullptr) return;
  // Red moves from the low byte to the high one: 0x0000E0 is stored as 0x00E00000.
  const uint32_t r = dot.rgb & 0xFF, g = (dot.rgb >> 8) & 0xFF, b = (dot.rgb >> 16) & 0xFF;
  const uint32_t colour = (r << 16) | (g << 8) | b;
  const int reach = dot.disc ? 2 : 0;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      // With reach 2 the limit is 5: (2, 1) stays and (2, 2), at 8, goes, leaving 21 cells.
      if (dx * dx + dy * dy > reach * reach + 1) continue;
      Fill((dot.x + dx) * side, (dot.y + dy) * side, side, colour);
    }
  }
}

void PaneCanvas::Fill(int left, int top, int side, uint32_t colour) {
  for (int y = std::max(0, top); y < std::min<int>(size_.cy, top + side); ++y) {
    for (int x = std::max(0, left); x < std::min<int>(size_.cx, left + side); ++x) {
      pixels_[static_cast<size_t>(y) * size_.cx + x] = colour;
    }
  }
}

// The red and blue channels are summed side by side in one word, the green one in another.
void PaneCanvas::ShrinkInto(PaneCanvas& shown, int side) const {
  if (pixels_ == nullptr || shown.pixels_ == nullptr || side < 1) return;
  // Each sum must fit 16 bits, so side may be at most 16: 256 * 255 = 65280. Adding half rounds to
  // nearest: 510 over 4 pixels gives 128.
  const uint64_t area = static_cast<uint64_t>(side) * side, half = area / 2;
  // Only whole blocks are averaged; pixels of shown beyond them keep their colour.
  for (int y = 0; y < shown.size_.cy && (y + 1) * side <= size_.cy; ++y) {
    uint32_t* out = shown.pixels_ + static_cast<size_t>(y) * shown.size_.cx;
    for (int x = 0; x < shown.size_.cx && (x + 1) * side <= size_.cx; ++x) {
      uint64_t redBlue = 0, green = 0;
      for (int dy = 0; dy < side; ++dy) {
        const uint32_t* row = pixels_ + static_cast<size_t>(y * side + dy) * size_.cx + x * side;
        for (int dx = 0; dx < side; ++dx) {
          redBlue += row[dx] & 0x00FF00FFu;
          green += row[dx] & 0x0000FF00u;
        }
      }
      const uint64_t red = (((redBlue >> 16) & 0xFFFF) + half) / area;
      const uint64_t blue = ((redBlue & 0xFFFF) + half) / area;
      const uint64_t mid = ((green >> 8) + half) / area;
      out[x] = static_cast<uint32_t>((red << 16) | (mid << 8) | blue);
    }
  }
}

}  // namespace ui
