// The view of a written picture, and the picture drawn in pixels (the SVG's raster twin).
#include "preview/Preview.h"
#include "preview/RasterSink.h"

namespace preview {

namespace {

// Takes the box of everything a picture's source draws, for its fit.
class PictureBounds : public PictureSink {
 public:
  void Draw(const Path& path) override { boxes_.Draw(path); }
  void Draw(const Curve& curve) override { boxes_.Draw(curve); }
  void Draw(const Label& label) override { boxes_.Draw(label); }
  void Draw(const Dot& dot) override { boxes_.Draw(dot); }
  void Draw(const Pin& pin) override { boxes_.Draw(pin); }
  void SetMuted(bool) override {}
  void Note(std::u16string_view) override {}  // drawn in pixels, whatever the view
  const Bounds& Box() const { return boxes_.bounds; }

 private:
  BoundsSink boxes_;
};

}  // namespace

PixelView FitPicture(const PictureSource& source, const Bounds& fitTo) {
  if (!fitTo.Empty()) return FitPictureView(fitTo);
  PictureBounds bounds;
  source(bounds);
  return FitPictureView(bounds.Box());
}

Image RenderImage(const PictureSource& source, GlyphCache& glyphs, const PixelView& view,
                  double markScale) {
  Image image(view.width, view.height);
  RasterSink sink(image, view, glyphs, markScale);
  source(sink);
  return image;
}

}  // namespace preview
