// Arbitrary bytes as a scene and a view: paths, curves, texts, dots and pins with any coordinates
// (huge, tiny, not finite), drawn at zooms from 1e-12 to 1e12 pixels per unit by the raster
// renderer, as the pane's host layer and overlay, and written as SVG fitted to a random box.
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <streambuf>

#include "preview/PanePicture.h"
#include "preview/Preview.h"
#include "preview/RasterSink.h"
#include "preview/SpatialIndex.h"

namespace {

// Hands out the input from front to back. Past the end U8 gives 0 and at_ stays put, so every read
// succeeds and a short input still makes a complete view.
class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
  // The first byte modulo 4 picks the form: eight raw bytes as the bit pattern of a double, a
  // whole number from -128 to 127, a scaled fraction, or a special value.
  double Real() {
    static constexpr double kSpecial[] = {0.0,
                                          -0.0,
                                          std::numeric_limits<double>::infinity(),
                                          -std::numeric_limits<double>::infinity(),
                                          std::numeric_limits<double>::quiet_NaN(),
                                          1e308,
                                          -1e308,
                                          std::numeric_limits<double>::max(),
                                          std::numeric_limits<double>::denorm_min(),
                                          1e-300};
    switch (U8() % 4) {
      case 0: {
        double v = 0.0;
        uint8_t raw[8] = {};
        for (uint8_t& b : raw) b = U8();
        std::memcpy(&v, raw, sizeof v);
        return v;
      }
      case 1:
        return static_cast<int8_t>(U8());
      case 2:
        // The power of ten runs from -12 to 12. Reads of 3, 128 and 14, in written order, give (3
        // + 0.5) * 10^2 = 350.
        return (static_cast<int8_t>(U8()) + U8() / 256.0) * std::pow(10.0, U8() % 25 - 12);
      default:
        return kSpecial[U8() % std::size(kSpecial)];
    }
  }
  // Braces evaluate from left to right, so x takes its bytes before y.
  preview::Pt Point() { return {Real(), Real()}; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

// Every character a box half an em wide, so that texts are drawn without a font file.
class BoxFont : public preview::GlyphProvider {
 public:
  bool Load(char32_t c, preview::GlyphOutline& outline) override {
    preview::OutlineBuilder build(outline);
    build.MoveTo({0.05, -0.1});
    build.QuadTo({0.25, 0.5}, {0.45, -0.1});
    build.LineTo({0.45, 0.9});
    build.CubicTo({0.3, 1.0}, {0.2, 0.7}, {0.05, 0.9});
    outline.advance = c < 0x80 ? 0.5 : 1.0;
    return true;
  }
};

// Reads at most 64 primitives, each a colour byte, a kind byte and its own data. Input is tested
// only between primitives, so the last one may be completed from zeros.
preview::Scene ReadScene(Bytes& in) {
  preview::Scene scene;
  for (int n = 0; n < 64 && !in.Empty(); ++n) {
    // Repeats the byte in all three channels, a grey: 0x80 gives 0x808080.
    const int rgb = in.U8() * 0x10101;
    switch (in.U8() % 5) {
      case 0: {
        preview::Path path;
        // Counts down to 0 inclusive, so a path has 1 to 8 points: a byte of 9 gives two.
        for (int i = in.U8() % 8; i >= 0; --i) path.points.push_back(in.Point());
        const uint8_t flags = in.U8();
        path.closed = flags & 1;
        path.filled = flags & 2;
        // The six bits above the two flags, 0 to 63: flags of 0x0B mean closed, filled and line
        // type 2.
        path.lineType = flags >> 2;
        path.rgb = rgb;
        scene.paths.push_back(path);
        break;
      }
      case 1: {
        preview::Curve curve;
        const preview::Pt c = in.Point();
        // When MakeCurve refuses the numbers, no curve is added and the flags byte is left unread,
        // so the next primitive starts with it.
        if (preview::MakeCurve(c.x, c.y, in.Real(), in.Real(), in.Real(), in.Real(), in.Real(),
                               curve)) {
          const uint8_t flags = in.U8();
          curve.filled = flags & 1;
          // From 1/256 to 255/256, so a ring's inner part is never 0 or 1; 0 is kept for curves
          // without the flag.
          curve.inner = (flags & 2) ? (in.U8() % 255 + 1) / 256.0 : 0.0;
          curve.lineType = flags >> 2;
          curve.rgb = rgb;
          scene.curves.push_back(curve);
        }
        break;
      }
      case 2: {
        preview::Label label;
        label.at = in.Point();
        label.angleDeg = in.Real();
        label.height = in.Real();
        label.length = in.Real();
        for (int i = in.U8() % 6; i > 0; --i) {
          // Surrogate halves are picked one at a time, so a text can hold a proper pair (0xD83D,
          // then 0xDE00), a lone half, or a zero unit in its middle.
          static constexpr char16_t kUnits[] = {u'A', u'円', 0xD83D, 0xDE00, 0xDC00, u' ', 0};
          label.text += kUnits[in.U8() % std::size(kUnits)];
        }
        label.rgb = rgb;
        scene.labels.push_back(label);
        break;
      }
      case 3:
        scene.dots.push_back(preview::Dot{in.Point(), rgb});
        break;
      default:
        scene.pins.push_back(preview::Pin{in.Point(), in.U8()});
        break;
    }
  }
  return scene;
}

// Counts what the SVG writer writes, keeping nothing.
class CountingBuffer : public std::streambuf {
 public:
  size_t written = 0;

 protected:
  // Reporting all n characters as taken keeps the stream in a good state, so the writer runs to
  // its end.
  std::streamsize xsputn(const char*, std::streamsize n) override {
    written += static_cast<size_t>(n);
    return n;
  }
  int overflow(int c) override {
    ++written;
    return c;
  }
};

}  // namespace

// The input gives the view, the SVG's box and the scene, in that order, and what is left steers
// the zoom and pan, which read zeros if nothing is. Changing the order or number of reads changes
// what every kept input means.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  preview::PaneView view;
  view.width = 1 + in.U8() % 48;
  view.height = 1 + in.U8() % 48;
  // The factor runs from 1 to just under 2, filling the gaps between powers of ten: bytes 13 and
  // 128 give 10 * 1.5 = 15.
  view.pxPerUnit = std::pow(10.0, in.U8() % 25 - 12) * (1 + in.U8() / 256.0);
  view.centre = in.Point();
  view.markScale = 1 + in.U8() % 3;
  preview::Bounds fit;
  fit.Add(in.Point());
  fit.Add(in.Point());
  const preview::Scene scene = ReadScene(in);

