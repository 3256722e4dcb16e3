#include "preview/Glyphs.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// Curves are flattened to within this many ems: half a pixel at a thousand pixels an em.
constexpr double kFlatnessEm = 1.0 / 2048;
constexpr int kMostCurvePieces = 64;
// Outlines kept at most; past this the cache starts again, so that a text of every character
// there is cannot hold memory without bound.
constexpr size_t kMostKeptGlyphs = 8192;

int Pieces(double deviation) {
  return std::clamp(static_cast<int>(std::ceil(std::sqrt(deviation / kFlatnessEm))), 1,
                    kMostCurvePieces);
}

}  // namespace

void OutlineBuilder::MoveTo(Pt p) {
  Close();
  outline_.points.push_back(p);
  outline_.box.Add(p);
  current_ = p;
  open_ = true;
}

void OutlineBuilder::LineTo(Pt p) {
  if (!open_) MoveTo(current_);
  outline_.points.push_back(p);
  outline_.box.Add(p);
  current_ = p;
}

void OutlineBuilder::QuadTo(Pt control, Pt to) {
  const Pt from = current_;
  const double dx = from.x - 2 * control.x + to.x, dy = from.y - 2 * control.y + to.y;
  const int n = Pieces(std::hypot(dx, dy) / 4);
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    LineTo({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
            u * u * from.y + 2 * u * t * control.y + t * t * to.y});
  }
}

void OutlineBuilder::CubicTo(Pt c1, Pt c2, Pt to) {
  const Pt from = current_;
  const double d1 = std::hypot(from.x - 2 * c1.x + c2.x, from.y - 2 * c1.y + c2.y);
  const double d2 = std::hypot(c1.x - 2 * c2.x + to.x, c1.y - 2 * c2.y + to.y);
  const int n = Pieces(0.75 * std::max(d1, d2));
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    LineTo(
        {a * from.x + b * c1.x + c * c2.x + d * to.x, a * from.y + b * c1.y + c * c2.y + d * to.y});
  }
}

void OutlineBuilder::Close() {
  if (!open_) return;
  outline_.contourEnds.push_back(static_cast<uint32_t>(outline_.points.size()));
  open_ = false;
}

double InkArea(const GlyphOutline& outline) {
  // Outer contours and holes run opposite ways: their signed areas add up to the ink.
  double twice = 0.0;
  uint32_t start = 0;
  for (uint32_t end : outline.contourEnds) {
    for (uint32_t i = start; i < end; ++i) {
      const Pt a = outline.points[i], b = outline.points[i + 1 < end ? i + 1 : start];
      twice += a.x * b.y - b.x * a.y;
    }
    start = end;
  }
  return std::fabs(twice) / 2;
}

GlyphCache::GlyphCache(std::unique_ptr<GlyphProvider> provider) : provider_(std::move(provider)) {}

const GlyphOutline& GlyphCache::Glyph(char32_t character) {
  if (auto found = glyphs_.find(character); found != glyphs_.end()) return found->second;
  if (glyphs_.size() >= kMostKeptGlyphs) glyphs_.clear();
  GlyphOutline outline;
  if (provider_ == nullptr || !provider_->Load(character, outline)) {
    outline = GlyphOutline{};
    outline.advance =
        character < 0x2E80 || (character >= 0xFF61 && character <= 0xFF9F) ? 0.5 : 1.0;
  }
  outline.ink = InkArea(outline);
  return glyphs_.emplace(character, std::move(outline)).first->second;
}

}  // namespace preview
