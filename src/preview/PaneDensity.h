// The pane's view when the screen's density changes under it. The pane's window is laid out in
// designed units, so at a new density it has more or fewer pixels for the same place on the
// dialog; the view follows, so that the pane keeps showing the same drawing points about the same
// centre, only in finer or coarser pixels, and its fixed-size marks keep their designed size.
#pragma once

#include "preview/PanePicture.h"

namespace preview {

// The view after the density changed from fromDpi to toDpi: the scale, the pane's size and the
// marks' size grow by toDpi / fromDpi, the centre stays. The view unchanged when either density
// is not above 0.
PaneView RescaledForDensity(const PaneView& view, int fromDpi, int toDpi);

}  // namespace preview
