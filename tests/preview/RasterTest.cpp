#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "preview/Glyphs.h"
#include "preview/Preview.h"
#include "preview/RasterSink.h"
#include "preview/ViewClip.h"
#include "support/Pixels.h"

namespace {

using preview::Bounds;
using preview::Curve;
using preview::Image;
using preview::Path;
using preview::PixelView;
using preview::Pt;

uint32_t Red(uint32_t pixel) {
  return (pixel >> 16) & 0xFF;
}

// How dark a pixel is, 0 (white) to 255 (black), from its red part (the tests draw in black).
int Ink(const Image& image, int x, int y) {
  return 255 - static_cast<int>(Red(image.At(x, y)));
}

int InkedPixels(const Image& image) {
  int n = 0;
  for (uint32_t p : image.pixels) n += p != kWhite;
  return n;
}

// A view of a 100 x 80 picture: drawing point (0, 0) at its centre, at scale pixels per unit.
PixelView CentredView(double scale, Pt ref = {0, 0}) {
  PixelView view;
  view.width = 100;
  view.height = 80;
  view.origin = {50, 40};
  view.ref = ref;
  view.pxPerUnit = scale;
  return view;
}

// A font of one character, a square box of one em, which lets the tests see where texts go.
class BoxFont : public preview::GlyphProvider {
 public:
  bool Load(char32_t, preview::GlyphOutline& outline) override {
    preview::OutlineBuilder build(outline);
    build.MoveTo({0, 0});
    build.LineTo({1, 0});
    build.LineTo({1, 1});
    build.LineTo({0, 1});
    outline.advance = 1.0;
    return true;
  }
};

TEST(Rasterizer, CoverageIsTheExactAreaInsideTheOutline) {
  // A square from (2.5, 1.25) to (6.5, 5.75): its border pixels are a half, a quarter... covered.
  Image image(10, 8, 0x000000);
  preview::Rasterizer raster;
  raster.Reset(10, 8);
  const Pt square[] = {{2.5, 1.25}, {6.5, 1.25}, {6.5, 5.75}, {2.5, 5.75}};
  raster.AddPolygon(square, 4);
  raster.Fill(image, 0xFFFFFF);
  struct Expect {
    int x, y;
    double coverage;
  } cases[] = {{3, 3, 1.0},   {2, 3, 0.5},   {6, 3, 0.5}, {4, 1, 0.75}, {4, 5, 0.75},
               {2, 1, 0.375}, {6, 5, 0.375}, {1, 3, 0.0}, {7, 3, 0.0},  {4, 6, 0.0}};
  for (const Expect& e : cases) {
    EXPECT_NEAR(Red(image.At(e.x, e.y)), e.coverage * 255, 1.0) << e.x << "," << e.y;
  }
}

TEST(Rasterizer, WindingRulesAndOutlinesBeyondTheBuffer) {
  // Two nested squares turning the same way: non-zero fills the hole, even-odd leaves it.
  const Pt outer[] = {{-50, -50}, {60, -50}, {60, 60}, {-50, 60}};  // far past every side
  const Pt inner[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
  for (auto [rule, hole] :
       {std::pair{preview::FillRule::NonZero, 255u}, std::pair{preview::FillRule::EvenOdd, 0u}}) {
    Image image(10, 8, 0x000000);
    preview::Rasterizer raster;
    raster.Reset(10, 8);
    raster.AddPolygon(outer, 4);
    raster.AddPolygon(inner, 4);
    raster.Fill(image, 0xFFFFFF, rule);
    EXPECT_EQ(Red(image.At(0, 0)), 255u);
    EXPECT_EQ(Red(image.At(9, 7)), 255u);
    EXPECT_EQ(Red(image.At(4, 4)), hole);
  }
}

TEST(ViewClip, FitShowsTheBoxWholeAndAlwaysHasAScale) {
  // A box, a single point, and no box at all.
  Bounds box;
  box.Add(Pt{1000, 1000});
  box.Add(Pt{1035, 1020});
  const PixelView fitted = preview::FitPixelView(box, 400, 300, 24);
  for (Pt corner : {Pt{1000, 1000}, Pt{1035, 1020}}) {
    const Pt px = fitted.Pixel(corner);
    EXPECT_GE(px.x, 24 - 1e-9);
    EXPECT_LE(px.x, 376 + 1e-9);
    EXPECT_GE(px.y, 24 - 1e-9);
    EXPECT_LE(px.y, 276 + 1e-9);
  }
  Bounds point;
  point.Add(Pt{-1e308, 1e308});
  const PixelView single = preview::FitPixelView(point, 400, 300, 24);
  EXPECT_EQ(single.pxPerUnit, 1.0);
  EXPECT_NEAR(single.Pixel({-1e308, 1e308}).x, 200, 1e-9);
  const PixelView none = preview::FitPixelView(Bounds{}, 0, 0, 24);
  EXPECT_EQ(none.width, 1);
  EXPECT_GT(none.pxPerUnit, 0.0);
}

// A circle of radius 3000 seen a millionth of a unit wide near its rightmost point: a line down
// the picture, drawn from a handful of chords, not from a polygon of millions.
TEST(RasterSink, HugeCircleSeenUpCloseIsAStraightLine) {
  Curve circle;
  circle.centre = {0, 0};
  circle.rx = circle.ry = 3000;
  Image image(100, 80);
  preview::GlyphCache glyphs(nullptr);
  preview::RasterSink sink(image, CentredView(1e7, {3000, 0}), glyphs);
  sink.Draw(circle);
  for (int y = 0; y < 80; ++y) {
    EXPECT_GT(Ink(image, 50, y) + Ink(image, 49, y), 200) << y;
    EXPECT_EQ(Ink(image, 45, y), 0) << y;
    EXPECT_EQ(Ink(image, 55, y), 0) << y;
  }
}

// The cases that crashed or never ended: a huge dashed circle about a small view, a line and a
// filled ring from one end of the range to the other, at the extreme zooms.
TEST(RasterSink, ExtremeGeometryDrawsOnlyWhatIsInView) {
  Curve dashed;
  dashed.rx = dashed.ry = 1e7;
  dashed.lineType = 2;
  Curve ring;
  ring.rx = ring.ry = 1e300;
  ring.filled = true;
  ring.inner = 0.5;
  Path across;
  across.points = {{-1e308, -1e308}, {1e308, 1e308}};
  for (double scale : {1e-12, 1e-3, 1.0, 1e6, 1e12}) {
    for (Pt ref : {Pt{0, 0}, Pt{1e7, 0}, Pt{7e299, 0}}) {
      Image image(100, 80);
      preview::GlyphCache glyphs(nullptr);
      preview::RasterSink sink(image, CentredView(scale, ref), glyphs);
      sink.Draw(dashed);
      sink.Draw(ring);
      sink.Draw(across);
      EXPECT_EQ(image.pixels.size(), 8000u);
    }
  }
  // The dashed circle through the view's middle: dashes, not a solid line.
  Image image(100, 80);
  preview::GlyphCache glyphs(nullptr);
  preview::RasterSink sink(image, CentredView(1.0, {1e7, 0}), glyphs);
  sink.Draw(dashed);
  int inked = 0, blank = 0;
  for (int y = 0; y < 80; ++y) (Ink(image, 50, y) + Ink(image, 49, y) > 128 ? inked : blank)++;
  EXPECT_GT(inked, 30);
  EXPECT_GT(blank, 15);
  // The filled ring's inside (between the radii) is filled where the view shows it.
  Image inside(100, 80);
  preview::RasterSink ringSink(inside, CentredView(1.0, {0.75e300, 0}), glyphs);
  ringSink.Draw(ring);
  EXPECT_EQ(InkedPixels(inside), 8000);
}

// Each line type is dashed in its own pattern, the one the SVG writes: a line along pixel row 20
// from the picture's left edge, its dashes on whole pixels, shows the pattern's runs in order.
TEST(RasterSink, EachLineTypeIsDashedInItsOwnPattern) {
  preview::GlyphCache glyphs(nullptr);
  for (int lineType : {2, 3, 4, 5, 6, 7, 8, 9, 10, 0}) {
    SCOPED_TRACE(lineType);
    std::vector<int> lengths;  // "on off on off ..."
    for (double length : preview::DashPattern(lineType))
      lengths.push_back(static_cast<int>(length));
    ASSERT_FALSE(lengths.empty());
    std::string expected;  // the row, '#' where a dash is
    for (size_t i = 0; expected.size() < 100; i = (i + 1) % lengths.size()) {
      expected.append(static_cast<size_t>(lengths[i]), i % 2 == 0 ? '#' : '.');
    }
    expected.resize(100);
    Image image(100, 80);
    preview::RasterSink sink(image, CentredView(1.0), glyphs);
    sink.Draw(Path{{{-50, 19.5}, {50, 19.5}}, false, false, 0, lineType});
    std::string row;
    for (int x = 0; x < 100; ++x) row += Ink(image, x, 20) > 128 ? '#' : '.';
    EXPECT_EQ(row, expected);
  }
}

// The note's band and lines stay within the picture however short it is: a two-line note needs
// 48 rows, this picture has 20. Its rows lie in a buffer with room below them, so that a band
// running past the picture shows there rather than writing past the buffer.
TEST(RasterSink, NoteStaysWithinAShortPicture) {
  Image image(100, 60, kBlack);
  image.height = 20;
  preview::GlyphCache glyphs(std::make_unique<BoxFont>());
  preview::RasterSink sink(image, CentredView(1.0), glyphs);
  sink.Note(u"first line\nsecond line");
  for (int y = 0; y < 20; ++y) EXPECT_NE(image.At(99, y), kBlack) << y;  // the band, to its end
  for (int y = 20; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) ASSERT_EQ(image.At(x, y), kBlack) << x << ", " << y;
  }
}

// A layer cancelled while it draws: nothing after the cancel is drawn, whatever its kind, and
// what was drawn before stays. The source says when it has begun and then waits for the cancel,
// so that the cancel falls in the middle of its drawing, as a new view's does on the pane.
TEST(RasterSink, CancelledWhileDrawingDrawsNothingMore) {
  std::atomic<bool> cancel{false};
  Image image(100, 80);
  preview::GlyphCache glyphs(std::make_unique<BoxFont>());
  preview::RasterSink sink(image, CentredView(1.0), glyphs, 1.0, &cancel);
  std::promise<void> started, cancelled;
  std::thread source([&] {
    sink.Draw(Path{{{-40, -30}, {-10, -30}, {-10, 30}, {-40, 30}}, true, true, 0, 1});  // left
    started.set_value();
    cancelled.get_future().wait();
    // One primitive of each kind, all in the right half.
    sink.Draw(Path{{{10, -30}, {40, -30}, {40, 30}, {10, 30}}, true, true, 0, 1});
    Curve disc;
    disc.centre = {25, 0};
    disc.rx = disc.ry = 10;
    disc.filled = true;
    sink.Draw(disc);
    sink.Draw(preview::Label{{10, 10}, 0, 10, 30, u"ABC", 0});
    sink.Draw(preview::Dot{{25, -20}, 0});
    sink.Draw(preview::Pin{{25, 20}, 1});
  });
  started.get_future().wait();
  cancel = true;
  cancelled.set_value();
  source.join();
  int left = 0, right = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 100; ++x) (x < 50 ? left : right) += Ink(image, x, y) > 0;
  }
  EXPECT_GT(left, 30 * 60);
  EXPECT_EQ(right, 0);
}

