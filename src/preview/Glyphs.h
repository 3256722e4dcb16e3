// The characters of the picture's texts: outlines from a font of the system, kept once asked for.
//
// A provider reads a character's outline from a font (GDI's outlines on Windows, FreeType's
// natively); the cache keeps it, so that every later text with the character costs only its
// rasterising, whatever its size, direction or stretch.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "preview/Raster.h"
#include "preview/Scene.h"

namespace preview {

// A character's outline in ems (the character height is 1), y up, its pen point at the origin,
// its curves flattened to lines.
struct GlyphOutline {
  std::vector<Pt> points;
  std::vector<uint32_t> contourEnds;  // one past each contour's last point
  double advance = 0.0;               // how far the pen moves on, in ems
  Bounds box;                         // of the points
  double ink = 0.0;                   // the area it covers, in square ems (InkArea)
};

// The area an outline's contours cover, in square ems: what a text of the character looks like
// when it is too small to read.
double InkArea(const GlyphOutline& outline);

// Builds an outline from a font's lines and curves (quadratic and cubic), flattening the curves
// finely enough for characters of a thousand pixels.
class OutlineBuilder {
 public:
  explicit OutlineBuilder(GlyphOutline& outline) : outline_(outline) {}
  ~OutlineBuilder() { Close(); }

  void MoveTo(Pt p);
  void LineTo(Pt p);
  void QuadTo(Pt control, Pt to);
  void CubicTo(Pt c1, Pt c2, Pt to);
  void Close();

 private:
  GlyphOutline& outline_;
  Pt current_;
  bool open_ = false;
};

class GlyphProvider {
 public:
  virtual ~GlyphProvider() = default;
  // The outline of the character (a Unicode code point), in ems; false when the font has none.
  virtual bool Load(char32_t character, GlyphOutline& outline) = 0;
};

// A character's coverage drawn once at one size and placing, to be blended wherever the same
// character stands the same way again: alpha (0 to 255) per pixel of a width by height block
// whose top-left pixel lies (left, top) from the pixel that holds the pen point.
struct GlyphMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

// A mask's pen point stands on a grid of this many steps a pixel each way.
inline constexpr int kMaskSteps = 8;

// How a character is placed for its mask: size and width in pixels (an em high, an em across
// stretched), turned by quarter quarter-turns, the pen point subX and subY steps of the mask's
// grid right of and below its pixel's corner.
struct GlyphPlacing {
  double size = 0.0;
  double across = 0.0;
  int quarter = 0;
  int subX = 0;
  int subY = 0;
  bool operator==(const GlyphPlacing&) const = default;
};

class GlyphCache {
 public:
  // A null provider gives every character an empty outline: texts then take their room only.
  explicit GlyphCache(std::unique_ptr<GlyphProvider> provider);

  // The character's outline; a character the font lacks has none, and the advance of a
  // half-width or full-width character.
  const GlyphOutline& Glyph(char32_t character);
  // The character's coverage placed so (GlyphMasks.cpp); kept while the cache holds few enough.
  const GlyphMask& Mask(char32_t character, const GlyphPlacing& placing);

  // What else the drawing on one thread keeps from picture to picture with its characters: the
  // coverage of a disc of radius pixels through the points radius times unitCircle, its centre
  // subX and subY steps of the masks' grid from its pixel's corner (a point entity's,
  // GlyphMasks.cpp), and the shares of lines a pixel wide.
  const GlyphMask& DiscMask(double radius, int subX, int subY, std::span<const Pt> unitCircle);
  HairlineCoverage& Hairlines() { return hairlines_; }

 private:
  struct MaskKey {
    char32_t character;
    GlyphPlacing placing;
    bool operator==(const MaskKey&) const = default;
  };
  struct MaskKeyHash {
    size_t operator()(const MaskKey& key) const;
  };
  std::unique_ptr<GlyphProvider> provider_;
  std::unordered_map<char32_t, GlyphOutline> glyphs_;
  std::unordered_map<MaskKey, GlyphMask, MaskKeyHash> masks_;
  std::unordered_map<MaskKey, GlyphMask, MaskKeyHash> discs_;  // keyed as a mask of no character
  HairlineCoverage hairlines_;
};

}  // namespace preview
