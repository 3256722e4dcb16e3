// Lengths of the window's design are units of 96 DPI, the density at which the designed pixels
// are screen pixels. A backend maps them to the pixels of the monitor the window stands on, and
// anything drawn inside the window (fonts, panes) takes its size through the same mapping, so
// that the window looks the same at every display scale, only sharper.
#pragma once

#include <cstdint>

#include "ui/Controls.h"

namespace ui {

// The density at which a designed unit is one screen pixel.
inline constexpr int32_t kDesignDpi = 96;

// A designed length in pixels at dpi: units * dpi / 96, a half rounded away from zero.
constexpr int32_t ScaleToDpi(int32_t units, int32_t dpi) {
  const int64_t scaled = static_cast<int64_t>(units) * dpi;
  const int64_t rounded = scaled >= 0 ? (2 * scaled + kDesignDpi) / (2 * kDesignDpi)
                                      : -((-2 * scaled + kDesignDpi) / (2 * kDesignDpi));
  return static_cast<int32_t>(rounded);
}

// A length in pixels at dpi as designed units: pixels * 96 / dpi, a half rounded away from zero.
// At 96 DPI and above, ScaleToDpi of a length read back gives the pixels it was read from within
// a pixel, and a designed length scaled and read back is that length exactly.
constexpr int32_t UnitsAtDpi(int32_t pixels, int32_t dpi) {
  if (dpi <= 0) return pixels;
  const int64_t scaled = static_cast<int64_t>(pixels) * kDesignDpi;
  const int64_t rounded =
      scaled >= 0 ? (2 * scaled + dpi) / (2 * dpi) : -((-2 * scaled + dpi) / (2 * dpi));
  return static_cast<int32_t>(rounded);
}

// A designed place in pixels at dpi. The edges are scaled, not the width and height, so that
// controls that touch or line up in the design still do at any density.
constexpr Rect ScaleToDpi(const Rect& place, int32_t dpi) {
  const int32_t left = ScaleToDpi(place.left, dpi);
  const int32_t top = ScaleToDpi(place.top, dpi);
  return {left, top, ScaleToDpi(place.left + place.width, dpi) - left,
          ScaleToDpi(place.top + place.height, dpi) - top};
}

// A size in pixels.
struct PixelSize {
  int32_t width = 0;
  int32_t height = 0;
  bool operator==(const PixelSize&) const = default;
};

// The form's client area in pixels at dpi, as its window is sized there (a density change
// included): the form's client size as it is now, so with the pane while the pane is shown.
inline PixelSize ClientSizeAt(const Form& form, int32_t dpi) {
  return {ScaleToDpi(form.ClientWidth, dpi), ScaleToDpi(form.ClientHeight, dpi)};
}

}  // namespace ui
