// The preview: what an exchange object holds (the stored entities and the indicated points) as a
// scene, and written pictures of a scene: a standalone SVG document, y axis up, and its twin in
// pixels.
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
#include "preview/ViewClip.h"

namespace preview {

// Hands the entities of jg's store (in arrival order) and then its indicated points to the sink
// as primitives in drawing units. What cannot be placed is left out.
void VisitScene(const TJGdata& jg, SceneSink& sink);

// The same, kept as a Scene.
Scene CollectScene(const TJGdata& jg);

// The entities of jg's store (not its indicated points), entity i the store's i-th to arrive.
// jg must outlive the source and stay unchanged while it is used.
std::unique_ptr<EntitySource> StoredEntities(const TJGdata& jg);

// Hands a picture's primitives to a sink; a written picture calls it twice (fit, then draw).
using PictureSource = std::function<void(PictureSink&)>;

// The view of a written picture of what source draws (FitPictureView): fitted to fitTo, or to
// everything source draws when fitTo is empty.
PixelView FitPicture(const PictureSource& source, const Bounds& fitTo = Bounds{});

// Writes what source draws as an SVG document (UTF-8) to out, in view, piece by piece: the memory
// it takes does not grow with the drawing. The root element carries data-view="MINX MAXY
// PX_PER_UNIT MARGIN": a drawing point (x, y) lies at the pixel (MARGIN + (x - MINX) *
// PX_PER_UNIT, MARGIN + (MAXY - y) * PX_PER_UNIT). Returns false when out failed.
bool WriteSvg(std::ostream& out, const PictureSource& source, const PixelView& view);
inline bool WriteSvg(std::ostream& out, const PictureSource& source,
                     const Bounds& fitTo = Bounds{}) {
  return WriteSvg(out, source, FitPicture(source, fitTo));
}

// The picture WriteSvg writes, as pixels: the same view, size and primitives, drawn by the
// raster renderer with the characters of glyphs, its fixed-size marks at markScale.
Image RenderImage(const PictureSource& source, GlyphCache& glyphs, const PixelView& view,
                  double markScale = 1.0);
inline Image RenderImage(const PictureSource& source, GlyphCache& glyphs,
                         const Bounds& fitTo = Bounds{}) {
  return RenderImage(source, glyphs, FitPicture(source, fitTo));
}

}  // namespace preview
