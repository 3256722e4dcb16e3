// The grips' geometry and steps: each grip stands where its value reads back from it, for arcs
// running either way and at a layer-group scale; the pointer takes the grip it is on; values are
// rounded and written as a user types them; the direction snaps where a drafter aims.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "app/ArcDimensionPlan.h"
#include "app/DimensionGrips.h"
#include "app/GripSteps.h"
#include "util/MyFunc.h"

namespace {

// A host with C = (0, 0), A = (100, 0), B = (150, 0) and the direction point q, every layer group
// at scale, free text style 2 wide and 3 high.
std::unique_ptr<TJGdata> GripHost(PlanePoint q, double scale = 1.0) {
  auto host = std::make_unique<TJGdata>();
  TJGdata& jg = *host;
  const PlanePoint points[] = {{0, 0}, {100, 0}, {150, 0}, q};
  for (size_t i = 0; i < 4; ++i) {
    jg.IPoints[i + 1].x = points[i].x;
    jg.IPoints[i + 1].y = points[i].y;
    jg.IPoints[i + 1].flg = true;
  }
  for (double& s : jg.LGrpScale) s = scale;
  jg.CurMjs = 0;
  jg.CurMjsW = 2;
  jg.CurMjsH = 3;
  jg.CurMjsD = 0;
  return host;
}

DimensionGrips GripsOf(const TJGdata& jg, const ArcDimensionSettings& settings) {
  return PlaceGrips(PlanArcDimension(jg, settings), {0, 0}, CurrentLayerGroupScale(jg));
}

// An overshoot longer than half its arc's circle (5 mm at 100 units a mm on a radius of 100:
// 286 degrees) reads back near the length it had; read from nothing, it is the length a whole
// turn less.
TEST(DimensionGrips, AnOvershootOfMoreThanHalfATurnReadsBackNearItsLength) {
  ArcDimensionSettings settings;
  settings.o = 5;
  const auto jg = GripHost({30, 100}, 100);
  const DimensionGrips grips = GripsOf(*jg, settings);
  const PlanePoint grip = grips.At(GripKind::Overshoot);
  const double wholeTurnMm = 2 * std::numbers::pi * 100 / 100;
  EXPECT_NEAR(OvershootAt(grips, grip, 5), 5, 1e-9);
  EXPECT_NEAR(OvershootAt(grips, grip, 4.2), 5, 1e-9);
  EXPECT_NEAR(OvershootAt(grips, grip), 5 - wholeTurnMm, 1e-9);
}

TEST(DimensionGrips, EachGripReadsBackItsOwnValueWhicheverWayTheArcsRun) {
  struct Case {
    PlanePoint q;
    double scale;
    bool clockwise;  // the arcs run clockwise from their measured points
  };
  const Case cases[] = {
      {{0, 100}, 1, false},    {{0, -100}, 1, true},   {{-100, 0}, 1, true},
      {{30, 100}, 100, false}, {{70, -20}, 100, true},
  };
  ArcDimensionSettings settings;
  settings.dt = 1.5;
  settings.g = 2.5;
  settings.o = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "q " << c.q.x << "," << c.q.y << " scale " << c.scale);
    const auto jg = GripHost(c.q, c.scale);
    const DimensionGrips grips = GripsOf(*jg, settings);
    EXPECT_EQ(grips.overshootArc.clockwise, c.clockwise);
    EXPECT_DOUBLE_EQ(grips.overshootArc.radius, 100);  // the inner arc, through A
    EXPECT_DOUBLE_EQ(grips.gapArc.radius, 150);        // the outer arc, through B
    const PlanePoint outer = grips.At(GripKind::Direction);
    EXPECT_NEAR(std::hypot(outer.x, outer.y), 150, 1e-9);
    EXPECT_NEAR(DirectionOf(grips, outer), NormalDirection(AngleDeg(c.q.x, c.q.y)), 1e-9);
    EXPECT_NEAR(TextDistanceAt(grips, grips.At(GripKind::Text)), 1.5, 1e-9);
    EXPECT_NEAR(OvershootAt(grips, grips.At(GripKind::Overshoot)), 3, 1e-9);
    EXPECT_NEAR(GapAt(grips, grips.At(GripKind::Gap)), 2.5, 1e-9);
    // The length grips lie on their arcs, past the line and off the measured point.
    EXPECT_NEAR(std::hypot(grips.At(GripKind::Overshoot).x, grips.At(GripKind::Overshoot).y), 100,
                1e-9);
    EXPECT_NEAR(std::hypot(grips.At(GripKind::Gap).x, grips.At(GripKind::Gap).y), 150, 1e-9);
  }
}

