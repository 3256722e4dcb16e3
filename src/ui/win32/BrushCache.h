// Solid brushes by colour, made the first time a colour is asked for and kept until the cache
// goes: the dialog paints a few colours over and over.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <map>

namespace ui {

class BrushCache {
 public:
  BrushCache() = default;
  ~BrushCache();
  BrushCache(const BrushCache&) = delete;
  BrushCache& operator=(const BrushCache&) = delete;

  // The brush of color (red + 256 * green + 65536 * blue), owned by the cache.
  HBRUSH For(int32_t color);

 private:
  std::map<int32_t, HBRUSH> brushes_;
};

}  // namespace ui
