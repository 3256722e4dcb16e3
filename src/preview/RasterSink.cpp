#include "preview/RasterSink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <unordered_map>

#include "preview/Style.h"
#include "util/Utf.h"

namespace preview {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// Lines are cut a few pixels outside the picture, so that their ends and pens never show.
constexpr double kClipMarginPx = 4.0;
constexpr int kDiscPoints = 24;
// Characters up to this many pixels high and wide are blended from masks (GlyphCache::Mask).
constexpr double kLargestMaskedPx = 64.0;

// Cuts a line into the dashes of its pattern and hands each dash on as a polyline.
class DashWalker {
 public:
  // pattern: "on off on off ..." in pixels, its sum above 0.
  DashWalker(std::span<const double> pattern, double period) : pattern_(pattern), period_(period) {}

  // The run of points (pixels) whose first point stands startPx along the whole line: each dash
  // of it goes to drawDash.
  template <typename DrawDash>
  void Walk(std::span<const Pt> run, double startPx, DrawDash drawDash) {
    StandAt(startPx);
    dash_.clear();
    if (On()) dash_.push_back(run.front());
    for (size_t i = 0; i + 1 < run.size(); ++i) {
      Pt a = run[i];
      const Pt b = run[i + 1];
      double length = std::hypot(b.x - a.x, b.y - a.y);
      if (!std::isfinite(length)) break;
      // Each change from dash to gap or back within a-b.
      while (length > left_) {
        const double t = left_ / length;
        a = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        length -= left_;
        if (On()) {
          dash_.push_back(a);
          drawDash(dash_);
          dash_.clear();
        } else {
          dash_.assign({a});
        }
        Next();
      }
      left_ -= length;
      if (On()) dash_.push_back(b);
    }
    if (On()) drawDash(dash_);
  }

 private:
  bool On() const { return part_ % 2 == 0; }
  void Next() {
    part_ = (part_ + 1) % pattern_.size();
    left_ = pattern_[part_];
  }
  // The dash or gap the line is in startPx along it, and how much of it is left.
  void StandAt(double startPx) {
    double into = std::fmod(startPx, period_);
    part_ = 0;
    while (into >= pattern_[part_]) into -= pattern_[part_], part_ = (part_ + 1) % pattern_.size();
    left_ = pattern_[part_] - into;
  }

