#include <gtest/gtest.h>

#include "preview/RasterSink.h"
#include "preview/font/SystemFont.h"

namespace {

// The system's font gives outlines in ems: a Latin letter about half an em wide, a kanji a whole
// em, both within the em's height; and a text of them leaves ink where it stands.
TEST(SystemFont, GivesOutlinesInEmsThatDrawAText) {
  std::unique_ptr<preview::GlyphProvider> font = preview::OpenJapaneseFont();
  ASSERT_NE(font, nullptr);
  preview::GlyphCache glyphs(std::move(font));
  const preview::GlyphOutline& letter = glyphs.Glyph(U'A');
  const preview::GlyphOutline& kanji = glyphs.Glyph(U'円');
  EXPECT_NEAR(letter.advance, 0.5, 0.25);
  EXPECT_NEAR(kanji.advance, 1.0, 0.1);
  for (const preview::GlyphOutline* g : {&letter, &kanji}) {
    ASSERT_FALSE(g->box.Empty());
    EXPECT_FALSE(g->contourEnds.empty());
    EXPECT_GT(g->box.maxY, 0.5);
    EXPECT_LT(g->box.maxY, 1.2);
    EXPECT_GT(g->box.minY, -0.3);
  }

  preview::Image image(200, 60);
  preview::PixelView view;
  view.width = 200;
  view.height = 60;
  view.origin = {0, 60};
  preview::RasterSink sink(image, view, glyphs);
  preview::Label label;
  label.at = {10, 10};
  label.height = 40;
  label.text = u"A円";
  sink.Draw(label);
  int ink = 0, stray = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 200; ++x) {
      const bool inked = image.At(x, y) != 0xFFFFFF;
      const bool inBox = x >= 8 && x < 10 + 40 * 1.5 + 4 && y >= 4 && y < 50 + 40 * 0.2;
      ink += inked && inBox;
      stray += inked && !inBox;
    }
  }
  EXPECT_GT(ink, 300);
  EXPECT_EQ(stray, 0);
}

}  // namespace
