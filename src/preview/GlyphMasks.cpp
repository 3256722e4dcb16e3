// The characters' coverage kept as masks: a text of small characters repeated by the ten thousand
// (a grid's labels, a plan's room names) costs a blend of each character's pixels, not the
// rasterising of its outline, wherever the same character stands the same way again.
#include <algorithm>
#include <cmath>
#include <functional>

#include "preview/Glyphs.h"
#include "preview/Raster.h"

namespace preview {

namespace {

// Masks kept at most: a few hundred characters at a few sizes and placings.
constexpr size_t kMostKeptMasks = 16384;

template <typename T>
void Mix(size_t& seed, const T& value) {
  seed ^= std::hash<T>()(value) + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

// An em point of the character placed: across and up, turned by quarter turns, y down.
Pt Placed(const GlyphPlacing& placing, Pt em) {
  const double lx = placing.across * em.x, ly = placing.size * em.y;
  const double x = static_cast<double>(placing.subX) / kMaskSteps;
  const double y = static_cast<double>(placing.subY) / kMaskSteps;
  switch (placing.quarter & 3) {
    case 0:
      return {x + lx, y - ly};
    case 1:
      return {x - ly, y - lx};
    case 2:
      return {x - lx, y + ly};
    default:
      return {x + ly, y + lx};
  }
}

// The coverage of the polygons (pixels about the pen point) in a block that holds them.
GlyphMask Coverage(const std::vector<std::vector<Pt>>& polygons) {
  GlyphMask mask;
  Bounds box;
  for (const auto& polygon : polygons)
    for (Pt p : polygon) box.Add(p);
  if (box.Empty()) return mask;
  mask.left = static_cast<int>(std::floor(box.minX));
  mask.top = static_cast<int>(std::floor(box.minY));
  mask.width = static_cast<int>(std::ceil(box.maxX)) - mask.left + 1;
  mask.height = static_cast<int>(std::ceil(box.maxY)) - mask.top + 1;
  // Black on white in a block of its own, then the coverage read back from it.
  Image block(mask.width, mask.height);
  Rasterizer raster;
  raster.Reset(mask.width, mask.height);
  std::vector<Pt> moved;
  for (const auto& polygon : polygons) {
    moved.clear();
    for (Pt p : polygon) moved.push_back({p.x - mask.left, p.y - mask.top});
    raster.AddPolygon(moved.data(), moved.size());
  }
  raster.Fill(block, 0x000000);
  mask.alpha.resize(block.pixels.size());
  for (size_t i = 0; i < block.pixels.size(); ++i)
    mask.alpha[i] = static_cast<uint8_t>(255 - (block.pixels[i] & 0xFF));
  return mask;
}

GlyphMask DrawMask(const GlyphOutline& glyph, const GlyphPlacing& placing) {
  std::vector<std::vector<Pt>> contours;
  uint32_t start = 0;
  for (uint32_t end : glyph.contourEnds) {
    contours.emplace_back();
    for (uint32_t i = start; i < end; ++i)
      contours.back().push_back(Placed(placing, glyph.points[i]));
    start = end;
  }
  return Coverage(contours);
}

}  // namespace

size_t GlyphCache::MaskKeyHash::operator()(const MaskKey& key) const {
  size_t seed = std::hash<char32_t>()(key.character);
  Mix(seed, key.placing.size);
  Mix(seed, key.placing.across);
  Mix(seed, (key.placing.quarter * kMaskSteps + key.placing.subX) * kMaskSteps + key.placing.subY);
  return seed;
}

const GlyphMask& GlyphCache::DiscMask(double radius, int subX, int subY,
                                      std::span<const Pt> unitCircle) {
  const MaskKey key{0, GlyphPlacing{radius, radius, 0, subX, subY}};
  if (auto found = discs_.find(key); found != discs_.end()) return found->second;
  if (discs_.size() >= kMostKeptMasks) discs_.clear();
  std::vector<std::vector<Pt>> outline(1);
  const double x = static_cast<double>(subX) / kMaskSteps,
               y = static_cast<double>(subY) / kMaskSteps;
  for (Pt unit : unitCircle) outline[0].push_back({x + radius * unit.x, y + radius * unit.y});
  return discs_.emplace(key, Coverage(outline)).first->second;
}

const GlyphMask& GlyphCache::Mask(char32_t character, const GlyphPlacing& placing) {
  const MaskKey key{character, placing};
  if (auto found = masks_.find(key); found != masks_.end()) return found->second;
  if (masks_.size() >= kMostKeptMasks) masks_.clear();
  GlyphMask mask = DrawMask(Glyph(character), placing);
  return masks_.emplace(key, std::move(mask)).first->second;
}

}  // namespace preview