// A whole dashed circle or ellipse runs as SVG's circle and ellipse do: its pattern ("8 4")
// starts at the end of the first axis and runs clockwise on the screen. Its first dashes and gaps
// are looked for that way round, by their length along the curve; the other way round, the
// pattern's last, shorter period would come first and the gaps fall elsewhere.
TEST(RasterSink, AWholeDashedCurveStartsAtItsFirstAxisAndRunsClockwise) {
  const struct { double rx, ry, tiltDeg; } curves[] = {{80, 80, 0}, {80, 40, 30}, {60, 85, -70}};
  for (const auto& shape : curves) {
    Curve curve;
    curve.rx = shape.rx;
    curve.ry = shape.ry;
    curve.tiltDeg = shape.tiltDeg;
    curve.startDeg = 100;  // a whole curve's pattern starts at its first axis all the same
    curve.lineType = 2;
    Image image(200, 200);
    preview::GlyphCache glyphs(nullptr);
    PixelView view = CentredView(1.0);
    view.width = view.height = 200;
    view.origin = {100, 100};
    preview::RasterSink sink(image, view, glyphs);
    sink.Draw(curve);

    // The pixel of parameter angle t (degrees, counter-clockwise with the y axis up).
    const double tilt = shape.tiltDeg * std::numbers::pi / 180;
    auto pixelAt = [&](double tDeg) {
      const double t = tDeg * std::numbers::pi / 180;
      const double x = shape.rx * std::cos(t), y = shape.ry * std::sin(t);
      return view.Pixel(
          {x * std::cos(tilt) - y * std::sin(tilt), x * std::sin(tilt) + y * std::cos(tilt)});
    };
    // The darkest pixel across the curve (within a pixel of it, at right angles) at the point
    // that lies `along` pixels clockwise from the first axis's end.
    auto inkAlong = [&](double along) {
      double walked = 0, t = 0;
      Pt at = pixelAt(0), step{};
      while (walked < along) {
        t -= 0.01;
        const Pt next = pixelAt(t);
        step = {next.x - at.x, next.y - at.y};
        walked += std::hypot(step.x, step.y);
        at = next;
      }
      const double length = std::hypot(step.x, step.y);
      const Pt across{-step.y / length, step.x / length};
      int darkest = 0;
      for (double d : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        darkest = std::max(darkest, Ink(image, static_cast<int>(at.x + d * across.x),
                                        static_cast<int>(at.y + d * across.y)));
      }
      return darkest;
    };
    for (double along : {2.0, 4.0, 6.0, 14.0, 16.0, 18.0}) {
      EXPECT_GT(inkAlong(along), 100) << "a dash " << along << " px along, " << shape.rx << " x "
                                      << shape.ry << " turned " << shape.tiltDeg;
    }
    for (double along : {10.0, 22.0}) {
      EXPECT_LT(inkAlong(along), 60) << "a gap " << along << " px along, " << shape.rx << " x "
                                     << shape.ry << " turned " << shape.tiltDeg;
    }
  }
}

