// How alike two pictures of one size are: the measure by which the level-of-detail tests hold
// the pane's picture to the exact one, and by which the render benchmark reports it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "preview/Raster.h"

// The share (0 to 1) of pixels whose colours differ by at most a tenth of the range in each of
// red, green and blue.
inline double Likeness(const preview::Image& a, const preview::Image& b) {
  size_t alike = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    bool near = true;
    for (int shift = 0; shift <= 16; shift += 8) {
      const int d = static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                    static_cast<int>((b.pixels[i] >> shift) & 0xFF);
      near = near && std::abs(d) <= 25;
    }
    alike += near ? 1 : 0;
  }
  return static_cast<double>(alike) / static_cast<double>(a.pixels.size());
}
