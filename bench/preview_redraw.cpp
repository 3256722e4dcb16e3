// Times the portable part of one redraw of the dialog's preview pane: building the dimension into
// a scratch copy of the exchange object, encoding and reading its command lines back, and
// collecting them into a scene. It runs on every change of a value, so it must stay far below a
// frame (16 ms) whatever the host selected. The host's own entities are visited once per view
// (when the pane opens, zooms or pans), straight from the store into the drawing sink; that
// visit's time is printed too, with each primitive's box taken as the pane takes it to skip what
// lies outside the view.
//
// Two hosts: the bundled sample, and a selection of 1,000,000 entities (lines, circles, arcs,
// texts and points around the sample's four points).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchPaths.h"
#include "app/DimensionPreview.h"
#include "exchange/PointMarkers.h"
#include "platform/Platform.h"
#include "preview/Preview.h"

namespace {

constexpr int kRedraws = 200;
constexpr int kLargeSelection = 1000000;

std::u16string DecimalText(int value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

// The sample's settings and points, then count entities of five kinds spread over 10 km.
std::u16string LargeHost(int count) {
  std::u16string text =
      u"hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\n"
      u"lg0\nly0\nlc2\nlt1\ncn3\n"
      u"hp1 0 0\nhp2 2819.077862 1026.060430\nhp3 2250 3897.114317\nhp4 3983.431104 3342.49557\n";
  for (int i = 0; i < count; ++i) {
    const std::u16string x = DecimalText(i % 1000 * 10);
    const std::u16string y = DecimalText(i / 1000 * 10);
    switch (i % 5) {
      case 0:
        text += x + u" " + y + u" " + DecimalText(i % 1000 * 10 + 5) + u" " +
                DecimalText(i / 1000 * 10 + 5) + u"\n";
        break;
      case 1:
        text += u"ci " + x + u" " + y + u" 4\n";
        break;
      case 2:
        text += u"ci " + x + u" " + y + u" 4 0 90 1 0\n";
        break;
      case 3:
        text += u"ch " + x + u" " + y + u" 1 0 \"通り芯 " + x + u"\n";
        break;
      default:
        text += u"pt " + x + u" " + y + u"\n";
    }
  }
  return text;
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Takes each primitive's box, as the pane does before it decides to draw it.
class BoxingSink : public preview::SceneSink {
 public:
  void Draw(const preview::Path& path) override { Take(preview::Extent(path)); }
  void Draw(const preview::Curve& curve) override { Take(preview::Extent(curve)); }
  void Draw(const preview::Label& label) override { Take(preview::Extent(label)); }
  void Draw(const preview::Dot& dot) override { Take(dot.at); }
  void Draw(const preview::Pin& pin) override { Take(pin.at); }
  preview::Bounds all;
  size_t count = 0;

 private:
  template <typename Box>
  void Take(const Box& box) {
    all.Add(box);
    ++count;
  }
};

void Report(const char* name, const TJGdata& host) {
  const auto visitStart = std::chrono::steady_clock::now();
  BoxingSink boxes;
  preview::VisitScene(host, boxes);
  const double visitMs = Ms(std::chrono::steady_clock::now() - visitStart);

  ArcDimensionSettings settings;
  std::vector<double> ms;
  size_t paths = 0;
  for (int i = 0; i < kRedraws; ++i) {
    // Each redraw a different end marker (the line arrow or a point marker) and precision, as the
    // user chooses.
    settings.k1 = i % (kLastPointMarkerCode + 1);
    settings.precision = i % 9;
    const auto start = std::chrono::steady_clock::now();
    const preview::Scene scene = DimensionScene(host, settings);
    ms.push_back(Ms(std::chrono::steady_clock::now() - start));
    paths += scene.paths.size() + scene.curves.size();
  }
  std::sort(ms.begin(), ms.end());
  std::printf(
      "%-16s %8d entities: redraw median %.3f ms, best %.3f ms, worst %.3f ms (%d redraws, "
      "%zu lines and arcs); host entities visited once per view in %.1f ms (%zu primitives)\n",
      name, host.EntN, ms[ms.size() / 2], ms.front(), ms.back(), kRedraws, paths, visitMs,
      boxes.count);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string sample = argc > 1 ? argv[1] : BenchSampleFile();
  TJGdata small;
  small.OpenTempFile(std::u16string(sample.begin(), sample.end()));
  small.S_Init();
  Report("bundled sample", small);

  TJGdata large;
  large.ReadTempText(LargeHost(kLargeSelection));
  large.S_Init();
  Report("large selection", large);
  return 0;
}