  preview::GlyphCache glyphs(std::make_unique<BoxFont>());
  preview::Image image(view.width, view.height);
  preview::RasterSink sink(image, view.Pixels(), glyphs, view.markScale);
  preview::ReplayScene(scene, sink);
  sink.Note(u"「長さ」の値を直してください");
  if (image.pixels.size() != static_cast<size_t>(view.width) * view.height) __builtin_trap();

  // The same scene zoomed and panned, as the pane's wheel and drag do.
  const preview::PaneView moved = preview::Panned(
      preview::ZoomedAbout(view, in.Real(), in.Real(), in.Real()), in.Real(), in.Real());
  preview::Image again(moved.width, moved.height);
  preview::RasterSink movedSink(again, moved.Pixels(), glyphs, moved.markScale);
  preview::ReplayScene(scene, movedSink);

  // Drawn as the pane draws the host's entities, through the index (every primitive but the pins
  // an entity of its own), the moved view is the very picture drawn from every primitive.
  preview::SceneCollector entities;
  std::vector<preview::Bounds> boxes;
  {
    preview::Scene hostPart = scene;
    // Taken out of a copy, since the full scene is still needed for the SVG.
    hostPart.pins.clear();
    preview::ReplayScene(hostPart, entities);
  }
  std::vector<preview::Scene> one;
  // An entity's position in this list is its number in the index. The braces follow the order of
  // Scene's members, where labels stand before dots, while the list takes dots before labels.
  for (const auto& p : entities.scene.paths) one.push_back(preview::Scene{{p}, {}, {}, {}, {}});
  for (const auto& c : entities.scene.curves) one.push_back(preview::Scene{{}, {c}, {}, {}, {}});
  for (const auto& d : entities.scene.dots) one.push_back(preview::Scene{{}, {}, {}, {d}, {}});
  for (const auto& l : entities.scene.labels) one.push_back(preview::Scene{{}, {}, {l}, {}, {}});
  for (const preview::Scene& entity : one) {
    preview::BoundsSink box;
    preview::ReplayScene(entity, box);
    // One box for each entity, even an odd or empty one: skipping any would shift the numbers that
    // Query returns away from their entities.
    boxes.push_back(box.bounds);
  }
  const preview::SpatialIndex index(boxes);
  std::vector<uint32_t> hits;
  index.Query(preview::ReachOfView(moved), hits);
  preview::Image whole(moved.width, moved.height), found(moved.width, moved.height);
  preview::RasterSink wholeSink(whole, moved.Pixels(), glyphs, moved.markScale);
  preview::RasterSink foundSink(found, moved.Pixels(), glyphs, moved.markScale);
  for (const preview::Scene& entity : one) preview::ReplayScene(entity, wholeSink);
  // Later entities are drawn over earlier ones, so the hits must be complete and also come in list
  // order wherever entities overlap.
  for (uint32_t hit : hits) preview::ReplayScene(one[hit], foundSink);
  // Compared with a picture drawn from the same list, not with the earlier moved image, which has
  // the pins in it.
  if (whole.pixels != found.pixels) __builtin_trap();

  CountingBuffer counter;
  std::ostream out(&counter);
  // Takes the whole scene, pins included, and the box read at the start; neither pane view plays a
  // part.
  preview::WriteSvg(
      out, [&scene](preview::SceneSink& s) { preview::ReplayScene(scene, s); }, fit);
  return 0;
}
