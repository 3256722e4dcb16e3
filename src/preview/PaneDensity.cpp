/*
 * Carries a pane view to another density by multiplying its pixel measures by one ratio, or
 * returns it unchanged if the resulting scale is unusable.
 */
#include "preview/PaneDensity.h"

#include <algorithm>
#include <cmath>

namespace preview {

PaneView RescaledForDensity(const PaneView& view, int fromDpi, int toDpi) {
  if (fromDpi <= 0 || toDpi <= 0 || fromDpi == toDpi) return view;
  const double ratio = static_cast<double>(toDpi) / fromDpi;
  const double scale = view.pxPerUnit * ratio;
  if (!std::isfinite(scale) || !(scale > 0.0)) return view;
  PaneView rescaled = view;
  rescaled.pxPerUnit = scale;
  // Rounding could reach 0, hence the floor of 1; 333 pixels from 96 to 144 become 499.5, so 500.
  rescaled.width = std::max(1, static_cast<int>(std::lround(view.width * ratio)));
  rescaled.height = std::max(1, static_cast<int>(std::lround(view.height * ratio)));
  rescaled.markScale = view.markScale * ratio;
  return rescaled;
}

}  // namespace preview
