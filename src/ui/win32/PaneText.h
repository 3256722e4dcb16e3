// Writes the preview pane's texts straight into its pixels: anti-aliased, turned to their
// direction, in their pixel size, stretched to the text's length. Each character's coverage is
// rendered once per size, direction and stretch and kept, so the thousands of texts of one style
// that a selection holds cost a copy each; asking the drawing library to lay out and render each
// text anew took the better part of a millisecond per text.
#pragma once

#include <windows.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace ui {

// A 32-bit top-down bitmap's words (0x00RRGGBB), open to direct writing.
struct PanePixels {
  uint32_t* words = nullptr;
  int width = 0, height = 0;
};

class PaneTextWriter {
 public:
  explicit PaneTextWriter(std::wstring face);
  ~PaneTextWriter();
  PaneTextWriter(const PaneTextWriter&) = delete;
  PaneTextWriter& operator=(const PaneTextWriter&) = delete;

  // The text with its baseline starting at (x, y) in pixels, turned angleDeg counter-clockwise,
  // its characters sizePx high and, when lengthPx is above 0, stretched or squeezed to that
  // length, in a drawing colour (red + 256 * green + 65536 * blue). False, with nothing written,
  // when its characters are too large to keep (a few such texts fill a pane; draw them otherwise).
  bool Write(const PanePixels& target, const std::u16string& text, double x, double y,
             double sizePx, double angleDeg, double lengthPx, int rgb);

 private:
  // A character's coverage (0 to 64 per pixel) and where its top left lies from its pen point.
  struct Glyph {
    int left = 0, top = 0, width = 0, height = 0, stride = 0;
    std::vector<uint8_t> coverage;
  };

  void Select(int height);
  bool MeasureEnds(const std::u16string& text);
  const Glyph& GlyphFor(char16_t unit, uint64_t key, const MAT2& shape);
  static void Blend(const PanePixels& target, const Glyph& glyph, int x, int y, int rgb);

  HDC dc_ = nullptr;  // the writer's own, for measuring and rendering characters
  std::wstring face_;
  std::map<int, HFONT> fonts_;  // by height in pixels
  int selected_ = 0;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  size_t glyphBytes_ = 0;
  std::vector<INT> ends_;
};

}  // namespace ui