TEST(RasterSink, TextsRunAlongTheirDirectionStretchedToTheirLength) {
  // Four box characters of 10 pixels, stretched to 80 pixels, turned 90 degrees: a column 10
  // wide and 80 high above the start, the characters' tops to the left.
  preview::Label label;
  label.at = {-5, -40};
  label.height = 10;
  label.length = 80;
  label.angleDeg = 90;
  label.text = u"ABCD";
  Image image(100, 80);
  preview::GlyphCache glyphs(std::make_unique<BoxFont>());
  preview::RasterSink sink(image, CentredView(1.0), glyphs);
  sink.Draw(label);
  EXPECT_EQ(InkedPixels(image), 10 * 80);
  EXPECT_EQ(Ink(image, 44, 0), 255);
  EXPECT_EQ(Ink(image, 35, 79), 255);
  EXPECT_EQ(Ink(image, 45, 40), 0);
  EXPECT_EQ(Ink(image, 34, 40), 0);
}

// The renderer's own picture of a drawing takes the SVG's view and size; a single point gives a
// whole picture with the point at its middle.
TEST(RasterSink, PictureOfASinglePointIsWhole) {
  preview::GlyphCache glyphs(nullptr);
  const Image image = preview::RenderImage(
      [](preview::SceneSink& sink) {
        sink.Draw(preview::Dot{{7, 7}, 0});
      },
      glyphs);
  ASSERT_EQ(image.width, 1000);
  ASSERT_EQ(image.height, 1000);
  EXPECT_EQ(Ink(image, 500, 500), 255);
  EXPECT_EQ(InkedPixels(image), 16);  // a disc of radius 2 about the middle's corner
}

