/*
 * Writes text into a picture held in memory and judges it by the pixels that are no longer white.
 * Square owns the picture and lends it to the writer, and Measure turns the inked pixels back into
 * distances along and across the text's own direction, so that one set of limits serves all
 * angles. The remaining tests look at colour, at the picture's borders and at the cases the writer
 * declines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/win32/PaneText.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
// Leaves room for the measured texts: they start at the middle, 120 from each edge, and the
// largest, 100 long and 24 high, reaches about 103 from there.
constexpr int kSide = 240;

// A white square of pixels with a guard row above and below, to catch writes beyond it.
struct Square {
  std::vector<uint32_t> words = std::vector<uint32_t>((kSide + 2) * kSide, kWhite);
  // Starts one row into the storage, so row -1 and row 240 as the writer counts them are the
  // guards. The pointer is into words, so the square must outlive its use.
  ui::PanePixels Pixels() { return ui::PanePixels{words.data() + kSide, kSide, kSide}; }
  uint32_t At(int x, int y) const { return words[static_cast<size_t>(y + 1) * kSide + x]; }
  bool GuardsWhite() const {
    return std::all_of(words.begin(), words.begin() + kSide,
                       [](uint32_t w) { return w == kWhite; }) &&
           std::all_of(words.end() - kSide, words.end(), [](uint32_t w) { return w == kWhite; });
  }
};

// The inked pixels' reach along a text's baseline (from its start) and across it (up from it).
struct Reach {
  // The limits start inverted, so the first inked pixel sets all four. They mean nothing while
  // inked is 0.
  double alongMin = 1e9, alongMax = -1e9, upMin = 1e9, upMax = -1e9;
  int inked = 0;
};

Reach Measure(const Square& square, double x, double y, double angleDeg) {
  const double a = angleDeg * std::numbers::pi / 180.0;
  Reach reach;
  for (int py = 0; py < kSide; ++py) {
    for (int px = 0; px < kSide; ++px) {
      if (square.At(px, py) == kWhite) continue;
      // Measures from the pixel's middle, hence the half.
      const double dx = px + 0.5 - x, dy = py + 0.5 - y;  // screen: y grows downwards
      // Turns the offset back by the text's angle, with dy's sign reversed because the screen's y
      // grows downwards. At 90 degrees a pixel 10 above the start has dx 0 and dy -10, which gives
      // along 10 and up 0.
      const double along = dx * std::cos(a) - dy * std::sin(a);
      const double up = -dx * std::sin(a) - dy * std::cos(a);
      reach.alongMin = std::min(reach.alongMin, along);
      reach.alongMax = std::max(reach.alongMax, along);
      reach.upMin = std::min(reach.upMin, up);
      reach.upMax = std::max(reach.upMax, up);
      ++reach.inked;
    }
  }
  return reach;
}

TEST(PaneTextWriter, TextRunsAlongItsDirectionAndIsStretchedToItsLength) {
  struct Case {
    double angleDeg, sizePx, lengthPx;
  };
  const Case cases[] = {{0, 20, 80},  {90, 20, 80},  {180, 20, 80}, {270, 16, 100},
                        {30, 12, 60}, {-45, 20, 40}, {0, 9.5, 90},  {135, 24, 100}};
  // One writer serves all the cases, so changes of size, angle and length between calls are tested
  // too.
  ui::PaneTextWriter writer(L"Tahoma");
  for (const Case& c : cases) {
    Square square;
    const double x = kSide / 2.0, y = kSide / 2.0;
    ASSERT_TRUE(
        writer.Write(square.Pixels(), u"HEH", x, y, c.sizePx, c.angleDeg, c.lengthPx, 0x000000));
    const Reach reach = Measure(square, x, y, c.angleDeg);
    SCOPED_TRACE(testing::Message()
                 << c.angleDeg << " deg, " << c.sizePx << " px, " << c.lengthPx << " long");
    ASSERT_GT(reach.inked, 0);
    // Capitals stand on the baseline, reach most of the size up and fill the length.
    EXPECT_GT(reach.alongMin, -2.5);
    // A fifth of the size allows for the blank beside a letter, and 2.5 pixels for smoothing and
    // rounding. For size 20 and length 80 the ink must begin between -2.5 and 6.5 and end between
    // 73.5 and 82.5.
    EXPECT_LT(reach.alongMin, 0.2 * c.sizePx + 2.5);
    EXPECT_LT(reach.alongMax, c.lengthPx + 2.5);
    EXPECT_GT(reach.alongMax, c.lengthPx - 0.2 * c.sizePx - 2.5);
    EXPECT_GT(reach.upMin, -2.5);
    EXPECT_LT(reach.upMin, 2.5);
    EXPECT_GT(reach.upMax, 0.6 * c.sizePx - 2.5);
    EXPECT_LT(reach.upMax, c.sizePx + 2.5);
  }
}

TEST(PaneTextWriter, InkIsTheTextsColourBlendedAtItsEdges) {
  ui::PaneTextWriter writer(L"Tahoma");
  Square square;
  // The colour argument has red in its low byte, while a pixel word has it in bits 16 to 23, so
  // full ink reads 0x00FF0000.
  ASSERT_TRUE(writer.Write(square.Pixels(), u"Wo", 40, 120, 40, 10, 0, 0x0000FF));  // red
  int full = 0, partial = 0;
  for (const uint32_t word : square.words) {
    const uint32_t r = (word >> 16) & 0xFF, g = (word >> 8) & 0xFF, b = word & 0xFF;
    if (word == kWhite) continue;
    EXPECT_EQ(r, 0xFFu);  // white mixed with red keeps its red
    // Green and blue sink together from 255 towards 0 as the ink covers more, so green alone tells
    // a full pixel from an edge one.
    EXPECT_EQ(g, b);
    (g == 0 ? full : partial)++;
  }
  EXPECT_GT(full, 50);
  EXPECT_GT(partial, 20);  // smoothed edges
}

TEST(PaneTextWriter, WritesNothingOutsideThePixels) {
  ui::PaneTextWriter writer(L"Tahoma");
  Square square;
  const struct {
    double x, y, angleDeg;
  } places[] = {{-30, 10, -30},
                {kSide - 10.0, kSide - 2.0, -60},
                {kSide / 2.0, 5, 200},
                {5, kSide + 10.0, 80},
                {-500, -500, 0}};
  for (const auto& at : places) {
    // At 300 long the text cannot fit in 240 pixels. The last place runs from -500 to -200, wholly
    // outside, and still counts as written.
    EXPECT_TRUE(writer.Write(square.Pixels(), u"MMMMMMMM", at.x, at.y, 40, at.angleDeg, 300, 0));
  }
  EXPECT_TRUE(square.GuardsWhite());
  EXPECT_TRUE(std::any_of(square.words.begin(), square.words.end(),
                          [](uint32_t w) { return w != kWhite; }));  // they do reach into it
}

TEST(PaneTextWriter, LeavesCharactersTooLargeToKeepToItsCaller) {
  ui::PaneTextWriter writer(L"Tahoma");
  Square square;
  // False means that nothing was drawn, as the white check at the end confirms. Empty text and
  // size 0 return true instead: there is nothing to draw, so nothing is left to the caller.
  EXPECT_FALSE(writer.Write(square.Pixels(), u"A", 50, 200, 200, 0, 0, 0));
  EXPECT_FALSE(writer.Write(square.Pixels(), u"A", 50, 200, 20, 0, 5000, 0));  // stretched wide
  EXPECT_TRUE(writer.Write(square.Pixels(), u"", 50, 200, 20, 0, 0, 0));
  EXPECT_TRUE(writer.Write(square.Pixels(), u"A", 50, 200, 0, 0, 0, 0));
  EXPECT_TRUE(std::all_of(square.words.begin(), square.words.end(),
                          [](uint32_t w) { return w == kWhite; }));
}

}  // namespace