  std::span<const double> pattern_;
  double period_;
  size_t part_ = 0;    // the dash (even) or gap (odd) of the pattern the walk is in
  double left_ = 0.0;  // of it, in pixels
  std::vector<Pt> dash_;
};

bool FinitePt(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// A point moved to the nearest step of the masks' grid: the pixel that holds it and the steps
// into that pixel. A shift no eye sees, so that one mask serves every place it stands at.
struct MaskSpot {
  int x, y, subX, subY;
};

MaskSpot OnMaskGrid(Pt p) {
  const double x = std::round(p.x * kMaskSteps) / kMaskSteps;
  const double y = std::round(p.y * kMaskSteps) / kMaskSteps;
  const double left = std::floor(x), top = std::floor(y);
  return {static_cast<int>(left), static_cast<int>(top), static_cast<int>((x - left) * kMaskSteps),
          static_cast<int>((y - top) * kMaskSteps)};
}

// The points of the unit circle the discs and rings are drawn through, the first again at the
// end: a selection's point entities come by the hundred thousand.
const std::array<Pt, kDiscPoints + 1>& UnitCircle() {
  static const std::array<Pt, kDiscPoints + 1> points = [] {
    std::array<Pt, kDiscPoints + 1> all{};
    for (int i = 0; i <= kDiscPoints; ++i) {
      const double t = 2 * std::numbers::pi * (i % kDiscPoints) / kDiscPoints;
      all[static_cast<size_t>(i)] = {std::cos(t), std::sin(t)};
    }
    return all;
  }();
  return points;
}

// The text's code points; an unpaired surrogate is U+FFFD.
template <typename Visit>
void ForEachCharacter(std::u16string_view text, Visit visit) {
  for (size_t i = 0, units = 1; i < text.size(); i += units) {
    const char32_t c = CodePointAt(text, i, units);
    if (!visit(IsSurrogate(c) ? char32_t{kReplacementCharacter} : c)) return;
  }
}

}  // namespace

void BlendPixelSquare(Image& image, Pt at, uint32_t colour) {
  const double left = at.x - 0.5, top = at.y - 0.5;
  if (!(left > -1.0 && top > -1.0 && left < image.width && top < image.height)) return;
  const int column = static_cast<int>(std::floor(left)), row = static_cast<int>(std::floor(top));
  // The square's share of its column and of the next, of its row and of the next.
  const double across[2] = {column + 1 - left, left - column};
  const double down[2] = {row + 1 - top, top - row};
  for (int j = 0; j < 2; ++j) {
    const int y = row + j;
    if (y < 0 || y >= image.height) continue;
    for (int i = 0; i < 2; ++i) {
      const int x = column + i;
      if (x < 0 || x >= image.width) continue;
      const auto alpha = static_cast<uint32_t>(across[i] * down[j] * 255.0 + 0.5);
      if (alpha > 0)
        BlendPixel(image.pixels[static_cast<size_t>(y) * image.width + x], colour, alpha);
    }
  }
}

RasterSink::RasterSink(Image& image, const PixelView& view, GlyphCache& glyphs, double markScale,
                       const std::atomic<bool>* cancel)
    : image_(image),
      clipper_(view, kClipMarginPx),
      glyphs_(glyphs),
      markScale_(std::isfinite(markScale) && markScale > 0.0 ? markScale : 1.0),
      cancel_(cancel) {
  raster_.Reset(image.width, image.height);
}

uint32_t RasterSink::Colour(int rgb) const {
  return PixelColour(muted_ ? MutedRgb(rgb) : rgb);
}

bool RasterSink::AsPixel(const Bounds& extent, int rgb) {
  if (!BelowPixel(extent, clipper_.View().pxPerUnit)) return false;
  const Pt at = clipper_.View().Pixel(Middle(extent));
  if (FinitePt(at)) BlendPixelSquare(image_, at, Colour(rgb));
  return true;
}

// One piece of a line as a band widthPx wide, its ends pushed on by half that where it joins the
// next piece, so that the joints are covered. All bands of a line turn the same way: where they
// overlap, the non-zero rule counts the overlap once.
void RasterSink::StrokePolyline(const std::vector<Pt>& points, size_t first, size_t count,
                                double widthPx) {
  const double half = widthPx / 2;
  for (size_t i = first; i + 1 < first + count; ++i) {
    const Pt a = points[i], b = points[i + 1];
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (!(length > 1e-12)) continue;
    const double ux = dx / length, uy = dy / length;
    const double nx = -uy * half, ny = ux * half;
    const double before = i > first ? half : 0.0, after = i + 2 < first + count ? half : 0.0;
    const Pt from{a.x - ux * before, a.y - uy * before}, to{b.x + ux * after, b.y + uy * after};
    const Pt band[] = {{from.x + nx, from.y + ny},
                       {to.x + nx, to.y + ny},
                       {to.x - nx, to.y - ny},
                       {from.x - nx, from.y - ny}};
    raster_.AddPolygon(band, 4);
  }
}

void RasterSink::Stroke(const std::vector<PixelRun>& runs, double widthPx, int rgb, int lineType) {
  const std::span<const double> pattern = DashPattern(lineType);
  double period = 0.0;
  for (double length : pattern) period += length;
  DashWalker dashes(pattern, period);
  for (const PixelRun& run : runs) {
    if (run.points.size() < 2) continue;
    if (period > 0.0) {
      dashes.Walk(run.points, run.startPx,
                  [&](const std::vector<Pt>& dash) { StrokePiece(dash, widthPx, rgb); });
    } else {
      StrokePiece(run.points, widthPx, rgb);
    }
  }
  raster_.Fill(image_, Colour(rgb));
}

// A line one pixel wide is blended straight into the pixels it covers (the host's lines and
// curves come by the hundred thousand): its straight pieces meet end to end, cut square to their
// longer axes, and their shares of each pixel add up before the pixel is blended once. Wider
// lines go to the rasteriser, whose non-zero rule counts the overlaps at their joints once.
void RasterSink::StrokePiece(const std::vector<Pt>& points, double widthPx, int rgb) {
  if (levelOfDetail_ && widthPx == 1.0) {
    // Kept with the characters from picture to picture: a value change draws a fresh overlay
    // over a picture of the same size, and need not clear a pixel buffer's worth of shares again.
    HairlineCoverage& hairlines = glyphs_.Hairlines();
    if (hairlines.Width() != image_.width || hairlines.Height() != image_.height)
      hairlines.Reset(image_.width, image_.height);
    for (size_t i = 0; i + 1 < points.size(); ++i)
      hairlines.Add(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y);
    hairlines.Blend(image_, Colour(rgb));
  } else {
    StrokePolyline(points, 0, points.size(), widthPx);
  }
}

void RasterSink::Fill(const std::vector<std::vector<Pt>>& contours, int rgb, FillRule rule) {
  for (const std::vector<Pt>& contour : contours)
    raster_.AddPolygon(contour.data(), contour.size());
  raster_.Fill(image_, Colour(rgb), rule);
}

void RasterSink::Draw(const Path& path) {
  if (Cancelled()) return;
  const Bounds extent = Extent(path);
  if (!clipper_.Touches(extent) || AsPixel(extent, path.rgb)) return;
  if (path.filled && path.points.size() >= 3) {
    contours_.clear();
    clipper_.FillContours(path.points, contours_);
    Fill(contours_, path.rgb, FillRule::NonZero);
  }
  runs_.clear();
  clipper_.StrokeRuns(path.points, path.closed || path.filled, runs_);
  Stroke(runs_, style::kLineWidthPx, path.rgb, path.filled ? 1 : path.lineType);
}

void RasterSink::Draw(const Curve& curve) {
  if (Cancelled()) return;
  const Bounds extent = Extent(curve);
  if (!clipper_.Touches(extent) || AsPixel(extent, curve.rgb)) return;
  if (curve.filled) {
    contours_.clear();
    clipper_.CurveFillContours(curve, contours_);
    Fill(contours_, curve.rgb, curve.inner > 0.0 ? FillRule::EvenOdd : FillRule::NonZero);
  }
  runs_.clear();
  clipper_.CurveRuns(curve, runs_);
  Stroke(runs_, style::kLineWidthPx, curve.rgb, curve.filled ? 1 : curve.lineType);
}

void RasterSink::Draw(const Label& label) {
  if (Cancelled()) return;
  const Bounds extent = Extent(label);
  if (!clipper_.Touches(extent) || AsPixel(extent, label.rgb)) return;
  const double scale = clipper_.View().pxPerUnit;
  const double size = label.height * scale;
  if (!(size > 0.0) || !std::isfinite(size)) return;
  const Pt at = clipper_.View().Pixel(label.at);
  if (!FinitePt(at)) return;
  const double length = std::isfinite(label.length * scale) ? label.length * scale : 0.0;
  if (levelOfDetail_ && size < kGreekBelowPx) {
    InkBar(label.text, at, size, label.angleDeg, length, label.rgb);
  } else {
    Text(label.text, at, size, label.angleDeg, length, label.rgb);
  }
}

void RasterSink::Disc(Pt centre, double radius, int rgb) {
  if (levelOfDetail_ && radius <= kLargestMaskedPx / 2) return BlendDisc(centre, radius, rgb);
  Pt outline[kDiscPoints];
  for (int i = 0; i < kDiscPoints; ++i) {
    const Pt unit = UnitCircle()[static_cast<size_t>(i)];
    outline[i] = {centre.x + radius * unit.x, centre.y + radius * unit.y};
  }
  raster_.AddPolygon(outline, kDiscPoints);
  raster_.Fill(image_, Colour(rgb));
}

void RasterSink::Draw(const Dot& dot) {
  if (Cancelled()) return;
  const Pt at = clipper_.View().Pixel(dot.at);
  const double reach = style::kDotRadiusPx + 1;
  if (!FinitePt(at) || at.x < -reach || at.y < -reach || at.x > image_.width + reach ||
      at.y > image_.height + reach) {
    return;
  }
  Disc(at, style::kDotRadiusPx, dot.rgb);
}

void RasterSink::Draw(const Pin& pin) {
  if (Cancelled()) return;
  const Pt at = clipper_.View().Pixel(pin.at);
  const double radius = style::kPinRadiusPx * markScale_;
  const double reach = radius + style::kPinNumberPx * 3 * markScale_;
  if (!FinitePt(at) || at.x < -reach || at.y < -reach || at.x > image_.width + reach ||
      at.y > image_.height + reach) {
    return;
  }
  std::vector<Pt> ring(kDiscPoints + 1);
  for (int i = 0; i <= kDiscPoints; ++i) {
    const Pt unit = UnitCircle()[static_cast<size_t>(i)];
    ring[static_cast<size_t>(i)] = {at.x + radius * unit.x, at.y + radius * unit.y};
  }
  StrokePolyline(ring, 0, ring.size(), style::kPinLineWidthPx * markScale_);
  raster_.Fill(image_, PixelColour(style::kPinRgb));
  const std::string digits = std::to_string(pin.number);
  const double gap = radius + style::kPinNumberGapPx * markScale_;
  Text(std::u16string(digits.begin(), digits.end()), {at.x + gap, at.y - gap},
       style::kPinNumberPx * markScale_, 0.0, 0.0, style::kPinRgb);
}

void RasterSink::Note(std::u16string_view text) {
  const std::vector<std::u16string_view> lines = NoteLines(text);
  if (lines.empty()) return;
  const double bandPx =
      style::kNoteBandPx + style::kNoteLineStepPx * static_cast<double>(lines.size() - 1);
  const int band = std::min(image_.height, static_cast<int>(std::ceil(bandPx * markScale_)));
  const uint32_t paper = PixelColour(style::kPaperRgb);
  for (int y = 0; y < band; ++y) {
    uint32_t* row = image_.pixels.data() + static_cast<size_t>(y) * image_.width;
    for (int x = 0; x < image_.width; ++x) BlendPixel(row[x], paper, style::kNoteBandAlpha);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    const double baseline =
        style::kNoteBaselinePx + style::kNoteLineStepPx * static_cast<double>(i);
    Text(lines[i], {style::kNoteLeftPx * markScale_, baseline * markScale_},
         style::kNoteTextPx * markScale_, 0.0, 0.0, style::kNoteRgb);
  }
}

// A text too small to read, as what it looks like: a bar along its run, as high as its
// characters' outlines reach, as dark as their ink spread over it.
void RasterSink::InkBar(std::u16string_view text, Pt at, double size, double angleDeg,
                        double lengthPx, int rgb) {
  double advance = 0.0, ink = 0.0;
  Bounds reach;
  ForEachCharacter(text, [&](char32_t c) {
    const GlyphOutline& glyph = glyphs_.Glyph(c);
    advance += glyph.advance;
    ink += glyph.ink;
    if (!glyph.box.Empty()) reach.Add(glyph.box);
    return true;
  });
  const double height = reach.maxY - reach.minY;
  if (!(ink > 0.0 && advance > 0.0 && height > 0.0)) return;
  const double run = lengthPx > 0.0 ? lengthPx : advance * size;
  const double cosA = std::cos(angleDeg * kDegree), sinA = std::sin(angleDeg * kDegree);
  auto place = [&](double along, double up) {
    return Pt{at.x + cosA * along - sinA * up, at.y - (sinA * along + cosA * up)};
  };
  const double low = reach.minY * size, high = reach.maxY * size;
  const Pt bar[] = {place(0, low), place(run, low), place(run, high), place(0, high)};
  raster_.AddPolygon(bar, 4);
  raster_.Fill(image_, Colour(rgb), FillRule::NonZero,
               static_cast<float>(std::min(1.0, ink / (advance * height))));
}

// A small disc blended from a kept mask of its coverage, its centre on the masks' grid: a
// selection's point entities come by the hundred thousand.
void RasterSink::BlendDisc(Pt centre, double radius, int rgb) {
  const MaskSpot spot = OnMaskGrid(centre);
  const std::span<const Pt> circle(UnitCircle().data(), kDiscPoints);
  BlendCoverage(glyphs_.DiscMask(radius, spot.subX, spot.subY, circle), spot.x, spot.y,
                Colour(rgb));
}

void RasterSink::BlendCoverage(const GlyphMask& mask, int x, int y, uint32_t colour) {
  const int ox = x + mask.left, oy = y + mask.top;
  for (int j = std::max(0, -oy); j < mask.height && oy + j < image_.height; ++j) {
    uint32_t* row = image_.pixels.data() + static_cast<size_t>(oy + j) * image_.width;
    const uint8_t* alpha = mask.alpha.data() + static_cast<size_t>(j) * mask.width;
    for (int i = std::max(0, -ox); i < mask.width && ox + i < image_.width; ++i) {
      if (alpha[i] != 0) BlendPixel(row[ox + i], colour, alpha[i]);
    }
  }
}

// The character's mask blended with its pen point at pen (pixels), on the masks' grid.
void RasterSink::BlendMask(char32_t c, Pt pen, GlyphPlacing placing, uint32_t colour) {
  const MaskSpot spot = OnMaskGrid(pen);
  placing.subX = spot.subX;
  placing.subY = spot.subY;
  BlendCoverage(glyphs_.Mask(c, placing), spot.x, spot.y, colour);
}

// The text's characters along its direction from its baseline's start, each stretched so that
// the whole text takes lengthPx when that is above 0. Characters outside the picture are skipped.
void RasterSink::Text(std::u16string_view text, Pt at, double size, double angleDeg,
                      double lengthPx, int rgb) {
  double natural = 0.0;
  ForEachCharacter(text, [&](char32_t c) {
    natural += glyphs_.Glyph(c).advance;
    return true;
  });
  natural *= size;
  const double stretch = lengthPx > 0.0 && natural > 0.0 ? lengthPx / natural : 1.0;
  const double cosA = std::cos(angleDeg * kDegree), sinA = std::sin(angleDeg * kDegree);
  const double across = stretch * size;
  // An em point (u, v) of a character whose pen stands pen pixels along the baseline.
  auto place = [&](double pen, Pt em) {
    const double lx = pen + across * em.x, ly = size * em.y;
    return Pt{at.x + cosA * lx - sinA * ly, at.y - (sinA * lx + cosA * ly)};
  };
  // A character turned by whole quarter turns, of a size a mask suits, is blended from its mask.
  const double quarters = std::round(angleDeg / 90.0);
  const bool masked = levelOfDetail_ && std::fabs(angleDeg - quarters * 90.0) < 1e-9 &&
                      size <= kLargestMaskedPx && across <= kLargestMaskedPx;
  GlyphPlacing placing{size, across, static_cast<int>(std::fmod(std::fmod(quarters, 4) + 4, 4))};
  const uint32_t colour = Colour(rgb);
  double pen = 0.0;
  size_t visited = 0;
  std::vector<Pt>& placed = placed_;
  ForEachCharacter(text, [&](char32_t c) {
    if (++visited % 256 == 0 && Cancelled()) return false;
    const GlyphOutline& glyph = glyphs_.Glyph(c);
    const double advance = glyph.advance;  // the mask's making may let the outline go
    if (!glyph.box.Empty()) {
      Bounds box;
      for (Pt corner : {Pt{glyph.box.minX, glyph.box.minY}, Pt{glyph.box.maxX, glyph.box.minY},
                        Pt{glyph.box.maxX, glyph.box.maxY}, Pt{glyph.box.minX, glyph.box.maxY}}) {
        box.Add(place(pen, corner));
      }
      if (!box.Empty() && box.maxX >= 0 && box.minX <= image_.width && box.maxY >= 0 &&
          box.minY <= image_.height) {
        if (masked) {
          BlendMask(c, place(pen, {0, 0}), placing, colour);
        } else {
          uint32_t start = 0;
          for (uint32_t end : glyph.contourEnds) {
            placed.clear();
            for (uint32_t i = start; i < end; ++i) placed.push_back(place(pen, glyph.points[i]));
            raster_.AddPolygon(placed.data(), placed.size());
            start = end;
          }
        }
      }
    }
    pen += across * advance;
    return std::isfinite(pen);
  });
  raster_.Fill(image_, colour);
}

}  // namespace preview
