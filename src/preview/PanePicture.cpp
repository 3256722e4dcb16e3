#include "preview/PanePicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "preview/RasterSink.h"

namespace preview {

namespace {

constexpr double kFinestScale = 1e12;     // pixels per drawing unit, zoomed in at most
constexpr double kCoarsestScale = 1e-12;  // and out

bool FinitePt(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// For each pixel along one axis of the target view, the pixel of the source view that shows the
// same drawing coordinate (-1 where the source has none). The centres' difference is taken in
// halves, so that it is finite whenever it can be.
std::vector<int> PixelMap(int count, double centre, double scale, int sourceCount,
                          double sourceCentre, double sourceScale, bool downwards) {
  std::vector<int> map(static_cast<size_t>(count), -1);
  const double shift = (centre / 2 - sourceCentre / 2) * 2;
  if (!std::isfinite(shift)) return map;
  const double sign = downwards ? -1.0 : 1.0;
  for (int i = 0; i < count; ++i) {
    const double along = sign * (i + 0.5 - count / 2.0) / scale;  // drawing units from centre
    const double source = sourceCount / 2.0 + sign * (shift + along) * sourceScale - 0.5;
    if (!std::isfinite(source)) continue;
    const double nearest = std::floor(source + 0.5);
    if (nearest >= 0 && nearest < sourceCount)
      map[static_cast<size_t>(i)] = static_cast<int>(nearest);
  }
  return map;
}

}  // namespace

PixelView PaneView::Pixels() const {
  PixelView view;
  view.ref = centre;
  view.origin = {width / 2.0, height / 2.0};
  view.pxPerUnit = pxPerUnit;
  view.width = width;
  view.height = height;
  return view;
}

PaneView FitPaneView(const Bounds& box, int width, int height, double marginPx, double markScale) {
  const PixelView fitted = FitPixelView(box, width, height, marginPx);
  PaneView view;
  view.centre = fitted.ref;
  view.pxPerUnit = fitted.pxPerUnit;
  view.width = fitted.width;
  view.height = fitted.height;
  view.markScale = markScale;
  return view;
}

PaneView ZoomedAbout(const PaneView& view, double x, double y, double factor) {
  const double scale = view.pxPerUnit * factor;
  if (!std::isfinite(scale) || !(scale > 0.0)) return view;
  if ((scale > kFinestScale && factor > 1.0) || (scale < kCoarsestScale && factor < 1.0))
    return view;
  const double dx = x - view.width / 2.0, dy = y - view.height / 2.0;
  const double shift = 1 / view.pxPerUnit - 1 / scale;
  PaneView zoomed = view;
  zoomed.centre = {view.centre.x + dx * shift, view.centre.y - dy * shift};
  zoomed.pxPerUnit = scale;
  return FinitePt(zoomed.centre) ? zoomed : view;
}

PaneView Panned(const PaneView& view, double dx, double dy) {
  PaneView moved = view;
  moved.centre = {view.centre.x - dx / view.pxPerUnit, view.centre.y + dy / view.pxPerUnit};
  return FinitePt(moved.centre) ? moved : view;
}

PanePicture::PanePicture(FontSource fonts, std::function<void()> hostReady)
    : fonts_(std::move(fonts)), hostReady_(std::move(hostReady)) {
  worker_ = std::thread([this] { Work(); });
}

PanePicture::~PanePicture() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    pending_.reset();
    cancel_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void PanePicture::RequestHost(const HostSource& source, int version, const PaneView& view) {
  {
    std::lock_guard lock(mutex_);
    auto same = [&](int v, const PaneView& w) { return v == version && w == view; };
    if (same(finished_.version, finished_.view)) {
      pending_.reset();
      if (busy_) cancel_ = true;
      return;
    }
    // The layer under way will do, unless it was cancelled: that one is never finished, so it is
    // drawn anew once it has ended.
    if (busy_ && !cancel_ && same(drawing_.version, drawing_.view)) {
      pending_.reset();
      return;
    }
    pending_ = std::make_unique<Job>(Job{source, version, view});
    if (busy_) cancel_ = true;
  }
  wake_.notify_all();
}

void PanePicture::Stop() {
  std::unique_lock lock(mutex_);
  pending_.reset();
  if (busy_) cancel_ = true;
  wake_.wait(lock, [this] { return !busy_; });
}

bool PanePicture::HostReady(int version, const PaneView& view) const {
  std::lock_guard lock(mutex_);
  return finished_.version == version && finished_.view == view;
}

void PanePicture::Work() {
  std::unique_ptr<GlyphCache> glyphs;  // this thread's own
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || pending_ != nullptr; });
      if (stopping_) return;
      drawing_ = std::move(*pending_);
      pending_.reset();
      busy_ = true;
      cancel_ = false;
      job = drawing_;
    }
    if (glyphs == nullptr) glyphs = std::make_unique<GlyphCache>(fonts_ ? fonts_() : nullptr);
    Image image(job.view.width, job.view.height);
    {
      RasterSink sink(image, job.view.Pixels(), *glyphs, job.view.markScale, &cancel_);
      if (job.source) job.source(sink);
    }
    job = Job{};  // lets go of what the source holds before the pane may go
    bool finished = false;
    {
      std::lock_guard lock(mutex_);
      finished = !cancel_;
      if (finished) finished_ = Layer{std::move(image), drawing_.version, drawing_.view};
      drawing_ = Job{};
      busy_ = false;
    }
    wake_.notify_all();
    if (finished && hostReady_) hostReady_();
  }
}

void PanePicture::CopyHostLayer(const PaneView& view, int version) {
  std::fill(composed_.pixels.begin(), composed_.pixels.end(), 0xFFFFFFu);
  std::lock_guard lock(mutex_);
  const Layer& layer = finished_;
  if (layer.version != version || layer.image.pixels.empty()) return;
  if (layer.view == view) {
    composed_.pixels = layer.image.pixels;
    return;
  }
  // The layer of another view stands in: each pixel takes the nearest pixel of the layer that
  // shows the same drawing point.
  const std::vector<int> columns =
      PixelMap(view.width, view.centre.x, view.pxPerUnit, layer.view.width, layer.view.centre.x,
               layer.view.pxPerUnit, false);
  const std::vector<int> rows =
      PixelMap(view.height, view.centre.y, view.pxPerUnit, layer.view.height, layer.view.centre.y,
               layer.view.pxPerUnit, true);
  for (int y = 0; y < view.height; ++y) {
    if (rows[static_cast<size_t>(y)] < 0) continue;
    const uint32_t* from = layer.image.pixels.data() +
                           static_cast<size_t>(rows[static_cast<size_t>(y)]) * layer.view.width;
    uint32_t* to = composed_.pixels.data() + static_cast<size_t>(y) * view.width;
    for (int x = 0; x < view.width; ++x) {
      if (columns[static_cast<size_t>(x)] >= 0) to[x] = from[columns[static_cast<size_t>(x)]];
    }
  }
}

const Image& PanePicture::Compose(const PaneView& view, int version, const Scene& overlay,
                                  std::u16string_view note) {
  if (composed_.width != view.width || composed_.height != view.height) {
    composed_ = Image(view.width, view.height);
  }
  CopyHostLayer(view, version);
  if (overlayGlyphs_ == nullptr) {
    overlayGlyphs_ = std::make_unique<GlyphCache>(fonts_ ? fonts_() : nullptr);
  }
  RasterSink sink(composed_, view.Pixels(), *overlayGlyphs_, view.markScale);
  ReplayScene(overlay, sink);
  sink.Note(note);
  return composed_;
}

}  // namespace preview
