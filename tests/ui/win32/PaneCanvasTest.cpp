#include <gtest/gtest.h>

#include "ui/win32/PaneCanvas.h"

namespace {

uint32_t At(const ui::PaneCanvas& canvas, int x, int y) {
  const ui::PanePixels pixels = canvas.Pixels();
  return pixels.words[static_cast<size_t>(y) * pixels.width + x];
}

TEST(PaneCanvas, DotsFillWholeBlocksOfTheFinerCanvas) {
  ui::PaneCanvas fine(nullptr, SIZE{20, 20});
  fine.Put(ui::PixelDot{3, 4, 0x0000FF}, 2);        // red, one pane pixel
  fine.Put(ui::PixelDot{0, 9, 0xFF0000, true}, 2);  // blue disc at the edge, partly outside
  EXPECT_EQ(At(fine, 6, 8), 0x00FF0000u);
  EXPECT_EQ(At(fine, 7, 9), 0x00FF0000u);
  EXPECT_EQ(At(fine, 8, 8), 0x00FFFFFFu);
  EXPECT_EQ(At(fine, 5, 9), 0x00FFFFFFu);
  EXPECT_EQ(At(fine, 0, 18), 0x000000FFu);  // the disc's middle
  EXPECT_EQ(At(fine, 5, 19), 0x000000FFu);  // two pane pixels to its right
  EXPECT_EQ(At(fine, 6, 18), 0x00FFFFFFu);  // three are beyond it
}

TEST(PaneCanvas, ShrinkingAveragesEachChannelOfEachBlock) {
  ui::PaneCanvas fine(nullptr, SIZE{4, 2});
  ui::PaneCanvas shown(nullptr, SIZE{2, 1});
  uint32_t* words = fine.Pixels().words;
  // Left block: black, white, pure red and pure blue; right block: one dark grey pixel.
  words[0] = 0x00000000;
  words[1] = 0x00FFFFFF;
  words[4] = 0x00FF0000;
  words[5] = 0x000000FF;
  words[2] = 0x00101010;
  fine.ShrinkInto(shown, 2);
  EXPECT_EQ(At(shown, 0, 0), 0x00804080u);  // red 510 / 4, green 255 / 4, blue 510 / 4
  EXPECT_EQ(At(shown, 1, 0), 0x00C3C3C3u);  // (16 + 3 * 255) / 4 = 195.25
}

}  // namespace
