/*
 * Reads glyph outlines from a font file through FreeType and passes them on in fractions of an em.
 * OpenJapaneseFont tries the listed paths in order and wraps the first that opens in a provider,
 * which from then on owns both the library and the face. For each character the provider looks up
 * the glyph, loads it unscaled and walks its outline into an OutlineBuilder.
 */
#include <ft2build.h>

#include <string>

#include "preview/font/SystemFont.h"
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace preview {

namespace {

// Where the Gothic face that the SVG asks for lies on a Debian system.
constexpr const char* kJapaneseFonts[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
};

class FreeTypeProvider : public GlyphProvider {
 public:
  FreeTypeProvider(FT_Library library, FT_Face face) : library_(library), face_(face) {}
  ~FreeTypeProvider() override {
    // The face goes first: FT_Done_FreeType also destroys the faces still open in its library.
    FT_Done_Face(face_);
    FT_Done_FreeType(library_);
  }

  bool Load(char32_t character, GlyphOutline& outline) override {
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    // Index 0 stands for the font's missing glyph, so the character is reported as absent.
    if (index == 0) return false;
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
      return false;
    const FT_GlyphSlot slot = face_->glyph;
    // Unscaled loading leaves lengths in font units: with 2048 units per em, an advance of 1024
    // becomes 0.5.
    const double em = face_->units_per_EM > 0 ? face_->units_per_EM : 1000.0;
    outline.advance = slot->advance.x / em;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return true;
    Walk walk{OutlineBuilder(outline), em};
    FT_Outline_Funcs funcs{};
    // The callbacks capture nothing, so that they convert to plain function pointers; the walk
    // reaches them through user. A result other than 0 would stop the decomposition.
    funcs.move_to = [](const FT_Vector* to, void* user) {
      auto& w = *static_cast<Walk*>(user);
      w.builder.MoveTo(w.Em(to));
      return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* user) {
      auto& w = *static_cast<Walk*>(user);
      w.builder.LineTo(w.Em(to));
      return 0;
    };
    funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
      auto& w = *static_cast<Walk*>(user);
      w.builder.QuadTo(w.Em(control), w.Em(to));
      return 0;
    };
    funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
      auto& w = *static_cast<Walk*>(user);
      w.builder.CubicTo(w.Em(c1), w.Em(c2), w.Em(to));
      return 0;
    };
    FT_Outline_Decompose(&slot->outline, &funcs, &walk);
    return true;
  }

 private:
  struct Walk {
    OutlineBuilder builder;
    double em;
    Pt Em(const FT_Vector* v) const { return {v->x / em, v->y / em}; }
  };

  FT_Library library_;
  FT_Face face_;
};

std::unique_ptr<GlyphProvider> OpenFontFile(const std::string& path) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
    FT_Done_FreeType(library);
    return nullptr;
  }
  return std::make_unique<FreeTypeProvider>(library, face);
}

}  // namespace

std::unique_ptr<GlyphProvider> OpenJapaneseFont() {
  for (const char* path : kJapaneseFonts) {
    if (auto provider = OpenFontFile(path)) return provider;
  }
  return nullptr;
}

}  // namespace preview
