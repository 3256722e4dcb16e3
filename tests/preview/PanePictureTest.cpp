#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "preview/PanePicture.h"
#include "preview/Style.h"
#include "support/Pixels.h"

namespace {

using preview::PanePicture;
using preview::PaneView;
using preview::Pt;

// Waits for the worker's word that a layer is finished; a guard against a hang, not a timing.
class ReadySignal {
 public:
  void operator()() {
    std::lock_guard lock(mutex_);
    ++count_;
    changed_.notify_all();
  }
  bool WaitFor(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return count_ >= count; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
};

// A filled black square from (-1, -1) to (1, 1).
void Square(preview::SceneSink& sink) {
  preview::Path square;
  square.points = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  square.filled = true;
  square.closed = true;
  sink.Draw(square);
}

// count entities, each drawn by draw.
class Entities : public preview::EntitySource {
 public:
  Entities(size_t count, std::function<void(size_t, preview::SceneSink&)> draw)
      : count_(count), draw_(std::move(draw)) {}
  size_t Count() const override { return count_; }
  void Draw(size_t i, preview::SceneSink& sink) override { draw_(i, sink); }

 private:
  size_t count_;
  std::function<void(size_t, preview::SceneSink&)> draw_;
};

// The host's entities are drawn muted under the values' overlay.
const uint32_t kMutedBlack = preview::PixelColour(preview::MutedRgb(0));

PanePicture::HostSource OneSquare() {
  return std::make_shared<Entities>(1, [](size_t, preview::SceneSink& sink) { Square(sink); });
}

PaneView View(Pt centre, double scale) {
  PaneView view;
  view.centre = centre;
  view.pxPerUnit = scale;
  view.width = 60;
  view.height = 40;
  return view;
}

TEST(PanePicture, HostLayerIsDrawnOffTheCallersThreadAndValuesAreDrawnOverIt) {
  ReadySignal ready;
  PanePicture picture(nullptr, [&] { ready(); });
  const PaneView view = View({0, 0}, 10);
  picture.RequestHost(OneSquare(), 1, view);
  ASSERT_TRUE(ready.WaitFor(1));
  EXPECT_TRUE(picture.HostReady(1, view));
  EXPECT_FALSE(picture.HostReady(2, view));

  // The overlay: a red line across the top; the host's square stays under it.
  preview::Scene overlay;
  preview::Path line;
  line.points = {{-3, 1.45}, {3, 1.45}};  // along the middle of pixel row 5
  line.rgb = 0x0000FF;
  overlay.paths.push_back(line);
  const preview::Image& shown = picture.Compose(view, 1, overlay, u"");
  EXPECT_EQ(shown.At(30, 20), kMutedBlack);
  EXPECT_NE(kMutedBlack, kBlack);
  EXPECT_EQ(shown.At(5, 20), kWhite);
  EXPECT_EQ(shown.At(30, 5), 0xFF0000u);
  // A layer of another version (another exchange object) is not shown.
  EXPECT_EQ(picture.Compose(view, 2, {}, u"").At(30, 20), kWhite);
}

// Until the layer of a new view is finished, the last one stands in, moved and scaled.
TEST(PanePicture, LastLayerStandsInForANewView) {
  ReadySignal ready;
  PanePicture picture(nullptr, [&] { ready(); });
  const PaneView view = View({0, 0}, 5);
  picture.RequestHost(OneSquare(), 1, view);
  ASSERT_TRUE(ready.WaitFor(1));
  // Moved 10 pixels right and zoomed in twice about the middle: the square (10 pixels wide
  // before, its outline's pen half a pixel past that) is 20 wide, its middle at x = 50.
  const PaneView moved = preview::ZoomedAbout(preview::Panned(view, 10, 0), 30, 20, 2.0);
  EXPECT_FALSE(picture.HostReady(1, moved));
  const preview::Image& shown = picture.Compose(moved, 1, {}, u"");
  EXPECT_EQ(shown.At(50, 20), kMutedBlack);
  EXPECT_EQ(shown.At(41, 20), kMutedBlack);
  EXPECT_EQ(shown.At(36, 20), kWhite);
  EXPECT_EQ(shown.At(59, 20), kMutedBlack);
}

// A new request cancels the layer under way; after Stop no source is called any more.
TEST(PanePicture, NewViewCancelsAndStopEndsEveryDrawing) {
  ReadySignal ready;
  std::atomic<int> calls{0};
  PanePicture picture(nullptr, [&] { ready(); });
  const auto many = std::make_shared<Entities>(200000, [&calls](size_t, preview::SceneSink& sink) {
    ++calls;
    Square(sink);
  });
  const PaneView first = View({0, 0}, 5), second = View({100, 0}, 5);
  picture.RequestHost(many, 1, first);
  picture.RequestHost(OneSquare(), 1, second);
  ASSERT_TRUE(ready.WaitFor(1));
  EXPECT_TRUE(picture.HostReady(1, second));
  EXPECT_FALSE(picture.HostReady(1, first));

  picture.RequestHost(many, 2, first);
  picture.Stop();
  const int after = calls;
  EXPECT_FALSE(picture.HostReady(2, first));
  EXPECT_EQ(calls, after);
}

// A square of side 2 about each point of a grid, 10 apart, 100 by 100 of them.
void GridSquare(size_t i, preview::SceneSink& sink) {
  const double x = static_cast<double>(i % 100) * 10, y = static_cast<double>(i / 100) * 10;
  preview::Path square;
  square.points = {{x - 1, y - 1}, {x + 1, y - 1}, {x + 1, y + 1}, {x - 1, y + 1}};
  square.closed = true;
  sink.Draw(square);
}

// Once the entities are indexed, a view asks for the entities it touches and no others.
TEST(PanePicture, AViewDrawsOnlyTheEntitiesItTouches) {
  ReadySignal ready;
  std::atomic<int> calls{0};
  PanePicture picture(nullptr, [&] { ready(); });
  const auto grid = std::make_shared<Entities>(10000, [&calls](size_t i, preview::SceneSink& sink) {
    ++calls;
    GridSquare(i, sink);
  });
  picture.RequestHost(grid, 1, View({495, 495}, 0.05));  // the whole grid
  ASSERT_TRUE(ready.WaitFor(1));
  EXPECT_EQ(calls, 10000);  // each entity once: drawn, and its box taken for the index
  // 60 by 40 pixels at 2 pixels per unit about (500, 500), widened by 8 pixels for what is drawn
  // at a fixed size around its point: x from 481 to 519, y from 486 to 514. The squares about
  // x = 480 to 520 and y = 490 to 510 touch it.
  calls = 0;
  picture.RequestHost(grid, 1, View({500, 500}, 2));
  ASSERT_TRUE(ready.WaitFor(2));
  EXPECT_EQ(calls, 5 * 3);
}

// A layer that takes long is shown as far as it has come, with the drawing marker along the
// bottom edge, until it is finished; the finished picture carries no marker.
TEST(PanePicture, ALongLayerIsShownAsItGrowsWithTheDrawingMarker) {
  std::mutex mutex;
  std::condition_variable changed;
  bool released = false;
  int shown = 0;
  PanePicture picture(nullptr, [&] {
    std::lock_guard lock(mutex);
    ++shown;
    changed.notify_all();
  });
  // The drawing waits past the hand-over time at entity 300 and halts at entity 600 until the
  // test has looked; the entities from 550 on stand to the right.
  const auto slow = std::make_shared<Entities>(1000, [&](size_t i, preview::SceneSink& sink) {
    if (i == 300)
      std::this_thread::sleep_for(std::chrono::milliseconds(preview::kShowEveryMs + 50));
    if (i == 600) {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return released; });
    }
    preview::Path dot;
    const double x = i < 550 ? -2.0 : 2.0;
    dot.points = {{x, 0}, {x + 0.5, 0}};
    sink.Draw(dot);
  });
  const PaneView view = View({0, 0}, 10);
  picture.RequestHost(slow, 1, view);
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(60), [&] { return shown >= 1; }));
  }
  EXPECT_TRUE(picture.Drawing());
  EXPECT_FALSE(picture.HostReady(1, view));
  const preview::Image partial = picture.Compose(view, 1, {}, u"");
  EXPECT_FALSE(picture.ComposedWhole());
  EXPECT_NE(partial.At(12, 20), kWhite);  // the left entities are there
  EXPECT_EQ(partial.At(52, 20), kWhite);  // the right ones not yet
  // The marker: its track across the bottom row, filled from the left as far as it has come.
  const int bottom = partial.height - 1;
  EXPECT_EQ(partial.At(0, bottom), preview::style::kDrawingBarDone);
  EXPECT_EQ(partial.At(partial.width - 1, bottom), preview::style::kDrawingBarTrack);
  {
    std::lock_guard lock(mutex);
    released = true;
    changed.notify_all();
  }
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(60),
                                 [&] { return picture.HostReady(1, view); }));
  }
  EXPECT_FALSE(picture.Drawing());
  const preview::Image& whole = picture.Compose(view, 1, {}, u"");
  EXPECT_TRUE(picture.ComposedWhole());
  EXPECT_NE(whole.At(52, 20), kWhite);
  EXPECT_EQ(whole.At(0, bottom), kWhite);
  EXPECT_EQ(whole.At(whole.width - 1, bottom), kWhite);
}

