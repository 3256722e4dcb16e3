// The preview: draws what an exchange object holds (the stored entities and the indicated points)
// as a standalone SVG document, y axis up, fitted to the drawing with a margin.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "preview/Glyphs.h"
#include "preview/Raster.h"
#include "preview/Scene.h"

namespace preview {

// Hands the entities of jg's store (in arrival order) and then its indicated points to the sink
// as primitives in drawing units. What cannot be placed is left out.
void VisitScene(const TJGdata& jg, SceneSink& sink);

// The same, kept as a Scene.
Scene CollectScene(const TJGdata& jg);

// The entities of jg's store (not its indicated points), entity i the store's i-th to arrive.
// jg must outlive the source and stay unchanged while it is used.
std::unique_ptr<EntitySource> StoredEntities(const TJGdata& jg);

// Hands a drawing's primitives to a sink; the SVG writer calls it twice (fit, then draw).
using SceneSource = std::function<void(SceneSink&)>;

// Writes the drawing as an SVG document (UTF-8) to out, piece by piece: the memory it takes does
// not grow with the drawing. The view is fitted to fitTo, or to the whole drawing when fitTo is
// empty. The root element carries data-view="MINX MAXY PX_PER_UNIT MARGIN": a drawing point
// (x, y) lies at the pixel (MARGIN + (x - MINX) * PX_PER_UNIT, MARGIN + (MAXY - y) * PX_PER_UNIT).
// A note, when not empty, is written in the picture's top-left corner, each of its lines (split
// at "\n") under the one before. Returns false when out failed.
bool WriteSvg(std::ostream& out, const SceneSource& source, const Bounds& fitTo = Bounds{},
              std::u16string_view note = {});

// The picture WriteSvg writes, as pixels: the same view, size and primitives, drawn by the
// raster renderer with the characters of glyphs.
Image RenderImage(const SceneSource& source, GlyphCache& glyphs, const Bounds& fitTo = Bounds{},
                  std::u16string_view note = {});

}  // namespace preview
