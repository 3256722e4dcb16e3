#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include "preview/RasterSink.h"
#include "preview/font/SystemFont.h"
#include "support/ImageLikeness.h"

namespace level_of_detail_test {

using preview::Image;
using preview::Label;
using preview::Pt;

// The mean darkness of a picture: what a text too small to read must keep.
double Ink(const Image& image) {
  double sum = 0.0;
  for (uint32_t pixel : image.pixels) sum += 255.0 - static_cast<double>(pixel & 0xFF);
  return sum / static_cast<double>(image.pixels.size());
}

// Numbers drawn evenly between two bounds, the same every run.
class Between {
 public:
  explicit Between(unsigned seed) : random_(seed) {}
  double operator()(double low, double high) {
    return std::uniform_real_distribution<double>(low, high)(random_);
  }

 private:
  std::mt19937 random_;
};

// One 300 by 200 picture drawn both ways: exactly (every character and line through the
// rasteriser) and with level of detail.
struct BothWays {
  explicit BothWays(std::unique_ptr<preview::GlyphProvider> font)
      : glyphs(std::move(font)),
        exactSink(exact, View(), glyphs),
        detailedSink(detailed, View(), glyphs) {
    exactSink.SetLevelOfDetail(false);
  }
  static preview::PixelView View() {
    preview::PixelView view;
    view.width = 300;
    view.height = 200;
    return view;
  }
  template <typename Primitive>
  void Draw(const Primitive& primitive) {
    exactSink.Draw(primitive);
    detailedSink.Draw(primitive);
  }
  Image exact{300, 200}, detailed{300, 200};
  preview::GlyphCache glyphs;
  preview::RasterSink exactSink, detailedSink;
};

// Japanese and Latin texts of every height from one to six pixels, at every angle, spread over
// the picture: drawn with level of detail (those below four pixels as bars of their ink), they
// look like every character drawn, pixel by pixel and in their overall darkness; from four
// pixels up they are every character drawn.
TEST(LevelOfDetail, SmallTextsLookLikeTheirCharacters) {
  Between between(5);
  const char16_t* words[] = {u"通り芯", u"和室 6帖", u"A-12", u"天井高 2400", u"PS"};
  for (const double heightPx : {1.0, 2.0, 3.0, 3.9, 4.0, 6.0}) {
    SCOPED_TRACE(heightPx);
    std::vector<Label> labels;
    for (int i = 0; i < 150; ++i) {
      Label label;
      label.at = {between(0, 300), between(-200, 0)};
      label.angleDeg = between(0, 360);
      label.height = heightPx;
      label.text = words[i % 5];
      labels.push_back(label);
    }
    BothWays pictures(preview::OpenJapaneseFont());
    for (const Label& label : labels) pictures.Draw(label);
    const Image &exact = pictures.exact, &detailed = pictures.detailed;
    EXPECT_GT(Ink(exact), 0.2);  // the texts are there
    // A picture of nothing but texts too small to read: most pixels alike, the darkness the same.
    EXPECT_GE(Likeness(detailed, exact), 0.94);
    EXPECT_NEAR(Ink(detailed), Ink(exact), 0.02 * Ink(exact));
    if (heightPx >= preview::kGreekBelowPx) {
      EXPECT_EQ(detailed.pixels, exact.pixels);
    }
  }
}

// Texts along the axes, readable sizes, stretched or not, at any place: their characters blended
// from kept masks (placed to a quarter pixel) are the characters drawn from their outlines.
TEST(LevelOfDetail, TextsAlongTheAxesAreBlendedFromMasksAlikeTheirOutlines) {
  Between between(3);
  BothWays pictures(preview::OpenJapaneseFont());
  const char16_t* words[] = {u"通り芯", u"和室 6帖", u"A-12", u"天井高 2400"};
  for (int i = 0; i < 120; ++i) {
    Label label;
    label.at = {between(-20, 300), between(-200, 20)};
    label.angleDeg = 90.0 * (i % 4) - (i % 8 == 5 ? 360.0 : 0.0);
    label.height = between(4, 30);
    label.length = i % 3 == 0 ? label.height * between(2, 6) : 0.0;
    label.text = words[i % 4];
    label.rgb = i % 2 == 0 ? 0 : 0x00A000;
    pictures.Draw(label);
  }
  const Image &exact = pictures.exact, &detailed = pictures.detailed;
  EXPECT_GT(Ink(exact), 5.0);
  EXPECT_GE(Likeness(detailed, exact), 0.995);
  EXPECT_NEAR(Ink(detailed), Ink(exact), 0.01 * Ink(exact));
}

// Straight lines one pixel wide of every length and direction, solid and dashed: blended
// straight into the pixels, they are the rasteriser's bands but for the ends, cut square to the
// longer axis. Point entities blended from a kept disc are the discs drawn each.
TEST(LevelOfDetail, StraightLinesAPixelWideAndPointsLookLikeTheirOutlines) {
  Between between(9);
  BothWays pictures(nullptr);
  for (int i = 0; i < 200; ++i) {
    const Pt from{between(-20, 320), between(-220, 20)};
    const double length = std::pow(10.0, between(-0.5, 2.5)), angle = between(0, 6.3);
    preview::Path line;
    line.points = {from, {from.x + length * std::cos(angle), from.y + length * std::sin(angle)}};
    line.lineType = i % 3 == 0 ? 2 : 1;
    line.rgb = i % 2 == 0 ? 0 : 0xFF0000;
    pictures.Draw(line);
    pictures.Draw(preview::Dot{{between(-5, 305), between(-205, 5)}, line.rgb});
  }
  const Image &exact = pictures.exact, &detailed = pictures.detailed;
  EXPECT_GT(Ink(exact), 5.0);
  EXPECT_GE(Likeness(detailed, exact), 0.995);
  EXPECT_NEAR(Ink(detailed), Ink(exact), 0.01 * Ink(exact));
}

// A circle one pixel wide takes the ink of its length, whatever its size: its chords meet end to
// end, never darkened where they join.
TEST(LevelOfDetail, CirclesAPixelWideTakeTheInkOfTheirLength) {
  for (const double radius : {3.0, 7.5, 20.0, 90.0}) {
    SCOPED_TRACE(radius);
    preview::PixelView view;
    view.width = view.height = 200;
    view.origin = {100, 100};
    Image image(view.width, view.height);
    preview::GlyphCache glyphs(nullptr);
    preview::RasterSink sink(image, view, glyphs);
    preview::Curve circle;
    circle.centre = {0.3, 0.2};
    circle.rx = circle.ry = radius;
    sink.Draw(circle);
    const double ink = Ink(image) * image.pixels.size() / 255.0;  // in pixels fully covered
    EXPECT_NEAR(ink, 2 * std::numbers::pi * radius, 0.03 * 2 * std::numbers::pi * radius);
  }
}

}  // namespace level_of_detail_test
