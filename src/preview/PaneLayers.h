// The layers of the pane's picture, bottom to top, drawn by this code wherever the pane's picture
// is drawn: the window's pane (PanePicture: the host's layer on its worker, the values' layer over
// a copy of it) and the pictures the headless run writes of the pane (arcdim-cli run --preview and
// --raster, through the SVG writer and the raster renderer alike).
//   1. the host's entities, muted, so that the dimension stands out over any selection;
//   2. the values' layer: the dimension and the indicated points in full colour, then the note.
// A change to how the pane's picture looks belongs here (or in Style.h), so that every picture of
// the pane shows it. Over these layers the window's pane alone draws what belongs to the moment
// (PanePicture): the grips and their readout while the mouse is over the pane, and the drawing bar
// while the host's layer is under way.
#pragma once

#include <functional>
#include <string_view>

#include "preview/Scene.h"

namespace preview {

// Layer 1: runs drawEntities with the sink muted, and the sink draws in full colour again after.
void DrawHostLayer(PictureSink& sink, const std::function<void(SceneSink&)>& drawEntities);

// Layer 2: the values' scene (the dimension and the indicated points), then the note over it.
void DrawValuesLayer(const Scene& values, std::u16string_view note, PictureSink& sink);

// Both layers: every entity of host (none when null) in order, then the values and the note.
void DrawPaneLayers(EntitySource* host, const Scene& values, std::u16string_view note,
                    PictureSink& sink);

}  // namespace preview
