// The system's Japanese Gothic font as a glyph source: GDI's outlines on Windows, FreeType's
// elsewhere (the font the project's packages install, the one the SVG names).
#pragma once

#include <memory>

#include "preview/Glyphs.h"

namespace preview {

// A new source of the font's outlines, or null when the system has no such font. Each source
// serves one thread.
std::unique_ptr<GlyphProvider> OpenJapaneseFont();

}  // namespace preview