// A picture is never larger than its 1000-pixel square, even where the scale that fits the
// drawing's longer side to it, multiplied back, comes out a last bit above it.
TEST(RasterSink, APictureIsAtMostAThousandPixelsOnItsLongerSide) {
  const struct {
    Path segment;
    int width;
    int height;
  } cases[] = {
      {Path{{{0, 0}, {0.3, 0}}}, 1000, 80},  {Path{{{0, 0}, {9.2, 0.2}}}, 1000, 100},
      {Path{{{5, 0}, {5, 13.6}}}, 80, 1000}, {Path{{{-4.6, 1}, {0, 0}}}, 1000, 280},
      {Path{{{0, 0}, {100, 0}}}, 1000, 80},
  };
  preview::GlyphCache glyphs(nullptr);
  for (const auto& c : cases) {
    const Image image =
        preview::RenderImage([&](preview::SceneSink& sink) { sink.Draw(c.segment); }, glyphs);
    EXPECT_EQ(image.width, c.width) << c.segment.points[1].x;
    EXPECT_EQ(image.height, c.height) << c.segment.points[1].x;
  }
}

// A solid as large as doubles go is filled as a smaller one of the same shape: its corners at
// +-1e308 land on the same pixels as at +-1e307, and the picture is the same.
TEST(RasterSink, ASolidAtTheEndsOfTheDoublesIsFilledAsASmallerOne) {
  preview::GlyphCache glyphs(nullptr);
  const auto picture = [&](double far) {
    Path solid{{{-far, -far}, {far, -far}, {far, far}, {-far, far}}, true, true, 0, 1};
    return preview::RenderImage([&](preview::SceneSink& sink) { sink.Draw(solid); }, glyphs);
  };
  const Image farthest = picture(1e308);
  const Image far = picture(1e307);
  ASSERT_EQ(farthest.width, 1000);
  ASSERT_EQ(farthest.height, 1000);
  EXPECT_EQ(Ink(farthest, 500, 500), 255);
  EXPECT_EQ(Ink(farthest, 41, 958), 255);
  EXPECT_EQ(Ink(farthest, 20, 500), 0);
  EXPECT_TRUE(farthest.pixels == far.pixels);  // compared whole, without printing a million pixels
}

TEST(RasterSink, BelowAPixelIsOnePixel) {
  Path tiny;
  tiny.points = {{0.1, 0.1}, {0.3, 0.2}};
  Image image(100, 80);
  preview::GlyphCache glyphs(nullptr);
  preview::RasterSink sink(image, CentredView(1.0), glyphs);
  sink.Draw(tiny);
  // The middle (0.2, 0.15) lands at pixel (50.2, 39.85): a unit square over four pixels.
  int total = 0;
  for (int y = 38; y <= 41; ++y)
    for (int x = 49; x <= 52; ++x) total += Ink(image, x, y);
  EXPECT_NEAR(total, 255, 4);
}

}  // namespace
