#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "preview/SpatialIndex.h"

namespace spatial_index_test {

using preview::Bounds;
using preview::SpatialIndex;

bool TouchesExactly(const Bounds& a, const Bounds& b) {
  return !a.Empty() && !b.Empty() && a.minX <= b.maxX && a.maxX >= b.minX && a.minY <= b.maxY &&
         a.maxY >= b.minY;
}

std::vector<uint32_t> BruteForce(const std::vector<Bounds>& boxes, const Bounds& area) {
  std::vector<uint32_t> hits;
  for (size_t i = 0; i < boxes.size(); ++i)
    if (TouchesExactly(boxes[i], area)) hits.push_back(static_cast<uint32_t>(i));
  return hits;
}

// Boxes of every size, from points to far larger than the queries, some empty, some at the ends
// of the doubles: every query finds what touches it and, away from the float's rounding, nothing
// else; always in ascending order.
TEST(SpatialIndex, FindsWhatTouchesTheAreaInOrder) {
  std::mt19937 random(7);
  auto between = [&](double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random);
  };
  std::vector<Bounds> boxes;
  for (int i = 0; i < 5000; ++i) {
    const double x = between(-1000, 1000), y = between(-1000, 1000);
    const double size = i % 7 == 0 ? 0.0 : std::pow(10.0, between(-4, 3));
    boxes.push_back(Bounds{x, y, x + size, y + size * between(0, 2)});
  }
  boxes.push_back(Bounds{});                              // nothing drawn
  boxes.push_back(Bounds{-1e308, -1e308, 1e308, 1e308});  // everywhere
  boxes.push_back(Bounds{1e300, 1e300, 1e300, 1e300});    // far away
  const SpatialIndex index(boxes);
  EXPECT_EQ(index.Size(), boxes.size());

  std::vector<uint32_t> hits;
  for (int q = 0; q < 300; ++q) {
    const double x = between(-1200, 1200), y = between(-1200, 1200);
    const double size = std::pow(10.0, between(-3, 3.5));
    const Bounds area{x, y, x + size, y + size};
    index.Query(area, hits);
    const std::vector<uint32_t> expected = BruteForce(boxes, area);
    ASSERT_TRUE(std::is_sorted(hits.begin(), hits.end()));
    // The kept boxes are widened to floats: whatever is found and not expected lies within a
    // float's rounding of the area.
    EXPECT_TRUE(std::includes(hits.begin(), hits.end(), expected.begin(), expected.end()))
        << "query " << q;
    for (uint32_t hit : hits) {
      const Bounds& b = boxes[hit];
      const double slack = 1e-4 * (1 + std::fabs(x) + size);
      EXPECT_TRUE(TouchesExactly(
          b, Bounds{area.minX - slack, area.minY - slack, area.maxX + slack, area.maxY + slack}))
          << "item " << hit;
    }
  }
  index.Query(Bounds{1e299, 1e299, 2e300, 2e300}, hits);
  EXPECT_EQ(hits, (std::vector<uint32_t>{5001, 5002}));
  index.Query(Bounds{}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST(SpatialIndex, EmptySetsFindNothing) {
  std::vector<uint32_t> hits{1, 2};
  SpatialIndex().Query(Bounds{0, 0, 1, 1}, hits);
  EXPECT_TRUE(hits.empty());
  const SpatialIndex onlyEmpty(std::vector<Bounds>(3));
  onlyEmpty.Query(Bounds{-1e308, -1e308, 1e308, 1e308}, hits);
  EXPECT_TRUE(hits.empty());
  const SpatialIndex one(std::vector<Bounds>{Bounds{2, 2, 2, 2}});
  one.Query(Bounds{2, 2, 3, 3}, hits);
  EXPECT_EQ(hits, std::vector<uint32_t>{0});
}

}  // namespace spatial_index_test
