// The grips in the preview pane, driven as the headless run drives them: each sets its value as
// a user would type it, the direction snaps and turns with the keys, Esc and a double-click put
// values back, a drag never leaves a value OK refuses, the grips are drawn while the mouse is
// over the pane, and OK writes after a drag exactly what the builder writes for the dragged
// direction point given directly.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <numbers>

#include "app/PaneGrips.h"
#include "app/Unit1Harness.h"
#include "dialogrun/HeadlessPane.h"
#include "preview/PanePicture.h"
#include "preview/Style.h"
#include "util/MyFunc.h"

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string Shortest(double value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// The window shown on kHostFile (C at the origin, A and B at 100 and 150 on the x axis, the
// direction point straight up, text style 5 of height 10 current) with its pane open.
struct PaneRun {
  explicit PaneRun(std::initializer_list<std::string> settings = {}) {
    folder.WriteHostFile();
    if (settings.size() > 0) folder.WriteSettings(settings);
    dialog.Show();
    EXPECT_FALSE(EnterDialogInput(*dialog.form, {u"Preview", u"1"}));
    pane.Follow();
  }

  TForm1& form() { return *dialog.form; }
  const preview::PaneView& view() const { return *pane.View(); }
  // The pane pixel of a drawing point, as a pane step writes it.
  std::u16string PixelOf(PlanePoint p) const {
    const preview::Pt px = view().Pixels().Pixel({p.x, p.y});
    return Utf8ToUtf16(Shortest(px.x) + "," + Shortest(px.y));
  }
  void Step(const std::u16string& control, const std::u16string& value) {
    EXPECT_EQ(pane.Enter(control, value), std::nullopt) << Utf16ToUtf8(value);
  }
  void DragTo(const std::u16string& grip, PlanePoint to, const std::u16string& tail = u"") {
    Step(u"PaneDrag", grip + u":" + PixelOf(to) + tail);
  }
  // The step of a length grip's value in this view (the layer group's scale is 1).
  GripStep LengthStepHere() const { return LengthStep(1 / view().pxPerUnit); }

  DialogFolder folder;
  HeadlessDialog dialog{folder};
  HeadlessPane pane{*dialog.form};
};

PlanePoint OnCircle(double radius, double deg) {
  return {radius * std::cos(deg * kRadiansPerDegree), radius * std::sin(deg * kRadiansPerDegree)};
}

TEST(PaneGrips, EachLengthGripSetsItsFieldAsAUserTypesIt) {
  struct Case {
    const char16_t* grip;
    PlanePoint to;
    double value;  // what the pointer there stands for, paper mm
    const char16_t* field;
  };
  // The text grip across the vertical line (the text's height 10 above its distance), the
  // overshoot on the inner arc 8 degrees past the line, the gap on the outer arc 10 degrees on.
  const Case cases[] = {
      {u"text", {-20, 125}, 15, u"Edit4"},
      {u"text", {12, 125}, -17, u"Edit4"},
      {u"overshoot", OnCircle(100, 98), 100 * 8 * kRadiansPerDegree, u"Edit6"},
      {u"gap", OnCircle(150, 10), 150 * 10 * kRadiansPerDegree, u"Edit5"},
  };
  for (const Case& c : cases) {
    PaneRun run;
    run.DragTo(c.grip, c.to);
    const auto* field = static_cast<const ui::Edit*>(run.form().FindControl(c.field));
    EXPECT_EQ(field->Text, StepText(c.value, run.LengthStepHere())) << Utf16ToUtf8(c.grip);
    EXPECT_FALSE(run.form().DimensionDirection.has_value());
  }
}

TEST(PaneGrips, TheDirectionFollowsThePointerAndSnaps) {
  struct Case {
    double pointerDeg;
    const char16_t* tail;
    std::optional<double> direction;  // empty: the direction point's own
  };
  const Case cases[] = {
      {120.1, u"", 120},               // on the step (0.5 degrees at this radius)
      {91, u"", std::nullopt},         // the direction point's own direction, straight up
      {179, u"", 180},                 // the axis
      {130, u":shift", 135},           // Shift: fifteen degrees
      {200.2, u":esc", std::nullopt},  // Esc before the release: as before the drag
  };
  for (const Case& c : cases) {
    PaneRun run;
    run.DragTo(u"direction", OnCircle(150, c.pointerDeg), c.tail);
    EXPECT_EQ(run.form().DimensionDirection, c.direction) << c.pointerDeg;
  }
  // Taken anywhere along the line, the direction turns by as much as the pointer does.
  PaneRun run;
  run.Step(u"PaneDrag", run.PixelOf({0, 120}) + u":" + run.PixelOf(OnCircle(120, 150.2)));
  EXPECT_EQ(run.form().DimensionDirection, 150);
}

TEST(PaneGrips, ArrowKeysTurnTheDirectionAndComeBackToTheDirectionPoint) {
  PaneRun run;
  run.Step(u"PaneKey", u"left");
  EXPECT_EQ(run.form().DimensionDirection, 91);
  run.Step(u"PaneKey", u"shift+right");  // 90: the direction point's own
  EXPECT_EQ(run.form().DimensionDirection, std::nullopt);
  run.Step(u"PaneKey", u"shift+left");
  EXPECT_EQ(run.form().DimensionDirection, 105);
  run.Step(u"PaneKey", u"down");
  EXPECT_EQ(run.form().DimensionDirection, 104);
}

TEST(PaneGrips, EscPutsBackTheValuesBeforeTheDragAndADoubleClickThoseTheWindowOpenedWith) {
  PaneRun run({"50", "50", "0", "0", "0", "0", "1", "", "", "0.5", "3", "2", "3", "15"});
  ASSERT_EQ(run.form().Edit5.Text, u"3");
  run.DragTo(u"gap", OnCircle(150, 10), u":esc");
  EXPECT_EQ(run.form().Edit5.Text, u"3");
  run.DragTo(u"gap", OnCircle(150, 10));
  run.DragTo(u"direction", OnCircle(150, 60));
  ASSERT_NE(run.form().Edit5.Text, u"3");
  ASSERT_TRUE(run.form().DimensionDirection.has_value());
  run.Step(u"PaneDoubleClick", u"gap");
  EXPECT_EQ(run.form().Edit5.Text, u"3");
  run.Step(u"PaneDoubleClick", u"direction");
  EXPECT_EQ(run.form().DimensionDirection, std::nullopt);
}

TEST(PaneGrips, ADragNeverLeavesAValueOkRefuses) {
  PaneRun run;
  // Back past the measured point: the gap stops at 0, never below.
  run.DragTo(u"gap", OnCircle(150, -20));
  EXPECT_EQ(run.form().Edit5.Text, u"0");
  run.DragTo(u"overshoot", OnCircle(100, 60));
  EXPECT_EQ(run.form().Edit6.Text, u"0");

  // So far out that the text's distance no longer fits its field: it stays at the last value
  // that did.
  PaneGrips& grips = run.pane.Grips();
  preview::PaneView far = run.view();
  far.pxPerUnit = 1e-14;
  far.centre = {0, 125};
  const preview::Pt text = far.Pixels().Pixel(
      {grips.CurrentGrips()->At(GripKind::Text).x, grips.CurrentGrips()->At(GripKind::Text).y});
  ASSERT_TRUE(grips.Press(far, text));
  grips.DragTo(far, {text.x - 1, text.y}, false);
  const std::u16string accepted = run.form().Edit4.Text;
  EXPECT_LE(accepted.size(), 16u);
  EXPECT_GT(ToReal(accepted), 1e13);
  grips.DragTo(far, {text.x - 100, text.y}, false);
  EXPECT_EQ(run.form().Edit4.Text, accepted);
  grips.Release();
  EXPECT_EQ(run.form().FirstInputFault(), std::nullopt);
}

TEST(PaneGrips, ADragOffEveryGripPansAndChangesNoValue) {
  PaneRun run;
  const preview::PaneView before = run.view();
  run.Step(u"PaneDrag", u"5,5:45,25");
  EXPECT_DOUBLE_EQ(run.view().centre.x, before.centre.x - 40 / before.pxPerUnit);
  EXPECT_DOUBLE_EQ(run.view().centre.y, before.centre.y + 20 / before.pxPerUnit);
  EXPECT_EQ(run.form().Edit4.Text, u"0.5");
  EXPECT_EQ(run.form().DimensionDirection, std::nullopt);
  run.Step(u"PaneDoubleClick", u"5,5");  // off the grips: the view fits again
  EXPECT_EQ(run.view(), before);
}

TEST(PaneGrips, APaneStepNeedsThePaneAndReadableValues) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  HeadlessPane pane(*dialog.form);
  pane.Follow();
  EXPECT_TRUE(pane.Enter(u"PaneDrag", u"gap:10,10").has_value());  // the pane is closed
  EnterDialogInput(*dialog.form, {u"Preview", u"1"});
  pane.Follow();
  for (const char16_t* bad :
       {u"gap", u"gap:10", u"gap:10,x", u"nowhere:10,10", u"gap:1,1:alt", u"gap:1,1:esc:esc"}) {
    EXPECT_TRUE(pane.Enter(u"PaneDrag", bad).has_value()) << Utf16ToUtf8(bad);
  }
  EXPECT_TRUE(pane.Enter(u"PaneKey", u"shift+home").has_value());
  EXPECT_TRUE(pane.Enter(u"PaneDoubleClick", u"1;2").has_value());
}

