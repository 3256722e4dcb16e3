#include <gtest/gtest.h>

#include "preview/PaneDensity.h"

namespace {

using preview::PaneView;
using preview::Pt;
using preview::RescaledForDensity;

// The pane's view at 96 DPI: 400 by 334 pixels, as the dialog lays the pane out.
PaneView DesignedView(Pt centre, double scale) {
  PaneView view;
  view.centre = centre;
  view.pxPerUnit = scale;
  view.width = 400;
  view.height = 334;
  return view;
}

void ExpectNear(Pt a, Pt b, double tolerance, const char* what) {
  EXPECT_NEAR(a.x, b.x, tolerance) << what;
  EXPECT_NEAR(a.y, b.y, tolerance) << what;
}

TEST(PaneDensity, TheSameDrawingPointsStayInViewAtTheNewDensity) {
  const struct {
    int from;
    int to;
  } changes[] = {{96, 144}, {144, 96}, {96, 120}, {120, 192}, {192, 96}};
  const PaneView designed = DesignedView({1234.5, -67.25}, 0.8);
  for (const auto& change : changes) {
    const PaneView before = RescaledForDensity(designed, 96, change.from);
    const PaneView after = RescaledForDensity(before, change.from, change.to);
    const double ratio = static_cast<double>(change.to) / change.from;
    EXPECT_DOUBLE_EQ(after.pxPerUnit, before.pxPerUnit * ratio) << change.from << "->" << change.to;
    EXPECT_DOUBLE_EQ(after.markScale, change.to / 96.0);
    EXPECT_EQ(after.centre, before.centre);
    // The pane's corners show the same drawing points, within a pixel's rounding of its size.
    const double pixel = 1 / after.pxPerUnit;
    ExpectNear(after.Pixels().DrawingPoint({0, 0}), before.Pixels().DrawingPoint({0, 0}), pixel,
               "top left");
    ExpectNear(after.Pixels().DrawingPoint({1.0 * after.width, 1.0 * after.height}),
               before.Pixels().DrawingPoint({1.0 * before.width, 1.0 * before.height}), pixel,
               "bottom right");
  }
}

TEST(PaneDensity, AViewFittedAtOneDensityIsTheFittedViewAtAnother) {
  // Fitted at 144 DPI (the pane 600 by 501, the margin and marks half as large again), then
  // moved to a 96-DPI monitor: the view is the one fitted there.
  const preview::Bounds box{-50, -20, 180, 130};
  const PaneView at144 = preview::FitPaneView(box, 600, 501, 36, 1.5);
  const PaneView at96 = preview::FitPaneView(box, 400, 334, 24, 1.0);
  const PaneView moved = RescaledForDensity(at144, 144, 96);
  EXPECT_NEAR(moved.pxPerUnit, at96.pxPerUnit, 1e-12 * at96.pxPerUnit);
  EXPECT_NEAR(moved.centre.x, at96.centre.x, 1e-9);
  EXPECT_NEAR(moved.centre.y, at96.centre.y, 1e-9);
  EXPECT_EQ(moved.width, at96.width);
  EXPECT_EQ(moved.height, at96.height);
  EXPECT_DOUBLE_EQ(moved.markScale, at96.markScale);
}

TEST(PaneDensity, NoDensityLeavesTheViewAsItIs) {
  const PaneView view = DesignedView({1, 2}, 3);
  for (const auto& [from, to] : {std::pair{0, 144}, {96, 0}, {-96, 144}, {144, 144}}) {
    EXPECT_EQ(RescaledForDensity(view, from, to), view) << from << "->" << to;
  }
  const PaneView finest = DesignedView({0, 0}, 1e308);
  EXPECT_EQ(RescaledForDensity(finest, 96, 192), finest);
}

}  // namespace
