// Draws a scene's primitives into a pixel buffer, anti-aliased, as the SVG writer draws them:
// lines one pixel wide in the host's dash patterns, curves, filled areas, texts along their
// direction in their size and stretched to their length, point entities as small discs, and the
// circled, numbered indicated points. A primitive smaller than a pixel is one pixel at its middle.
//
// Geometry is cut to the picture in drawing coordinates before it is rasterised (see ViewClip.h),
// so no primitive costs more than its visible part, at any zoom.
#pragma once

#include <atomic>
#include <string_view>
#include <vector>

#include "preview/Glyphs.h"
#include "preview/Raster.h"
#include "preview/Scene.h"
#include "preview/ViewClip.h"

namespace preview {

// Texts below this many pixels high are drawn as bars of their ink when level of detail is on.
inline constexpr double kGreekBelowPx = 4.0;

// Blends a one-pixel square centred at the pixel point (x, y) into the image by the share of each
// pixel it covers: what the rasteriser gives for the square, at a fraction of the cost.
void BlendPixelSquare(Image& image, Pt at, uint32_t colour);

class RasterSink : public PictureSink {
 public:
  // Draws into image, whose size the view gives. markScale sizes what has a fixed size on the
  // screen (the indicated points' marks and numbers, the note) for the screen's density. When
  // cancel is given and becomes true, every later primitive is skipped at once.
  RasterSink(Image& image, const PixelView& view, GlyphCache& glyphs, double markScale = 1.0,
             const std::atomic<bool>* cancel = nullptr);

  void Draw(const Path& path) override;
  void Draw(const Curve& curve) override;
  void Draw(const Label& label) override;
  void Draw(const Dot& dot) override;
  void Draw(const Pin& pin) override;

  // Text along the picture's top edge, a line each, on a light band (why OK would refuse).
  void Note(std::u16string_view text) override;
  // Draws every colour lighter, as the pane draws the host's entities under the dimension.
  void SetMuted(bool muted) override { muted_ = muted; }
  // With level of detail (the default), a text too small to read is drawn as a bar of its ink
  // along its baseline (kGreekBelowPx), and a straight line a pixel wide straight into the pixels
  // (HairlineCoverage); without, every character and line goes through the rasteriser.
  void SetLevelOfDetail(bool on) { levelOfDetail_ = on; }

 private:
  bool Cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }
  // Draws the extent's middle as one pixel when the extent is smaller than one; true when so.
  bool AsPixel(const Bounds& extent, int rgb);
  void Stroke(const std::vector<PixelRun>& runs, double widthPx, int rgb, int lineType);
  void StrokePolyline(const std::vector<Pt>& points, size_t first, size_t count, double widthPx);
  void StrokePiece(const std::vector<Pt>& points, double widthPx, int rgb);
  void Fill(const std::vector<std::vector<Pt>>& contours, int rgb, FillRule rule);
  void Disc(Pt centrePx, double radiusPx, int rgb);
  void Text(std::u16string_view text, Pt atPx, double sizePx, double angleDeg, double lengthPx,
            int rgb);
  void BlendMask(char32_t c, Pt pen, GlyphPlacing placing, uint32_t colour);
  void BlendDisc(Pt centre, double radius, int rgb);
  // Blends the mask with its origin at the pixel (x, y).
  void BlendCoverage(const GlyphMask& mask, int x, int y, uint32_t colour);
  void InkBar(std::u16string_view text, Pt atPx, double sizePx, double angleDeg, double lengthPx,
              int rgb);
  uint32_t Colour(int rgb) const;

  Image& image_;
  ViewClipper clipper_;
  GlyphCache& glyphs_;
  double markScale_;
  const std::atomic<bool>* cancel_;
  bool muted_ = false;
  bool levelOfDetail_ = true;
  Rasterizer raster_;
  std::vector<PixelRun> runs_;
  std::vector<std::vector<Pt>> contours_;
  std::vector<Pt> placed_;  // a character's contour, placed
};

}  // namespace preview