// Collects what the grips draw over the pane.
preview::Scene OverlayOf(const PaneGrips& grips, const preview::PaneView& view) {
  preview::SceneCollector collector;
  grips.DrawOverlay(view, collector);
  return collector.scene;
}

int FilledIn(const preview::Scene& scene, int rgb) {
  int count = 0;
  for (const preview::Path& path : scene.paths) count += path.filled && path.rgb == rgb;
  return count;
}

TEST(PaneGrips, TheGripsShowWhileTheMouseIsOverThePaneTheHotOneFilled) {
  PaneRun run;
  PaneGrips& grips = run.pane.Grips();
  const preview::PaneView& view = run.view();
  EXPECT_TRUE(OverlayOf(grips, view).paths.empty());
  EXPECT_FALSE(grips.Hover(view, {3, 3}));
  preview::Scene shown = OverlayOf(grips, view);
  EXPECT_EQ(shown.paths.size(), 8u);  // four squares, inside and edge
  EXPECT_EQ(FilledIn(shown, preview::style::kGripInsideRgb), 4);

  const PlanePoint gap = grips.CurrentGrips()->At(GripKind::Gap);
  const preview::Pt gapPx = view.Pixels().Pixel({gap.x, gap.y});
  const int version = grips.OverlayVersion();
  EXPECT_TRUE(grips.Hover(view, gapPx));
  EXPECT_NE(grips.OverlayVersion(), version);
  shown = OverlayOf(grips, view);
  EXPECT_EQ(FilledIn(shown, preview::style::kGripRgb), 1);

  // The pane's picture shows the hot grip in its colour, the others hollow.
  preview::PanePicture picture({}, {});
  const preview::Image& image = picture.Compose(view, 0, shown, u"");
  const auto pixel = [&](preview::Pt p) {
    return image.pixels[static_cast<size_t>(std::lround(p.y - 0.5)) * image.width +
                        static_cast<size_t>(std::lround(p.x - 0.5))];
  };
  EXPECT_EQ(pixel(gapPx), 0x1E90FFu);
  const PlanePoint text = grips.CurrentGrips()->At(GripKind::Text);
  EXPECT_EQ(pixel(view.Pixels().Pixel({text.x, text.y})), 0xFFFFFFu);

  // While dragging, a readout beside the pointer says the value.
  ASSERT_TRUE(grips.Press(view, gapPx));
  grips.DragTo(view, {gapPx.x, gapPx.y - 30}, false);
  shown = OverlayOf(grips, view);
  ASSERT_EQ(shown.labels.size(), 1u);
  EXPECT_EQ(shown.labels[0].text, run.form().Edit5.Text + u" mm");
  grips.Release();

  grips.Leave();
  EXPECT_TRUE(OverlayOf(grips, view).paths.empty());
  // No dimension, no grips: while OK would refuse the values.
  EXPECT_FALSE(grips.Hover(view, gapPx));
  run.form().Edit1.Text = u"0";
  EXPECT_TRUE(OverlayOf(grips, view).paths.empty());
  EXPECT_FALSE(grips.Press(view, gapPx));
}

