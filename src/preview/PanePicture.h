// The dialog's preview pane as pixels: the host's entities in a layer of their own, drawn muted on
// a worker thread, and the dimension, the indicated points and the note drawn over it on demand,
// both layers as every picture of the pane draws them (PaneLayers.h).
//
// The host's layer can take long (a selection holds a million entities); the window must answer
// meanwhile, and a view must cost what it shows. The worker indexes the host's entities once per
// exchange object (SpatialIndex) and draws only those a view touches, in their order of arrival,
// what is below a pixel as a pixel and texts too small to read as bars (RasterSink). A request
// for a new view cancels the layer under way and starts anew. Until the layer for the view is
// finished, what there is stands in: the layer under way as far as it has come (handed over every
// kShowEveryMs), else the last finished one moved and scaled to the view; a bar along the
// bottom edge then says that the picture is still being drawn, and how far it has come. The part
// that follows the dialog's values is small and is drawn at once, over a copy of the host's
// layer, so a value change costs a copy and a handful of primitives.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "preview/Glyphs.h"
#include "preview/Raster.h"
#include "preview/RasterSink.h"
#include "preview/Scene.h"
#include "preview/SpatialIndex.h"
#include "preview/ViewClip.h"

namespace preview {

// What the pane shows: the drawing point at its middle, the scale, its size in pixels, and how
// large its fixed-size marks are drawn (the screen's density).
struct PaneView {
  Pt centre;
  double pxPerUnit = 1.0;
  int width = 1;
  int height = 1;
  double markScale = 1.0;

  PixelView Pixels() const;
  bool operator==(const PaneView&) const = default;
};

// The view of a pane of width by height pixels that shows box whole with marginPx left free.
PaneView FitPaneView(const Bounds& box, int width, int height, double marginPx, double markScale);

// The drawing's area where an entity may show in the view: the picture widened by what is drawn
// at a fixed size around its point (a point entity's disc, a line's pen) and by the clipping
// margin; a side beyond the range of doubles is open. What the index finds there is what a view
// draws.
Bounds ReachOfView(const PaneView& view);

// The view zoomed by factor about the pane's pixel (x, y), which keeps showing the same drawing
// point; the view unchanged when the new scale would leave 1e-12 to 1e12 pixels per unit.
PaneView ZoomedAbout(const PaneView& view, double x, double y, double factor);
// The view moved by (dx, dy) pixels, as a drag moves the drawing under the mouse.
PaneView Panned(const PaneView& view, double dx, double dy);

// How often the layer under way is handed over to be shown, in milliseconds.
inline constexpr int kShowEveryMs = 100;

class PanePicture {
 public:
  // The host's entities; the same object (and the same entities) while the version is the same.
  using HostSource = std::shared_ptr<EntitySource>;
  using FontSource = std::function<std::unique_ptr<GlyphProvider>()>;

  // fonts gives each thread its own source of characters. hostChanged runs on the worker thread
  // whenever there is more of a host layer to show, or it is finished (a window posts itself a
  // message from it).
  PanePicture(FontSource fonts, std::function<void()> hostChanged);
  ~PanePicture();
  PanePicture(const PanePicture&) = delete;
  PanePicture& operator=(const PanePicture&) = delete;

  // Draws the host's layer for the view on the worker thread, cancelling the one under way,
  // unless the finished layer, or the one under way and not cancelled, is already of this version
  // and view.
  void RequestHost(const HostSource& source, int version, const PaneView& view);
  // Cancels the layer under way and waits until the worker no longer calls any source.
  void Stop();
  // True when the finished host layer is of this version and view.
  bool HostReady(int version, const PaneView& view) const;
  // True while the host's layer for the view asked for last is being drawn: the picture then
  // shows a stand-in and the drawing marker.
  bool Drawing() const;

  // The pane's picture for the view: the host layer of this version (the finished one, or a
  // stand-in: paper where it has nothing), then the values' layer (overlay and note), and the
  // drawing marker while the layer for this view is still being drawn. Called on one thread only
  // (the window's). marks are drawn over all of it (the grips and their readout).
  const Image& Compose(const PaneView& view, int version, const Scene& overlay,
                       std::u16string_view note, const Scene& marks = Scene{});
  // True when the picture composed last was the finished one for its view (no drawing marker).
  bool ComposedWhole() const { return composedWhole_; }

 private:
  struct Job {
    HostSource source;
    int version = 0;
    PaneView view;
  };
  struct Layer {
    Image image;
    int version = -1;
    PaneView view;
    double done = 0.0;  // the share drawn, for a layer under way
    bool Of(int v, const PaneView& w) const { return version == v && view == w; }
  };
  // The host's entities indexed: the worker's own, kept while the version stays.
  struct IndexedHost {
    HostSource source;
    int version = -1;
    SpatialIndex index;
    std::vector<SpatialIndex::Box> extents;  // each entity's box, until the index is made of them
  };
  void Work();
  // True when the job is cancelled and its entities are wanted no longer (stopped, or others).
  bool Abandoned(const Job& job);
  // Draws the layer of the job, handing over what there is every kShowEveryMs, and indexes the
  // entities when they are new; true when the layer is whole.
  bool DrawLayer(const Job& job, IndexedHost& host, GlyphCache& glyphs, Image& image);
  bool DrawIndexed(const Job& job, IndexedHost& host, SceneSink& sink, Image& image);
  bool DrawAndIndex(const Job& job, IndexedHost& host, SceneSink& sink, Image& image);
  void ShowPartial(const Image& image, const Job& job, double done);
  // The host layer for the view into composed_; the share of it drawn (1 when finished).
  double CopyHostLayer(const PaneView& view, int version);
  void DrawMarker(double done);

  FontSource fonts_;
  std::function<void()> hostChanged_;
  std::unique_ptr<GlyphCache> overlayGlyphs_;  // the calling thread's

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::unique_ptr<Job> pending_;  // the next layer to draw
  bool busy_ = false;             // the worker draws a layer now
  Job drawing_;                   // which one (when busy_)
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  Layer finished_;
  Layer partial_;           // the layer under way, as far as it has come
  bool requested_ = false;  // the last request's version and view, until Stop
  int requestedVersion_ = 0;
  PaneView requestedView_;
  std::thread worker_;

  Image composed_;
  double markScale_ = 1.0;  // of the picture composed last
  bool composedWhole_ = true;
};

}  // namespace preview
