// A packed spatial index over a fixed set of boxes: which of them a view's box touches.
//
// The items are sorted along a Hilbert curve through their boxes' centres and packed bottom-up
// into a tree of nodes of kNodeSize children, each node holding the box of its children. It is
// built once for a set (a selection is read once, then viewed many times) and is a few flat
// arrays: about 21 bytes per item. A query visits only the nodes whose boxes touch its own, so a
// zoomed-in view costs what it shows.
//
// Boxes are kept in single precision, widened outward to the next representable value, so that a
// kept box always holds the box it was given: a query never misses what touches it.
#pragma once

#include <cstdint>
#include <vector>

#include "preview/Scene.h"

namespace preview {

class SpatialIndex {
 public:
  // A box in single precision; one that holds nothing touches nothing.
  struct Box {
    float minX, minY, maxX, maxY;
  };
  // The smallest such box that holds b.
  static Box Enclosing(const Bounds& b);

  SpatialIndex() = default;
  // Indexes the boxes; box i is found as item i.
  explicit SpatialIndex(std::vector<Box> boxes);
  explicit SpatialIndex(const std::vector<Bounds>& boxes);

  size_t Size() const { return items_.size(); }
  // The items whose boxes touch area (edges included), in ascending order, replacing hits.
  void Query(const Bounds& area, std::vector<uint32_t>& hits) const;

 private:
  static constexpr size_t kNodeSize = 16;

  std::vector<Box> items_;  // each item's box, in the items' order
  // The tree's nodes, level by level from the leaves' parents up; the root is last. A node of
  // the lowest level holds up to kNodeSize entries of sorted_, a higher one up to kNodeSize nodes
  // of the level below.
  std::vector<Box> nodes_;
  std::vector<uint32_t> firstChild_;  // per node: its first entry of sorted_ or of nodes_
  std::vector<size_t> levelEnds_;     // where each level ends in nodes_
  std::vector<uint32_t> sorted_;      // the items with boxes, along the curve
};

}  // namespace preview
