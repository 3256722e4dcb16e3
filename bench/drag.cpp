// Times a drag frame of the dialog's preview pane natively: one mouse move while a grip is dragged,
// until the pane has its new picture, as the window's pane does it for each move:
//   - the grips' step (PaneGrips::DragTo: the pointer read as a value, rounded and snapped, and
//     written into its field or the direction, checked as OK checks it);
//   - the dimension built anew from the values (DimensionPreview::Current: the builder's command
//     lines encoded, read back and collected);
//   - the picture composed: a copy of the finished host layer, the dimension, the points, the
//     grips and the readout over it (PanePicture::Compose).
// The window runs the dialog headless (TForm1 over the headless backend) on the bundled sample
// and on the dense selection, its pane fitted as it opens, at 96 DPI (400 x 334 pixels) and at
// 144 DPI (600 x 501). Each grip is dragged along kMoves moves of about a pixel (the direction a
// degree a move about the centre), then the drag is undone (Esc) so that the next starts from the
// dimension as it opened.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <numbers>
#include <string>
#include <vector>

#include "BenchPaths.h"
#include "DenseSelection.h"
#include "app/DimensionPreview.h"
#include "app/PaneGrips.h"
#include "app/Unit1.h"
#include "dialogrun/RunFlow.h"
#include "preview/PanePicture.h"
#include "preview/Style.h"
#include "preview/font/SystemFont.h"
#include "ui/headless/HeadlessBackend.h"
#include "util/Utf.h"

