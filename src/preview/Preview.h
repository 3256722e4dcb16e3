// The preview: draws what an exchange object holds (the stored entities and the indicated points)
// as a standalone SVG document, y axis up, fitted to the drawing with a margin.
#pragma once

#include <string>

#include "exchange/JwwGaibu.h"
#include "preview/Scene.h"

namespace preview {

// The entities of jg's store and its indicated points as primitives in drawing units.
Scene CollectScene(const TJGdata& jg);

// The scene as an SVG document (UTF-8). The root element carries
// data-view="MINX MAXY PX_PER_UNIT MARGIN": a drawing point (x, y) lies at the pixel
// (MARGIN + (x - MINX) * PX_PER_UNIT, MARGIN + (MAXY - y) * PX_PER_UNIT).
std::string RenderSvg(const Scene& scene);

}  // namespace preview
