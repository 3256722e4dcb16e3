#include "preview/PanePicture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "preview/PaneLayers.h"
#include "preview/RasterSink.h"
#include "preview/Style.h"

namespace preview {

namespace {

constexpr double kFinestScale = 1e12;     // pixels per drawing unit, zoomed in at most
constexpr double kCoarsestScale = 1e-12;  // and out
// How far beyond the picture an entity may be and still be seen: a point entity's disc, a line's
// pen, the clipping margin, in pixels of a picture at 96 DPI.
constexpr double kReachPx = 8.0;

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

Bounds ReachOfView(const PaneView& view) {
  const PixelView pixels = view.Pixels();
  const double margin = kReachPx * std::max(1.0, view.markScale);
  // The corners' drawing points; a side beyond the range of doubles is open.
  const Pt low = pixels.DrawingPoint({-margin, pixels.height + margin});
  const Pt high = pixels.DrawingPoint({pixels.width + margin, -margin});
  constexpr double kOpen = std::numeric_limits<double>::infinity();
  auto side = [](double value, double open) { return std::isnan(value) ? open : value; };
  return Bounds{side(low.x, -kOpen), side(low.y, -kOpen), side(high.x, kOpen), side(high.y, kOpen)};
}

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

PanePicture::PanePicture(FontSource fonts, std::function<void()> hostChanged)
    : fonts_(std::move(fonts)), hostChanged_(std::move(hostChanged)) {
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
    requested_ = true;
    requestedVersion_ = version;
    requestedView_ = view;
    if (finished_.Of(version, view)) {
      pending_.reset();
      if (busy_) cancel_ = true;
      return;
    }
    // The layer under way will do, unless it was cancelled: that one is never finished, so it is
    // drawn anew once it has ended.
    if (busy_ && !cancel_ && drawing_.version == version && drawing_.view == view) {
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
  requested_ = false;
  pending_.reset();
  if (busy_) cancel_ = true;
  wake_.wait(lock, [this] { return !busy_; });
}

bool PanePicture::HostReady(int version, const PaneView& view) const {
  std::lock_guard lock(mutex_);
  return finished_.Of(version, view);
}

bool PanePicture::Drawing() const {
  std::lock_guard lock(mutex_);
  return requested_ && !finished_.Of(requestedVersion_, requestedView_);
}

void PanePicture::Work() {
  std::unique_ptr<GlyphCache> glyphs;  // this thread's own
  IndexedHost host;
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
    const bool whole = DrawLayer(job, host, *glyphs, image);
    job = Job{};  // lets go of what the source holds before the pane may go
    bool finished = false;
    {
      std::lock_guard lock(mutex_);
      finished = whole && !cancel_;
      if (finished) finished_ = Layer{std::move(image), drawing_.version, drawing_.view, 1.0};
      drawing_ = Job{};
      busy_ = false;
    }
    wake_.notify_all();
    if (finished && hostChanged_) hostChanged_();
    // The boxes taken while the layer was drawn become the index once the layer is shown.
    if (!host.extents.empty()) {
      host.index = SpatialIndex(std::move(host.extents));
      host.extents = {};
    }
  }
}

bool PanePicture::Abandoned(const Job& job) {
  if (!cancel_.load(std::memory_order_relaxed)) return false;
  // A new view of the same entities still needs the index: it is finished first.
  std::lock_guard lock(mutex_);
  return stopping_ || pending_ == nullptr || pending_->version != job.version ||
         pending_->source != job.source;
}

namespace {

// Says when the layer under way is due to be handed over again.
class HandOverClock {
 public:
  bool Due() {
    const auto now = std::chrono::steady_clock::now();
    if (now < next_) return false;
    next_ = now + std::chrono::milliseconds(kShowEveryMs);
    return true;
  }