namespace {

constexpr int kMoves = 75;          // moves of each grip's drag: out, back, out again
constexpr int kLengthReachPx = 15;  // a length grip goes this far from its place and back
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// A fresh folder under the system's temporary folder, removed at the end, that stands for the
// executable's folder: the host's file is written into it.
class Folder {
 public:
  Folder() {
    path_ = std::filesystem::temp_directory_path() /
            ("arcdim-bench-drag-" + std::to_string(Clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(path_);
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  void Write(const char* name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::u16string ExePath() const { return Utf8ToUtf16((path_ / "ArcDim.exe").string()); }

 private:
  std::filesystem::path path_;
};

std::string FileBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Waits for the pane's worker to finish the host layer of a view.
class LayerWatch {
 public:
  void Changed() {
    std::lock_guard lock(mutex_);
    changed_.notify_all();
  }
  void WaitUntil(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return ready(); });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
};

preview::Pt PixelOf(const preview::PaneView& view, PlanePoint p) {
  return view.Pixels().Pixel(preview::Pt{p.x, p.y});
}

// The pointer's places along a drag of the grip kind, from the grip's own pixel: the direction
// grip turned about the centre a degree a move; the text grip a pixel a move across the line, the
// overshoot and gap grips a pixel a move along their arcs, each the way its value grows, up to
// kLengthReachPx pixels and back again.
std::vector<preview::Pt> DragPath(const DimensionGrips& grips, GripKind kind,
                                  const preview::PaneView& view) {
  const preview::Pt start = PixelOf(view, grips.At(kind));
  const preview::Pt centre = PixelOf(view, grips.centre);
  const double dx = start.x - centre.x, dy = start.y - centre.y, radius = std::hypot(dx, dy);
  const auto turned = [&](double radians) -> preview::Pt {
    const double c = std::cos(radians), s = std::sin(radians);
    return {centre.x + dx * c - dy * s, centre.y + dx * s + dy * c};
  };
  const auto moved = [&](int pixels) -> preview::Pt {
    if (kind == GripKind::Direction) return turned(pixels * kRadiansPerDegree);
    if (kind == GripKind::Text) {  // along the text's normal; the pane's y runs down
      return {start.x + pixels * grips.textNormal.x, start.y - pixels * grips.textNormal.y};
    }
    return turned(pixels / radius);
  };
  const auto value = [&](preview::Pt px) {
    const preview::Pt at = view.Pixels().DrawingPoint(px);
    const PlanePoint p{at.x, at.y};
    return kind == GripKind::Text        ? TextDistanceAt(grips, p)
           : kind == GripKind::Overshoot ? OvershootAt(grips, p)
           : kind == GripKind::Gap       ? GapAt(grips, p)
                                         : 0.0;
  };
  // The way the value grows, unless it leaves the values a drag can set before kLengthReachPx
  // (a length along an arc is read as a turn of at most half a circle): then the other way.
  const auto steady = [&](int way) {
    double last = value(start);
    for (int i = 1; i <= kLengthReachPx; ++i) {
      const double next = value(moved(way * i));
      if (!(next > 0) || (next > last) != (value(moved(way)) > value(start))) return false;
      last = next;
    }
    return true;
  };
  const int growing = value(moved(-1)) > value(moved(1)) ? -1 : 1;
  const int way = kind == GripKind::Direction || steady(growing) ? growing : -growing;
  std::vector<preview::Pt> path;
  for (int i = 1; i <= kMoves; ++i) {
    // Out and back, as a drafter adjusts a length: a short arc of a small dimension is not
    // run round past its end.
    const int out = kind == GripKind::Direction
                        ? i
                        : kLengthReachPx - std::abs(i % (2 * kLengthReachPx) - kLengthReachPx);
    path.push_back(moved(way * out));
  }
  return path;
}

const char* NameOf(GripKind kind) {
  switch (kind) {
    case GripKind::Direction:
      return "direction";
    case GripKind::Text:
      return "text";
    case GripKind::Overshoot:
      return "overshoot";
    default:
      return "gap";
  }
}

double Quantile(std::vector<double> ms, double share) {
  std::sort(ms.begin(), ms.end());
  return ms[std::min(ms.size() - 1, static_cast<size_t>(share * static_cast<double>(ms.size())))];
}

void Report(const char* name, const std::string& hostBytes, double density) {
  Folder folder;
  folder.Write("JWC_TEMP.TXT", hostBytes);
  TForm1 form(folder.ExePath());
  ui::HeadlessBackend backend;
  form.Attach(backend);
  form.Show();
  if (EnterDialogInput(form, {u"Preview", u"1"}) || form.JG == nullptr) {
    std::printf("%s: the pane did not open\n", name);
    return;
  }
  DimensionPreview preview(form);
  const ui::Rect place = DesignedPlace(u"PreviewPane");
  const preview::PaneView view =
      preview::FitPaneView(preview.Current().fit, static_cast<int>(place.width * density),
                           static_cast<int>(place.height * density + 0.5),
                           preview::style::kPaneFitMarginPx * density, density);

  LayerWatch watch;
  preview::PanePicture picture([] { return preview::OpenJapaneseFont(); },
                               [&] { watch.Changed(); });
  const int version = preview.HostVersion();
  picture.RequestHost(preview.HostEntities(), version, view);
  watch.WaitUntil([&] { return picture.HostReady(version, view); });

  PaneGrips grips(form);
  std::vector<double> all;
  std::string byGrip;
  for (const GripKind kind : kGripKinds) {
    const std::optional<DimensionGrips> placed = grips.CurrentGrips();
    if (!placed) {
      std::printf("%s: no grips (OK would refuse the values)\n", name);
      return;
    }
    const preview::Pt start = PixelOf(view, placed->At(kind));
    grips.Hover(view, start);
    if (!grips.Press(view, start)) {
      std::printf("%s: the %s grip does not take the pointer at its own pixel\n", name,
                  NameOf(kind));
      return;
    }
    std::vector<double> ms;
    for (const preview::Pt px : DragPath(*placed, kind, view)) {
      const auto begin = Clock::now();
      grips.DragTo(view, px, false);
      const DimensionPicture now = preview.Current();
      preview::SceneCollector marks;
      grips.DrawOverlay(view, marks);
      const preview::Image& shown =
          picture.Compose(view, version, now.dimension, now.refusal, marks.scene);
      ms.push_back(Ms(Clock::now() - begin));
      if (shown.pixels.empty() || !now.refusal.empty()) std::printf("no dimension drawn\n");
    }
    // What the drag reached, as its readout said it last.
    const std::string reached = Utf16ToUtf8(grips.Readout());
    grips.CancelDrag();
    char figure[96];
    std::snprintf(figure, sizeof figure, "%s %.2f (to %s), ", NameOf(kind), Quantile(ms, 0.5),
                  reached.c_str());
    byGrip += figure;
    all.insert(all.end(), ms.begin(), ms.end());
  }
  byGrip.resize(byGrip.size() - 2);
  std::printf(
      "%s, %d entities, %d x %d pixels: drag frame median %.2f ms, 90th percentile %.2f ms, "
      "worst %.2f ms (%zu moves)\n    medians by grip in ms (and where each drag ended): %s\n",
      name, form.JG->EntN, view.width, view.height, Quantile(all, 0.5), Quantile(all, 0.9),
      *std::max_element(all.begin(), all.end()), all.size(), byGrip.c_str());
  std::fflush(stdout);
}

std::string Utf8WithMark(const std::u16string& text) {
  return "\xEF\xBB\xBF" + Utf16ToUtf8(text);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string sample = FileBytes(argc > 1 ? argv[1] : BenchSampleFile());
  const std::string dense = Utf8WithMark(dense_selection::Dense());
  for (const double density : {1.0, 1.5}) {
    Report("bundled sample", sample, density);
    Report("dense (200,000 close around the dimension)", dense, density);
  }
  return 0;
}
