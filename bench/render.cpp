// Times the dialog's preview pane as the portable renderer draws it, natively, on a spread of
// selections, in a pane of the designed size at 96 DPI (400 x 334 pixels) and at 144 DPI
// (600 x 501, marks 1.5 times as large):
//   - each view's host layer through the pane's own worker (index, level of detail, hand-over of
//     the layer under way): the view fitted to the dimension as the button opens it (the first
//     request indexes the selection), then zoomed out and in about the middle by wheel notches
//     of 1.25; for each, when the first partial picture was handed over (when there was one)
//     and when the layer was finished;
//   - how like the exact picture (every character drawn) each finished layer is: the share of
//     pixels within 10 % in each colour;
//   - a value change: the dimension built anew from the values and drawn over a copy of the
//     finished host layer, as the pane repaints after each keystroke.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "BenchPaths.h"
#include "DenseSelection.h"
#include "app/DimensionPreview.h"
#include "exchange/PointMarkers.h"
#include "preview/PanePicture.h"
#include "preview/Preview.h"
#include "preview/RasterSink.h"
#include "preview/font/SystemFont.h"
#include "support/ImageLikeness.h"

namespace {

constexpr double kFitMarginPx = 24.0;
constexpr int kValueChanges = 100;
constexpr int kNotches[] = {0, -5, -10, -20, 5, 10, 20};  // the wheel's notches from the fit

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The pane's picture of the host's entities, drawn exactly: every character, whatever its size.
preview::Image ExactLayer(const TJGdata& host, const preview::PaneView& view,
                          preview::GlyphCache& glyphs) {
  preview::Image image(view.width, view.height);
  preview::RasterSink sink(image, view.Pixels(), glyphs, view.markScale);
  sink.SetMuted(true);
  sink.SetLevelOfDetail(false);
  const auto entities = preview::StoredEntities(host);
  for (size_t i = 0; i < entities->Count(); ++i) entities->Draw(i, sink);
  return image;
}

// Watches the pane's worker: when it handed over a partial layer and when it finished.
class Watch {
 public:
  void Start() {
    std::lock_guard lock(mutex_);
    start_ = Clock::now();
    firstPartialMs_ = -1;
  }
  void Changed(const preview::PanePicture& picture, int version, const preview::PaneView& view) {
    std::lock_guard lock(mutex_);
    const double ms = Ms(Clock::now() - start_);
    if (picture.HostReady(version, view)) {
      finishedMs_ = ms;
      finished_ = true;
      done_.notify_all();
    } else if (firstPartialMs_ < 0) {
      firstPartialMs_ = ms;
    }
  }
  // Waits for the layer; its time, and the first partial's (-1 when there was none).
  std::pair<double, double> Wait() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return finished_; });
    finished_ = false;
    return {finishedMs_, firstPartialMs_};
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  Clock::time_point start_;
  double firstPartialMs_ = -1, finishedMs_ = 0;
  bool finished_ = false;
};

void Report(const char* name, TJGdata& host, int width, int height, double density) {
  host.S_Init();
  ArcDimensionSettings settings;
  const preview::Scene dimension = DimensionScene(host, settings);
  const preview::PaneView fitted = preview::FitPaneView(preview::SceneBounds(dimension), width,
                                                        height, kFitMarginPx * density, density);
  const std::shared_ptr<preview::EntitySource> entities = preview::StoredEntities(host);

  Watch watch;
  preview::PaneView current = fitted;
  preview::PanePicture* pane = nullptr;
  preview::PanePicture picture([] { return preview::OpenJapaneseFont(); },
                               [&] { watch.Changed(*pane, 1, current); });
  pane = &picture;
  preview::GlyphCache exactGlyphs(preview::OpenJapaneseFont());
  std::string views;
  for (int notches : kNotches) {
    current = preview::ZoomedAbout(fitted, width / 2.0, height / 2.0, std::pow(1.25, notches));
    watch.Start();
    picture.RequestHost(entities, 1, current);
    const auto [ms, firstMs] = watch.Wait();
    const preview::Image shown = picture.Compose(current, 1, {}, u"");
    const double like = 100.0 * Likeness(shown, ExactLayer(host, current, exactGlyphs));
    char figure[160];
    std::snprintf(
        figure, sizeof figure,
        "\n    %-10s %+3d notches: complete %7.1f ms, first partial %s, like exact %.2f %%",
        notches == 0  ? "fitted"
        : notches < 0 ? "zoomed out"
                      : "zoomed in",
        notches, ms,
        firstMs < 0 ? "none" : (std::to_string(static_cast<int>(firstMs)) + " ms").c_str(), like);
    views += figure;
  }

  // The value change, over the finished fitted layer.
  current = fitted;
  watch.Start();
  picture.RequestHost(entities, 1, fitted);
  watch.Wait();
  std::vector<double> ms;
  for (int i = 0; i < kValueChanges; ++i) {
    settings.k1 = i % (kLastPointMarkerCode + 1);  // the line arrow or a point marker
    settings.precision = i % 9;
    const auto start = Clock::now();
    const preview::Scene overlay = DimensionScene(host, settings);
    const preview::Image& shown = picture.Compose(fitted, 1, overlay, u"");
    ms.push_back(Ms(Clock::now() - start));
    if (shown.pixels.empty()) std::printf("no picture\n");
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "%s, %d entities, %d x %d pixels:%s\n    value change median %.2f ms, worst %.2f ms (%d "
      "changes)\n",
      name, host.EntN, width, height, views.c_str(), ms[ms.size() / 2], ms.back(), kValueChanges);
  std::fflush(stdout);
}

// The selections: what the names say; the generated ones reach from below a pixel to beyond the
// view, and texts from unreadably small to large, at every angle.
struct Selection {
  const char* name;
  std::u16string text;
};

std::vector<Selection> Selections() {
  std::vector<Selection> all;
  all.push_back({"bundled sample", u""});
  all.push_back({"dense (200,000 close around the dimension)", dense_selection::Dense()});
  all.push_back({"5,000 large texts", dense_selection::LargeTexts()});
  all.push_back({"mixed sizes (200,000, 0.01 to 30,000 units, texts 0.2 to 50 mm)",
                 dense_selection::MixedSizes()});
  all.push_back({"1,000,000 spread over 100 km", dense_selection::SpreadMillion()});
  all.push_back({"1,000,000 on a grid", dense_selection::Grid()});
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string sample = argc > 1 ? argv[1] : BenchSampleFile();
  const char* only = argc > 2 ? argv[2] : nullptr;  // the first words of one selection's name
  for (const Selection& selection : Selections()) {
    if (only != nullptr && std::string(selection.name).rfind(only, 0) != 0) continue;
    for (const double density : {1.0, 1.5}) {
      TJGdata host;
      if (selection.text.empty()) {
        host.OpenTempFile(std::u16string(sample.begin(), sample.end()));
      } else {
        host.ReadTempText(selection.text);
      }
      Report(selection.name, host, static_cast<int>(400 * density),
             static_cast<int>(334 * density + 0.5), density);
    }
  }
  return 0;
}