 private:
  std::chrono::steady_clock::time_point next_ =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kShowEveryMs);
};

}  // namespace

bool PanePicture::DrawLayer(const Job& job, IndexedHost& host, GlyphCache& glyphs, Image& image) {
  if (job.source == nullptr) return true;
  RasterSink sink(image, job.view.Pixels(), glyphs, job.view.markScale, &cancel_);
  const bool indexed = host.source == job.source && host.version == job.version;
  bool whole = false;
  DrawHostLayer(sink, [&](SceneSink& muted) {
    whole = indexed ? DrawIndexed(job, host, muted, image) : DrawAndIndex(job, host, muted, image);
  });
  return whole;
}

bool PanePicture::DrawIndexed(const Job& job, IndexedHost& host, SceneSink& sink, Image& image) {
  std::vector<uint32_t> items;
  host.index.Query(ReachOfView(job.view), items);
  HandOverClock clock;
  for (size_t k = 0; k < items.size(); ++k) {
    if (k % 256 == 0) {
      if (cancel_.load(std::memory_order_relaxed)) return false;
      if (clock.Due()) ShowPartial(image, job, static_cast<double>(k) / items.size());
    }
    host.source->Draw(items[k], sink);
  }
  return true;
}

// The first view of a set of entities visits them all: the one pass draws what the view shows
// (the sink skips the rest) and takes every entity's box for the index. Cancelled for a new view
// of the same entities, the pass goes on without drawing, so that the index is there for it.
bool PanePicture::DrawAndIndex(const Job& job, IndexedHost& host, SceneSink& sink, Image& image) {
  host = IndexedHost{};
  const size_t count = job.source->Count();
  std::vector<SpatialIndex::Box>& extents = host.extents;
  extents.resize(count);
  BoundsSink boxes(&sink);  // each entity's box, taken as it is drawn
  HandOverClock clock;
  for (size_t i = 0; i < count; ++i) {
    if (i % 256 == 0) {
      if (cancel_.load(std::memory_order_relaxed)) {
        if (Abandoned(job)) {
          host = IndexedHost{};
          return false;
        }
      } else if (clock.Due()) {
        ShowPartial(image, job, static_cast<double>(i) / count);
      }
    }
    boxes.bounds = Bounds{};
    job.source->Draw(i, boxes);
    extents[i] = SpatialIndex::Enclosing(boxes.bounds);
  }
  host.source = job.source;
  host.version = job.version;
  return !cancel_.load(std::memory_order_relaxed);
}

void PanePicture::ShowPartial(const Image& image, const Job& job, double done) {
  {
    std::lock_guard lock(mutex_);
    if (partial_.image.width == image.width && partial_.image.height == image.height) {
      std::copy(image.pixels.begin(), image.pixels.end(), partial_.image.pixels.begin());
    } else {
      partial_.image = image;
    }
    partial_.version = job.version;
    partial_.view = job.view;
    partial_.done = done;
  }
  if (hostChanged_) hostChanged_();
}

double PanePicture::CopyHostLayer(const PaneView& view, int version) {
  std::fill(composed_.pixels.begin(), composed_.pixels.end(), PixelColour(style::kPaperRgb));
  std::lock_guard lock(mutex_);
  const bool wanted = requested_ && requestedVersion_ == version && requestedView_ == view;
  if (finished_.Of(version, view)) {
    composed_.pixels = finished_.image.pixels;
    return 1.0;
  }
  const double done = wanted ? 0.0 : 1.0;
  if (partial_.Of(version, view)) {
    composed_.pixels = partial_.image.pixels;
    return wanted ? partial_.done : 1.0;
  }
  const Layer& layer = finished_;
  if (layer.version != version || layer.image.pixels.empty()) return done;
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
  return done;
}

void PanePicture::DrawMarker(double done) {
  const int height =
      std::min(composed_.height,
               std::max(2, static_cast<int>(std::lround(style::kDrawingBarPx * markScale_))));
  const int filled = static_cast<int>(std::lround(std::clamp(done, 0.0, 1.0) * composed_.width));
  for (int y = composed_.height - height; y < composed_.height; ++y) {
    uint32_t* row = composed_.pixels.data() + static_cast<size_t>(y) * composed_.width;
    for (int x = 0; x < composed_.width; ++x)
      row[x] = x < filled ? style::kDrawingBarDone : style::kDrawingBarTrack;
  }
}

const Image& PanePicture::Compose(const PaneView& view, int version, const Scene& overlay,
                                  std::u16string_view note, const Scene& marks) {
  if (composed_.width != view.width || composed_.height != view.height) {
    composed_ = Image(view.width, view.height);
  }
  const double done = CopyHostLayer(view, version);
  if (overlayGlyphs_ == nullptr) {
    overlayGlyphs_ = std::make_unique<GlyphCache>(fonts_ ? fonts_() : nullptr);
  }
  RasterSink sink(composed_, view.Pixels(), *overlayGlyphs_, view.markScale);
  DrawValuesLayer(overlay, note, sink);
  ReplayScene(marks, sink);  // the pane's own: the grips and their readout
  markScale_ = view.markScale;
  composedWhole_ = done >= 1.0;
  if (!composedWhole_) DrawMarker(done);
  return composed_;
}

}  // namespace preview
