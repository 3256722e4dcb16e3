// A pixel buffer as a PNG file: 8-bit RGB, its rows stored without compression, so that the
// writer needs no library and every viewer reads it.
#pragma once

#include <ostream>

#include "preview/Raster.h"

namespace preview {

// Writes the image as PNG; false when out failed.
bool WritePng(std::ostream& out, const Image& image);

}  // namespace preview
