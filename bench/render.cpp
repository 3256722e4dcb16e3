// Times the dialog's preview pane as the portable renderer draws it, natively, in a pane of the
// designed size (400 x 334 pixels):
//   - the host's layer (every selected entity) at the fitted view, zoomed far out (the whole
//     selection in view) and far in, the first time (characters not yet kept) and again;
//   - a value change: the dimension built anew from the values and drawn over a copy of the
//     finished host layer, as the pane repaints after each keystroke.
// Three hosts: the bundled sample; a dense selection close around a small dimension (120,000
// segments, 40,000 circles, 40,000 short Japanese texts at random angles); 5,000 large Japanese
// texts.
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
#include "preview/PanePicture.h"
#include "preview/Preview.h"
#include "preview/RasterSink.h"
#include "preview/font/SystemFont.h"

namespace {

constexpr int kPaneWidth = 400, kPaneHeight = 334;
constexpr double kFitMarginPx = 24.0;
constexpr int kValueChanges = 100;

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double HostLayerMs(const TJGdata& host, const preview::PaneView& view,
                   preview::GlyphCache& glyphs) {
  const auto start = std::chrono::steady_clock::now();
  preview::Image image(view.width, view.height);
  preview::RasterSink sink(image, view.Pixels(), glyphs);
  preview::VisitScene(host, sink);
  return Ms(std::chrono::steady_clock::now() - start);
}

void Report(const char* name, TJGdata& host) {
  host.S_Init();
  ArcDimensionSettings settings;
  const preview::Scene dimension = DimensionScene(host, settings);
  const preview::PaneView fitted = preview::FitPaneView(preview::SceneBounds(dimension), kPaneWidth,
                                                        kPaneHeight, kFitMarginPx, 1.0);
  preview::GlyphCache glyphs(preview::OpenJapaneseFont());
  const double cold = HostLayerMs(host, fitted, glyphs);
  const double warm = HostLayerMs(host, fitted, glyphs);
  std::string zooms;
  for (double factor : {1.0 / 8, 1.0 / 64, 1.0 / 512, 1e6}) {
    const preview::PaneView zoomed =
        preview::ZoomedAbout(fitted, kPaneWidth / 2.0, kPaneHeight / 2.0, factor);
    char figure[64];
    std::snprintf(figure, sizeof figure, "%s%g: %.1f ms", zooms.empty() ? "" : ", ", factor,
                  HostLayerMs(host, zoomed, glyphs));
    zooms += figure;
  }

  // The value change, over a finished host layer.
  std::mutex mutex;
  std::condition_variable done;
  bool ready = false;
  preview::PanePicture picture([] { return preview::OpenJapaneseFont(); },
                               [&] {
                                 std::lock_guard lock(mutex);
                                 ready = true;
                                 done.notify_all();
                               });
  picture.RequestHost([&host](preview::SceneSink& sink) { preview::VisitScene(host, sink); }, 1,
                      fitted);
  {
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return ready; });
  }
  std::vector<double> ms;
  for (int i = 0; i < kValueChanges; ++i) {
    settings.k1 = i % 12;
    settings.precision = i % 9;
    const auto start = std::chrono::steady_clock::now();
    const preview::Scene overlay = DimensionScene(host, settings);
    const preview::Image& shown = picture.Compose(fitted, 1, overlay, u"");
    ms.push_back(Ms(std::chrono::steady_clock::now() - start));
    if (shown.pixels.empty()) std::printf("no picture\n");
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "%-22s %7d entities: host layer fitted %.1f ms (first, characters not yet kept) and %.1f ms "
      "(again); zoomed by %s; value change median %.2f ms, worst %.2f ms (%d changes)\n",
      name, host.EntN, cold, warm, zooms.c_str(), ms[ms.size() / 2], ms.back(), kValueChanges);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string sample = argc > 1 ? argv[1] : BenchSampleFile();
  TJGdata small;
  small.OpenTempFile(std::u16string(sample.begin(), sample.end()));
  Report("bundled sample", small);
  TJGdata dense;
  dense.ReadTempText(dense_selection::Dense());
  Report("dense selection", dense);
  TJGdata large;
  large.ReadTempText(dense_selection::LargeTexts());
  Report("5,000 large texts", large);
  return 0;
}