// A layer cancelled half drawn is never kept as finished: when the pane comes back to its view,
// it is drawn anew, whole. The pane comes back after the worker has let the cancelled layer go
// (hidden while drawing, then shown), or while the worker is still ending it.
TEST(PanePicture, ACancelledLayerIsDrawnAgainWhenItsViewReturns) {
  for (const bool whileEnding : {false, true}) {
    SCOPED_TRACE(whileEnding ? "while ending" : "after");
    ReadySignal ready;
    PanePicture picture(nullptr, [&] { ready(); });
    const PaneView finished = View({100, 0}, 5), view = View({0, 0}, 5);
    const auto square = OneSquare();
    picture.RequestHost(square, 1, finished);
    ASSERT_TRUE(ready.WaitFor(1));
    // Two squares, 30 pixels apart; the first drawing says when it has drawn the left one and
    // waits there.
    std::promise<void> started, resume;
    std::shared_future<void> resumed = resume.get_future().share();
    std::atomic<int> drawings{0};
    const auto twoSquares = std::make_shared<Entities>(2, [&](size_t i, preview::SceneSink& sink) {
      preview::Path shape;
      shape.filled = shape.closed = true;
      shape.points = {{-4, -1}, {-2, -1}, {-2, 1}, {-4, 1}};
      if (i == 1) {
        if (drawings++ == 0) {
          started.set_value();
          resumed.wait();
        }
        shape.points = {{2, -1}, {4, -1}, {4, 1}, {2, 1}};
      }
      sink.Draw(shape);
    });
    picture.RequestHost(twoSquares, 1, view);
    started.get_future().wait();
    picture.RequestHost(square, 1, finished);  // back to the finished view: cancels the drawing
    if (whileEnding) picture.RequestHost(twoSquares, 1, view);
    resume.set_value();
    if (!whileEnding) {
      picture.Stop();
      EXPECT_FALSE(picture.HostReady(1, view));
      picture.RequestHost(twoSquares, 1, view);
    }
    ASSERT_TRUE(ready.WaitFor(2));
    EXPECT_TRUE(picture.HostReady(1, view));
    const preview::Image& shown = picture.Compose(view, 1, {}, u"");
    EXPECT_EQ(shown.At(15, 20), kMutedBlack);
    EXPECT_EQ(shown.At(45, 20), kMutedBlack);
  }
}

TEST(PaneView, ZoomKeepsThePointUnderTheCursorAndStaysInRange) {
  const PaneView view = View({3, 4}, 2);
  const PaneView zoomed = preview::ZoomedAbout(view, 10, 7, 1.25);
  const Pt before = view.Pixels().DrawingPoint({10, 7});
  const Pt after = zoomed.Pixels().DrawingPoint({10, 7});
  EXPECT_NEAR(before.x, after.x, 1e-12);
  EXPECT_NEAR(before.y, after.y, 1e-12);
  EXPECT_EQ(preview::ZoomedAbout(View({0, 0}, 0.9e12), 0, 0, 2.0).pxPerUnit, 0.9e12);
  EXPECT_EQ(preview::ZoomedAbout(View({0, 0}, 2e-12), 0, 0, 0.25).pxPerUnit, 2e-12);
  EXPECT_EQ(preview::Panned(View({1e308, 0}, 1e-300), -1e10, 0).centre.x, 1e308);
}

}  // namespace
