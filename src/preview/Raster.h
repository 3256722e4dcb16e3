// A pixel buffer and the scanline rasteriser that fills outlines into it with anti-aliasing.
//
// The rasteriser accumulates, for every pixel an outline's edges pass through, the exact area of
// the pixel that lies to the right of the edge and the height the edge crosses; a sweep along each
// row then turns the running sum into each pixel's coverage. Only the pixels that edges touch are
// kept, so an outline costs what its edges and its covered spans cost, never its bounding box.
// Edges are clipped to the buffer as they arrive: any finite coordinates may be given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "preview/Style.h"

namespace preview {

// A drawing colour (red + 256 * green + 65536 * blue) as an Image word.
constexpr uint32_t PixelColour(int rgb) {
  const auto r = static_cast<uint32_t>(rgb) & 0xFF, g = (static_cast<uint32_t>(rgb) >> 8) & 0xFF,
             b = (static_cast<uint32_t>(rgb) >> 16) & 0xFF;
  return r << 16 | g << 8 | b;
}

// 0x00RRGGBB words, rows top to bottom: the layout of a 32-bit top-down device-independent bitmap.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  Image() = default;
  Image(int w, int h, uint32_t fill = PixelColour(style::kPaperRgb));
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Mixes colour into the pixel by alpha (0 to 255).
void BlendPixel(uint32_t& pixel, uint32_t colour, uint32_t alpha);

enum class FillRule { NonZero, EvenOdd };

class Rasterizer {
 public:
  // Edges are clipped to 0..width by 0..height.
  void Reset(int width, int height);

  // One edge of a closed outline, in pixels (x right, y down). The edges of an outline may come
  // in any order; their directions give the winding.
  void AddEdge(double x0, double y0, double x1, double y1);
  // A closed polygon's edges, the last point joined back to the first.
  template <typename P>
  void AddPolygon(const P* points, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const P& a = points[i];
      const P& b = points[(i + 1) % count];
      AddEdge(a.x, a.y, b.x, b.y);
    }
  }

  // Blends colour by each pixel's coverage under the rule, times opacity (0 to 1), into image
  // (of the reset size) and forgets the edges.
  void Fill(Image& image, uint32_t colour, FillRule rule = FillRule::NonZero, float opacity = 1.0f);
  bool Empty() const { return cells_.empty(); }

 private:
  struct Cell {
    int32_t y, x;
    float area;   // the part of the pixel right of the edges, signed by their direction
    float cover;  // the height the edges cross in this pixel, signed: it carries to the right
  };
  void AddInside(double x0, double y0, double x1, double y1, double sign);
  void AddRowPiece(int row, double xa, double ya, double xb, double yb, double sign);
  void AddCell(int row, int column, float area, float cover);
  // The two ways to turn cells into coverage: through a grid over the cells' box (small
  // outlines: no sorting), or by sorting the cells (outlines whose box is mostly empty).
  void SweepGrid(Image& image, uint32_t colour, FillRule rule);
  void SweepSorted(Image& image, uint32_t colour, FillRule rule);
  void SortCells();
  void Forget();

  int width_ = 0;
  int height_ = 0;
  std::vector<Cell> cells_;
  std::vector<Cell> sorted_;       // the cells ordered, while they are swept
  std::vector<size_t> rowStarts_;  // where each row's cells begin among them
  int32_t left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;  // the cells' box
  std::vector<float> grid_;                                // area and cover per pixel of it
  float opacity_ = 1.0f;                                   // of the fill under way
};

// Lines one pixel wide as the share of each pixel they cover: the exact area of each straight
// piece's band over the pixel, its ends cut square to its longer axis, the shares of the pieces
// added up. What the rasteriser gives for such a band, at a fraction of the cost, and without
// darkening the pixels where a line's pieces join.
class HairlineCoverage {
 public:
  void Reset(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Adds the straight piece from a to b, in pixels.
  void Add(double ax, double ay, double bx, double by);
  // Blends colour into image by each pixel's share (at most the whole pixel), and forgets them.
  void Blend(Image& image, uint32_t colour);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<float> share_;  // per pixel, 0 where no piece passed
  std::vector<size_t> touched_;
};

}  // namespace preview
