#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

#include "preview/PanePicture.h"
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
  picture.RequestHost(Square, 1, view);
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
  EXPECT_EQ(shown.At(30, 20), kBlack);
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
  picture.RequestHost(Square, 1, view);
  ASSERT_TRUE(ready.WaitFor(1));
  // Moved 10 pixels right and zoomed in twice about the middle: the square (10 pixels wide
  // before, its outline's pen half a pixel past that) is 20 wide, its middle at x = 50.
  const PaneView moved = preview::ZoomedAbout(preview::Panned(view, 10, 0), 30, 20, 2.0);
  EXPECT_FALSE(picture.HostReady(1, moved));
  const preview::Image& shown = picture.Compose(moved, 1, {}, u"");
  EXPECT_EQ(shown.At(50, 20), kBlack);
  EXPECT_EQ(shown.At(41, 20), kBlack);
  EXPECT_EQ(shown.At(36, 20), kWhite);
  EXPECT_EQ(shown.At(59, 20), kBlack);
}

// A new request cancels the layer under way; after Stop no source is called any more.
TEST(PanePicture, NewViewCancelsAndStopEndsEveryDrawing) {
  ReadySignal ready;
  std::atomic<int> calls{0};
  PanePicture picture(nullptr, [&] { ready(); });
  auto many = [&calls](preview::SceneSink& sink) {
    ++calls;
    for (int i = 0; i < 200000; ++i) Square(sink);
  };
  const PaneView first = View({0, 0}, 5), second = View({100, 0}, 5);
  picture.RequestHost(many, 1, first);
  picture.RequestHost(Square, 1, second);
  ASSERT_TRUE(ready.WaitFor(1));
  EXPECT_TRUE(picture.HostReady(1, second));
  EXPECT_FALSE(picture.HostReady(1, first));

  picture.RequestHost(many, 2, first);
  picture.Stop();
  const int after = calls;
  EXPECT_FALSE(picture.HostReady(2, first));
  EXPECT_EQ(calls, after);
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
    picture.RequestHost(Square, 1, finished);
    ASSERT_TRUE(ready.WaitFor(1));
    // Two squares, 30 pixels apart; the first drawing says when it has drawn the left one and
    // waits there.
    std::promise<void> started, resume;
    std::shared_future<void> resumed = resume.get_future().share();
    std::atomic<int> drawings{0};
    auto twoSquares = [&](preview::SceneSink& sink) {
      preview::Path square;
      square.filled = square.closed = true;
      square.points = {{-4, -1}, {-2, -1}, {-2, 1}, {-4, 1}};
      sink.Draw(square);
      if (drawings++ == 0) {
        started.set_value();
        resumed.wait();
      }
      square.points = {{2, -1}, {4, -1}, {4, 1}, {2, 1}};
      sink.Draw(square);
    };
    picture.RequestHost(twoSquares, 1, view);
    started.get_future().wait();
    picture.RequestHost(Square, 1, finished);  // back to the finished view: cancels the drawing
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
    EXPECT_EQ(shown.At(15, 20), kBlack);
    EXPECT_EQ(shown.At(45, 20), kBlack);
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
