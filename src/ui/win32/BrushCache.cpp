/*
 * Looks a colour up in a map and creates its GDI brush on a miss; callers must not delete the
 * handle.
 */
#include "ui/win32/BrushCache.h"

namespace ui {

BrushCache::~BrushCache() {
  for (auto& [color, brush] : brushes_) DeleteObject(brush);
}

HBRUSH BrushCache::For(int32_t color) {
  auto found = brushes_.find(color);
  if (found != brushes_.end()) return found->second;
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color));
  brushes_[color] = brush;
  return brush;
}

}  // namespace ui