TEST(DimensionGrips, ThePointerTakesTheNearestGripOrTheLineAtTheViewsDensity) {
  const auto jg = GripHost({0, 100});
  const DimensionGrips grips = GripsOf(*jg, ArcDimensionSettings{});
  preview::PaneView view;
  view.centre = {60, 60};
  view.pxPerUnit = 2;
  view.width = 400;
  view.height = 334;
  const preview::PixelView pixels = view.Pixels();
  for (GripKind kind : kGripKinds) {
    const preview::Pt at = pixels.Pixel({grips.At(kind).x, grips.At(kind).y});
    EXPECT_EQ(GripAt(grips, view, at), kind);
    EXPECT_EQ(GripAt(grips, view, {at.x + 5.5, at.y - 5.5}), kind);  // half the side and slack
  }
  // Along the dimension line between its ends: the direction grip; beside it, nothing.
  const preview::Pt onLine = pixels.Pixel({0, 112});
  EXPECT_EQ(GripAt(grips, view, onLine), GripKind::Direction);
  EXPECT_EQ(GripAt(grips, view, {onLine.x + 3.5, onLine.y}), GripKind::Direction);
  EXPECT_EQ(GripAt(grips, view, {onLine.x + 4.5, onLine.y}), std::nullopt);
  const preview::Pt gap = pixels.Pixel({grips.At(GripKind::Gap).x, grips.At(GripKind::Gap).y});
  EXPECT_EQ(GripAt(grips, view, {gap.x + 7, gap.y}), std::nullopt);
  // Twice the density: twice the reach.
  view.markScale = 2;
  EXPECT_EQ(GripAt(grips, view, {gap.x + 7, gap.y}), GripKind::Gap);
}

TEST(GripSteps, StepsSuitThePixelAndValuesAreWrittenAsTyped) {
  EXPECT_EQ(LengthStep(0.33).Value(), 0.5);
  EXPECT_EQ(LengthStep(0.1).Value(), 0.1);
  EXPECT_EQ(LengthStep(0.011).Value(), 0.02);
  EXPECT_EQ(LengthStep(1e-9).Value(), 0.001);
  EXPECT_EQ(LengthStep(37).Value(), 50);
  EXPECT_EQ(AngleStep(0.48).Value(), 0.5);
  EXPECT_EQ(AngleStep(0.02).Value(), 0.05);
  EXPECT_EQ(AngleStep(3).Value(), 5);
  EXPECT_EQ(AngleStep(40).Value(), 5);

  struct Case {
    double value;
    GripStep step;
    const char16_t* text;
  };
  const Case cases[] = {
      {2.4999, {5, -1}, u"2.5"}, {3.1, {5, -1}, u"3"},        {0.3, {1, -1}, u"0.3"},
      {-0.04, {1, -1}, u"0"},    {-1.26, {5, -2}, u"-1.25"},  {12.345, {1, -3}, u"12.345"},
      {137, {5, 1}, u"150"},     {0.0049, {1, -3}, u"0.005"},
  };
  for (const Case& c : cases) EXPECT_EQ(StepText(c.value, c.step), c.text) << c.value;
  EXPECT_EQ(ToReal(StepText(0.3, {1, -1})), OnStep(0.3, {1, -1}));
}

TEST(GripSteps, TheDirectionSnapsToTheDirectionPointTheAxesAndWithShiftToFifteenDegrees) {
  const GripStep half{5, -1};
  struct Case {
    double pointer;
    bool shift;
    double deg;
    bool original;
  };
  const Case cases[] = {
      {40.3, false, 41.2, true},   // within reach of the direction point's own 41.2
      {88.5, false, 90, false},    // the axis
      {358.9, false, 0, false},    // the axis across 0
      {63.3, false, 63.5, false},  // free: on the step
      {63.3, true, 60, false},     // Shift: fifteen degrees
      {359.9, true, 0, false},
  };
  for (const Case& c : cases) {
    const SnappedDirection s = SnapDirection(c.pointer, 41.2, 2.0, half, c.shift);
    EXPECT_DOUBLE_EQ(s.deg, c.deg) << c.pointer;
    EXPECT_EQ(s.original, c.original) << c.pointer;
  }
}

TEST(GripSteps, ArrowKeysTurnToTheNextStep) {
  EXPECT_DOUBLE_EQ(TurnedToNextStep(40.01, 1, 1), 41);
  EXPECT_DOUBLE_EQ(TurnedToNextStep(41, 1, 1), 42);
  EXPECT_DOUBLE_EQ(TurnedToNextStep(41, -1, 1), 40);
  EXPECT_DOUBLE_EQ(TurnedToNextStep(40.01, -1, 1), 40);
  EXPECT_DOUBLE_EQ(TurnedToNextStep(359.5, 1, 1), 0);
  EXPECT_DOUBLE_EQ(TurnedToNextStep(0, -1, 15), 345);
  EXPECT_DOUBLE_EQ(TurnedToNextStep(41, 1, 15), 45);
}

TEST(DirectionPointOnRay, ItsDirectionFromTheCentreIsTheRaysAndExactOnTheAxes) {
  DimensionPoints points;
  points.at = {PlanePoint{5, -3}, PlanePoint{105, -3}, PlanePoint{5, 147}, PlanePoint{0, 0}};
  for (double deg : {0.5, 33.3, 135.0, 200.25, 359.99}) {
    const PlanePoint q = DirectionPointOnRay(points, deg);
    EXPECT_NEAR(NormalDirection(AngleDeg(q.x - 5, q.y + 3)), deg, 1e-9) << deg;
    EXPECT_NEAR(std::hypot(q.x - 5, q.y + 3), 150, 1e-9);
  }
  const PlanePoint up = DirectionPointOnRay(points, 90);
  EXPECT_EQ(up.x, 5);
  EXPECT_EQ(up.y, 147);
  const PlanePoint left = DirectionPointOnRay(points, 180);
  EXPECT_EQ(left.x, -145);
  EXPECT_EQ(left.y, -3);
}

}  // namespace
