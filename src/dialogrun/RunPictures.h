// The pictures of the preview pane that the headless run writes (arcdim-cli run --preview and
// --raster), as the window stands when the ending is pressed: drawn through the pane's layers
// (PaneLayers.h), as the window's pane draws them, by the SVG writer or the raster renderer.
//
// Their view is the pane's own when one is given: its size and what it shows (the headless pane's
// view, PaneView). Without one, the points and the dimension are fitted into a written picture's
// square (FitPictureView), or everything drawn when the window holds no exchange object.
#pragma once

#include <ostream>

#include "app/Unit1.h"
#include "preview/Glyphs.h"
#include "preview/PanePicture.h"
#include "preview/Raster.h"

// Writes the pane's picture as SVG to out; false when out failed.
bool WritePaneSvg(std::ostream& out, TForm1& form, const preview::PaneView* paneView);

// The same picture in pixels, its characters from glyphs.
preview::Image RenderPane(TForm1& form, preview::GlyphCache& glyphs,
                          const preview::PaneView* paneView);
