#include "preview/SpatialIndex.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <limits>

namespace preview {

namespace {

constexpr float kNothing = std::numeric_limits<float>::infinity();

// The float at or below value (at or above with up), within the float range.
float FloatDown(double value) {
  if (!(value > -FLT_MAX)) return -FLT_MAX;
  if (value >= FLT_MAX) return FLT_MAX;
  const float f = static_cast<float>(value);
  return static_cast<double>(f) > value ? std::nextafter(f, -FLT_MAX) : f;
}

float FloatUp(double value) {
  if (!(value < FLT_MAX)) return FLT_MAX;
  if (value <= -FLT_MAX) return -FLT_MAX;
  const float f = static_cast<float>(value);
  return static_cast<double>(f) < value ? std::nextafter(f, FLT_MAX) : f;
}

bool Holds(const SpatialIndex::Box& b) {
  return b.minX <= b.maxX && b.minY <= b.maxY;
}

bool Touch(const SpatialIndex::Box& a, const SpatialIndex::Box& b) {
  return a.minX <= b.maxX && a.maxX >= b.minX && a.minY <= b.maxY && a.maxY >= b.minY;
}

// The position of (x, y), each in 0..1023, along a Hilbert curve through the 2^10 square: fine
// enough to keep a node's items together, coarse enough to be quick.
uint32_t HilbertPosition(uint32_t x, uint32_t y) {
  uint32_t position = 0;
  for (uint32_t half = 1u << 9; half > 0; half >>= 1) {
    const uint32_t rx = (x & half) ? 1 : 0, ry = (y & half) ? 1 : 0;
    position += half * half * ((3 * rx) ^ ry);
    if (ry == 0) {  // turns the quadrant so that the curve runs on through it
      if (rx == 1) {
        x = half - 1 - (x & (half - 1));
        y = half - 1 - (y & (half - 1));
      }
      std::swap(x, y);
    }
    x &= half - 1;
    y &= half - 1;
  }
  return position;
}

// Sorts the keys by their upper 32 bits (a position below 2^20), stably: three passes of counting
// by seven bits each.
void SortByPosition(std::vector<uint64_t>& keys) {
  std::vector<uint64_t> other(keys.size());
  for (int shift = 32; shift < 53; shift += 7) {
    size_t starts[129] = {};
    for (uint64_t key : keys) ++starts[((key >> shift) & 0x7F) + 1];
    for (int b = 0; b < 128; ++b) starts[b + 1] += starts[b];
    for (uint64_t key : keys) other[starts[(key >> shift) & 0x7F]++] = key;
    keys.swap(other);
  }
}

std::vector<SpatialIndex::Box> Enclosing(const std::vector<Bounds>& boxes) {
  std::vector<SpatialIndex::Box> out;
  out.reserve(boxes.size());
  for (const Bounds& b : boxes) out.push_back(SpatialIndex::Enclosing(b));
  return out;
}

}  // namespace

SpatialIndex::Box SpatialIndex::Enclosing(const Bounds& b) {
  if (b.Empty()) return {kNothing, kNothing, -kNothing, -kNothing};
  return {FloatDown(b.minX), FloatDown(b.minY), FloatUp(b.maxX), FloatUp(b.maxY)};
}

SpatialIndex::SpatialIndex(const std::vector<Bounds>& boxes)
    : SpatialIndex(preview::Enclosing(boxes)) {}

SpatialIndex::SpatialIndex(std::vector<Box> boxes) : items_(std::move(boxes)) {
  Box all{kNothing, kNothing, -kNothing, -kNothing};
  for (const Box& b : items_) {
    if (!Holds(b)) continue;
    all = {std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
           std::max(all.maxY, b.maxY)};
  }
  if (!Holds(all)) return;

  // Each item's centre on a 2^10 grid over the whole set, its place along the curve above its
  // number: sorting by the place keeps equal places in the items' order.
  const double spanX = static_cast<double>(all.maxX) - all.minX;
  const double spanY = static_cast<double>(all.maxY) - all.minY;
  auto cell = [](double centre, double low, double span) {
    if (!(span > 0.0)) return uint32_t{0};
    return static_cast<uint32_t>(std::clamp((centre - low) / span, 0.0, 1.0) * 1023.0);
  };
  std::vector<uint64_t> keys;
  keys.reserve(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const Box& b = items_[i];
    if (!Holds(b)) continue;
    const double x = (static_cast<double>(b.minX) + b.maxX) / 2;
    const double y = (static_cast<double>(b.minY) + b.maxY) / 2;
    const uint64_t position = HilbertPosition(cell(x, all.minX, spanX), cell(y, all.minY, spanY));
    keys.push_back(position << 32 | i);
  }
  SortByPosition(keys);
  sorted_.reserve(keys.size());
  for (uint64_t key : keys) sorted_.push_back(static_cast<uint32_t>(key));
  keys = std::vector<uint64_t>();

  // The lowest level's nodes over runs of the sorted items, then each level over the one below.
  for (size_t first = 0; first < sorted_.size(); first += kNodeSize) {
    Box node = items_[sorted_[first]];
    for (size_t j = first + 1; j < std::min(sorted_.size(), first + kNodeSize); ++j) {
      const Box& b = items_[sorted_[j]];
      node = {std::min(node.minX, b.minX), std::min(node.minY, b.minY), std::max(node.maxX, b.maxX),
              std::max(node.maxY, b.maxY)};
    }
    nodes_.push_back(node);
    firstChild_.push_back(static_cast<uint32_t>(first));
  }
  levelEnds_.push_back(nodes_.size());
  for (size_t begin = 0, end = nodes_.size(); end - begin > 1; begin = end, end = nodes_.size()) {
    for (size_t first = begin; first < end; first += kNodeSize) {
      Box node = nodes_[first];
      for (size_t j = first + 1; j < std::min(end, first + kNodeSize); ++j) {
        node = {std::min(node.minX, nodes_[j].minX), std::min(node.minY, nodes_[j].minY),
                std::max(node.maxX, nodes_[j].maxX), std::max(node.maxY, nodes_[j].maxY)};
      }
      nodes_.push_back(node);
      firstChild_.push_back(static_cast<uint32_t>(first));
    }
    levelEnds_.push_back(nodes_.size());
  }
}

void SpatialIndex::Query(const Bounds& area, std::vector<uint32_t>& hits) const {
  hits.clear();
  if (nodes_.empty() || area.Empty()) return;
  const Box want = Enclosing(area);
  // Found items are marked in a bit per item and read out in order: a view of the whole set
  // costs a pass, not a sort.
  std::vector<uint64_t> found((items_.size() + 63) / 64);
  size_t count = 0;
  // Nodes still to look into, with their level (0: the leaves' parents).
  std::vector<std::pair<size_t, size_t>> stack{{nodes_.size() - 1, levelEnds_.size() - 1}};
  while (!stack.empty()) {
    const auto [node, level] = stack.back();
    stack.pop_back();
    if (!Touch(nodes_[node], want)) continue;
    const size_t first = firstChild_[node];
    if (level == 0) {
      for (size_t j = first; j < std::min(sorted_.size(), first + kNodeSize); ++j) {
        const uint32_t item = sorted_[j];
        if (!Touch(items_[item], want)) continue;
        found[item / 64] |= uint64_t{1} << (item % 64);
        ++count;
      }
      continue;
    }
    const size_t end = std::min(levelEnds_[level - 1], first + kNodeSize);
    for (size_t child = first; child < end; ++child) stack.emplace_back(child, level - 1);
  }
  hits.reserve(count);
  for (size_t word = 0; word < found.size(); ++word) {
    for (uint64_t bits = found[word]; bits != 0; bits &= bits - 1)
      hits.push_back(
          static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits))));
  }
}

}  // namespace preview
