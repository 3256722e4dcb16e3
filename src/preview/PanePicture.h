// The dialog's preview pane as pixels: the host's entities in a layer of their own, drawn on a
// worker thread, and the dimension, the indicated points and the note drawn over it on demand.
//
// The host's layer can take long (a selection holds hundreds of thousands of entities); the
// window must answer meanwhile. A request for a new view cancels the layer under way and starts
// anew; until the new layer is finished, the last finished one stands in, moved and scaled to
// the new view. The part that follows the dialog's values is small and is drawn at once, over a
// copy of the host's layer, so a value change costs a copy and a handful of primitives.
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
#include "preview/Scene.h"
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

// The view zoomed by factor about the pane's pixel (x, y), which keeps showing the same drawing
// point; the view unchanged when the new scale would leave 1e-12 to 1e12 pixels per unit.
PaneView ZoomedAbout(const PaneView& view, double x, double y, double factor);
// The view moved by (dx, dy) pixels, as a drag moves the drawing under the mouse.
PaneView Panned(const PaneView& view, double dx, double dy);

class PanePicture {
 public:
  using HostSource = std::function<void(SceneSink&)>;
  using FontSource = std::function<std::unique_ptr<GlyphProvider>()>;

  // fonts gives each thread its own source of characters. hostReady runs on the worker thread
  // whenever a host layer has been finished (a window posts itself a message from it).
  PanePicture(FontSource fonts, std::function<void()> hostReady);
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

  // The pane's picture for the view: the last finished host layer of this version (moved and
  // scaled to the view when it was drawn for another; white where it has nothing), then the
  // overlay and the note. Called on one thread only (the window's).
  const Image& Compose(const PaneView& view, int version, const Scene& overlay,
                       std::u16string_view note);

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
  };
  void Work();
  void CopyHostLayer(const PaneView& view, int version);

  FontSource fonts_;
  std::function<void()> hostReady_;
  std::unique_ptr<GlyphCache> overlayGlyphs_;  // the calling thread's

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::unique_ptr<Job> pending_;  // the next layer to draw
  bool busy_ = false;             // the worker draws a layer now
  Job drawing_;                   // which one (when busy_)
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  Layer finished_;
  std::thread worker_;

  Image composed_;
};

}  // namespace preview