// Runs the dialog on host with the steps, presses the ending, and returns the files it left.
struct RunFiles {
  std::string exchange;
  std::string settings;
  std::optional<PlanePoint> directionPoint;
};
RunFiles RunSteps(const std::string& host, const std::vector<DialogInput>& steps,
                  DialogEnding ending = DialogEnding::Ok) {
  DialogFolder folder;
  folder.WriteHostFile(host);
  HeadlessDialog dialog(folder);
  RunFiles files;
  DialogScript script{steps, std::nullopt, ending};
  script.beforeEnding = [&](TForm1& form, const HeadlessPane&) {
    files.directionPoint = form.DimensionSettings().directionPoint;
  };
  dialog.Run(script);
  files.exchange = ReadBytes(folder.Path("JWC_TEMP.TXT"));
  files.settings = ReadBytes(folder.Path("ArcDim.dat"));
  return files;
}

TEST(PaneGrips, OkAfterDraggingWritesWhatTheBuilderWritesForTheDraggedDirectionPoint) {
  PaneRun layout;  // the same view as the runs below: the pixels of the targets
  const std::vector<DialogInput> steps = {
      {u"Preview", u"1"},
      {u"PaneDrag", u"direction:" + layout.PixelOf(OnCircle(150, 131.3))},
      {u"PaneDrag", u"gap:" + layout.PixelOf(OnCircle(150, 10))},
      {u"PaneDrag", u"text:" + layout.PixelOf({-40, 150})},
      {u"PaneKey", u"shift+left"},
  };
  const RunFiles dragged = RunSteps(kHostFile, steps);
  ASSERT_TRUE(dragged.directionPoint.has_value());
  ASSERT_FALSE(dragged.exchange.empty());
  EXPECT_NE(dragged.exchange, std::string(kHostFile));

  // The same values typed, and the dragged direction's point sent by the host as point 4.
  std::string host = kHostFile;
  const std::string oldQ = "hp4 0 100\r\n";
  host.replace(host.find(oldQ), oldQ.size(),
               "hp4 " + Shortest(dragged.directionPoint->x) + " " +
                   Shortest(dragged.directionPoint->y) + "\r\n");
  // The settings file stores the fields as typed and no direction: with the same texts typed,
  // it is the same file.
  std::vector<std::string> lines;
  std::string line;
  for (char c : dragged.settings) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line.push_back(c);
    }
  }
  ASSERT_GE(lines.size(), 12u);
  const std::vector<DialogInput> typed = {
      {u"Preview", u"1"},
      {u"Edit4", Utf8ToUtf16(lines[9])},
      {u"Edit5", Utf8ToUtf16(lines[10])},
      {u"Edit6", Utf8ToUtf16(lines[11])},
  };
  const RunFiles given = RunSteps(host, typed);
  EXPECT_FALSE(given.directionPoint.has_value());
  EXPECT_EQ(dragged.exchange, given.exchange);
  EXPECT_EQ(dragged.settings, given.settings);
  EXPECT_NE(lines[10], "2");  // the gap was dragged
}

TEST(PaneGrips, CancelAfterDraggingWritesNothing) {
  PaneRun layout;
  for (DialogEnding ending : {DialogEnding::Cancel, DialogEnding::CloseBox}) {
    const RunFiles files =
        RunSteps(kHostFile,
                 {{u"Preview", u"1"},
                  {u"PaneDrag", u"direction:" + layout.PixelOf(OnCircle(150, 30))},
                  {u"PaneDrag", u"overshoot:" + layout.PixelOf(OnCircle(100, 120))}},
                 ending);
    EXPECT_TRUE(files.directionPoint.has_value());
    EXPECT_EQ(files.exchange, kHostFile);
    EXPECT_TRUE(files.settings.empty());
  }
}

}  // namespace
