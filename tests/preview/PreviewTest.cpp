#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <set>
#include <sstream>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/PointMarkers.h"
#include "preview/Preview.h"
#include "support/ScratchFolder.h"
#include "support/TestData.h"
#include "util/MyFunc.h"

namespace {

using preview::Curve;
using preview::Path;
using preview::Pt;
using preview::Scene;

// The host's arc sampled every 2 degrees or less, independently of the curves: points on an
// elliptic arc about (cx, cy) with radius r, flattening he and tilt ka, from sa counter-clockwise
// to ea (degrees, unnormalised); equal angles give the whole ellipse.
std::vector<Pt> ArcPoints(double cx, double cy, double r, double he, double ka, double sa,
                          double ea) {
  constexpr double kDegree = std::numbers::pi / 180.0;
  double sweep = std::fmod(ea - sa, 360.0);
  if (sweep < 0.0) sweep += 360.0;
  if (sweep <= 1e-9) sweep += 360.0;
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 2.0)));
  const double c = std::cos(ka * kDegree), s = std::sin(ka * kDegree);
  std::vector<Pt> points;
  for (int i = 0; i <= steps; ++i) {
    const double t = (std::fmod(sa, 360.0) + sweep * i / steps) * kDegree;
    const double lx = r * std::cos(t), ly = r * he * std::sin(t);
    points.push_back({cx + c * lx - s * ly, cy + s * lx + c * ly});
  }
  return points;
}

void ReadFixture(TJGdata& jg) {
  jg.OpenTempFile(TestDataPath("preview/every_kind.txt").u16string());
}

// Reads each text as one host file (ANSI, plain ASCII here) into the same exchange object.
void ReadHostTexts(TJGdata& jg, std::initializer_list<const char*> texts) {
  ScratchFolder folder;
  int n = 0;
  for (const char* text : texts) {
    const std::filesystem::path file = folder.path() / ("host" + std::to_string(++n) + ".txt");
    std::ofstream(file, std::ios::binary) << text;
    jg.OpenTempFile(file.u16string());
  }
}

Scene Marker(int code, double angleDeg = 0, double scale = 1) {
  preview::SceneCollector collector;
  preview::DrawMarker({0, 0}, angleDeg, scale, code, 0, collector);
  return collector.scene;
}

TEST(PreviewScene, ArcsFollowTheirCircleFromStartToEndCounterClockwise) {
  // Unnormalised angles: 350 to 10 is a 20-degree arc through 0, not a 340-degree one.
  const std::vector<Pt> points = ArcPoints(5, 5, 10, 1, 0, 350, 10);
  ASSERT_GE(points.size(), 3u);
  for (Pt p : points) EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 10, 1e-9);
  EXPECT_NEAR(points.front().x, 5 + 10 * std::cos(350 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(points.back().y, 5 + 10 * std::sin(10 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(points[points.size() / 2].y, 5, 1e-9);  // the middle lies on the x axis
}

// A curve made from the host's arc values covers the same points as the arc itself, whatever the
// signs of radius and flattening, and its box is the box of those points.
TEST(PreviewScene, CurveCoversTheHostArcAndItsBox) {
  struct ArcCase {
    double r, he, ka, sa, ea;
  };
  const ArcCase cases[] = {
      {10, 1, 0, 350, 10},    {10, 0.5, 90, 0, 0},      {10, 0.5, 30, 200, 100}, {-10, 1, 0, 0, 90},
      {10, -0.5, 20, 10, 80}, {-10, -0.3, 45, 30, 300}, {4, 2, -60, -90, 45},
  };
  for (const ArcCase& a : cases) {
    SCOPED_TRACE(testing::Message()
                 << a.r << " " << a.he << " " << a.ka << " " << a.sa << " " << a.ea);
    Curve curve;
    ASSERT_TRUE(preview::MakeCurve(3, -2, a.r, a.he, a.ka, a.sa, a.ea, curve));
    EXPECT_GE(curve.rx, 0);
    EXPECT_GE(curve.ry, 0);
    const std::vector<Pt> host = ArcPoints(3, -2, a.r, a.he, a.ka, a.sa, a.ea);
    preview::Bounds hostBox;
    for (Pt p : host) hostBox.Add(p);
    // The curve's ends are the host arc's ends, as a set (a mirrored arc runs the other way).
    const Pt ends[] = {preview::PointOnCurve(curve, curve.startDeg),
                       preview::PointOnCurve(curve, curve.startDeg + curve.sweepDeg)};
    for (Pt end : ends) {
      const double toFront = std::hypot(end.x - host.front().x, end.y - host.front().y);
      const double toBack = std::hypot(end.x - host.back().x, end.y - host.back().y);
      EXPECT_LT(std::min(toFront, toBack), 1e-9);
    }
    const preview::Bounds box = preview::Extent(curve);
    EXPECT_NEAR(box.minX, hostBox.minX, 0.01);
    EXPECT_NEAR(box.maxX, hostBox.maxX, 0.01);
    EXPECT_NEAR(box.minY, hostBox.minY, 0.01);
    EXPECT_NEAR(box.maxY, hostBox.maxY, 0.01);
  }
}

TEST(PreviewScene, EveryMarkerOfTheTableHasAShapeOfItsOwn) {
  std::set<std::string> signatures;
  for (const PointMarkerKind& marker : kPointMarkers) {
    const Scene scene = Marker(marker.code);
    std::ostringstream s;
    for (const Path& path : scene.paths) {
      s << path.points.size() << (path.closed ? "c" : "o") << (path.filled ? "f" : "e");
      for (Pt p : path.points) s << ' ' << std::round(p.x * 100) << ',' << std::round(p.y * 100);
      s << ';';
    }
    for (const Curve& c : scene.curves) s << "r" << c.rx << (c.filled ? "f" : "e") << ';';
    signatures.insert(s.str());
  }
  EXPECT_EQ(signatures.size(), std::size(kPointMarkers));
}

// Each marker of the table, unturned at scale 1, keeps to the reach its row gives the dimension
// (how far it reaches along the line): the triangles reach behind their point, the squares and
// the circles round it, and the tilde and the slash run between the square's corners, the reach
// from the point. A new shape says here how its outline meets its reach.
TEST(PreviewScene, EveryMarkerOfTheTableKeepsToItsReach) {
  // The box of the outline, symmetric about the x axis.
  const auto expectBox = [](const Scene& scene, double minX, double maxX, double maxY) {
    const preview::Bounds box = preview::SceneBounds(scene);
    EXPECT_NEAR(box.minX, minX, 1e-9);
    EXPECT_NEAR(box.maxX, maxX, 1e-9);
    EXPECT_NEAR(box.maxY, maxY, 1e-9);
    EXPECT_NEAR(box.minY, -maxY, 1e-9);
  };
  for (const PointMarkerKind& marker : kPointMarkers) {
    SCOPED_TRACE(marker.code);
    const Scene scene = Marker(marker.code);
    const double reach = marker.reach;
    switch (marker.shape) {
      case MarkerShape::Arrow:
      case MarkerShape::FilledArrow:
      case MarkerShape::OpenArrow:
        expectBox(scene, -reach, 0, 1.25);
        break;
      case MarkerShape::WideArrow:
        expectBox(scene, -reach, 0, 2.5);
        break;
      case MarkerShape::Square:
      case MarkerShape::FilledSquare:
      case MarkerShape::Circle:
      case MarkerShape::DoubleCircle:
      case MarkerShape::FilledCircle:
        expectBox(scene, -reach, reach, reach);
        break;
      case MarkerShape::Tilde:
      case MarkerShape::Slash: {
        ASSERT_EQ(scene.paths.size(), 1u);
        const std::vector<Pt>& line = scene.paths[0].points;
        const double corner = reach / std::numbers::sqrt2;
        EXPECT_NEAR(line.front().x, -corner, 1e-9);
        EXPECT_NEAR(line.front().y, -corner, 1e-9);
        EXPECT_NEAR(line.back().x, corner, 1e-9);
        EXPECT_NEAR(line.back().y, corner, 1e-9);
        for (Pt p : line) EXPECT_LE(std::hypot(p.x, p.y), reach + 1e-9);
        break;
      }
    }
  }
}

TEST(PreviewScene, MarkerIsTurnedAndScaled) {
  // The triangle's far corners lie 7.5 paper mm behind the point; turned by 90 and at scale 2
  // they lie 15 units below it.
  preview::SceneCollector collector;
  preview::DrawMarker({10, 10}, 90, 2, 6, 0, collector);
  const std::vector<Path>& paths = collector.scene.paths;
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_TRUE(paths[0].filled);
  EXPECT_NEAR(paths[0].points[1].y, -5, 1e-9);
  EXPECT_NEAR(paths[0].points[2].y, -5, 1e-9);
  // The circles scale too.
  const Scene round = Marker(3, 0, 2);
  ASSERT_EQ(round.curves.size(), 2u);
  EXPECT_DOUBLE_EQ(round.curves[0].rx, 2.5);
  EXPECT_DOUBLE_EQ(round.curves[1].rx, 1.2);
}

TEST(PreviewScene, CollectsEveryKindWithItsColours) {
  TJGdata jg;
  ReadFixture(jg);
  ASSERT_GT(jg.EntN, 20);
  const Scene scene = preview::CollectScene(jg);
  EXPECT_EQ(scene.pins.size(), 4u);
  EXPECT_EQ(scene.dots.size(), 1u);
  ASSERT_EQ(scene.labels.size(), 2u);  // the text and the dimension's value
  const preview::Label& text = scene.labels[0];
  EXPECT_EQ(text.text, u"円弧 text");
  EXPECT_DOUBLE_EQ(text.height, 10);
  EXPECT_DOUBLE_EQ(text.length, TextWidth(u"円弧 text", 10, 1) - 1);
  // The red quadrilateral is filled in its RGB colour.
  bool redSquare = false;
  for (const Path& p : scene.paths) redSquare |= p.filled && p.rgb == 255 && p.points.size() == 4;
  EXPECT_TRUE(redSquare);
  // Circles, arcs and circular solids are curves, not runs of points.
  int filledCurves = 0, rings = 0;
  for (const Curve& c : scene.curves) {
    filledCurves += c.filled;
    rings += c.filled && c.inner > 0;
  }
  EXPECT_EQ(filledCurves, 5);  // four circular solids and the filled circle marker
  EXPECT_EQ(rings, 2);
  for (const Path& p : scene.paths) EXPECT_LE(p.points.size(), 17u);
}

// Colour 10 draws in the RGB value given last before the entity, across the files read into one
// drawing; other colour codes keep their own colour.
TEST(PreviewScene, ColourTenDrawsInTheRgbValueInForce) {
  TJGdata jg;
  ReadHostTexts(jg, {"lc10 255\r\n0 0 10 0\r\nlc3\r\nci 0 0 5\r\nlc10\r\nci 1 1 5 0 90 1 0\r\n"
                     "lc10 65280\r\npt 3 3\r\npn10\r\npt 4 4\r\nch 0 0 1 0 \"text\r\n",
                     "0 0 0 10\r\nlc10 16711680\r\nsl 0 0 5 0 5 5\r\nlc2\r\n0 0 5 5\r\n"});
  const Scene scene = preview::CollectScene(jg);
  ASSERT_EQ(scene.paths.size(), 4u);
  EXPECT_EQ(scene.paths[0].rgb, 255);                       // lc10 255
  EXPECT_EQ(scene.paths[1].rgb, 65280);                     // next file, still colour 10
  EXPECT_EQ(scene.paths[2].rgb, 16711680);                  // the solid's own value
  EXPECT_EQ(scene.paths[3].rgb, TJGdata::GetColorDisp(2));  // lc2
  ASSERT_EQ(scene.curves.size(), 2u);
  EXPECT_EQ(scene.curves[0].rgb, TJGdata::GetColorDisp(3));  // lc3
  EXPECT_EQ(scene.curves[1].rgb, 255);                       // "lc10" keeps the value
  ASSERT_EQ(scene.dots.size(), 2u);
  EXPECT_EQ(scene.dots[0].rgb, TJGdata::GetColorDisp(1));  // points take "pn", here unset
  EXPECT_EQ(scene.dots[1].rgb, 65280);                     // pn10
}

// What cannot be placed never reaches a scene: coordinates or sizes beyond the range of doubles.
TEST(PreviewScene, SkipsWhatCannotBePlaced) {
  TJGdata jg;
  ReadHostTexts(jg, {"hs 1e308 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nlg1\r\n"
                     "ci 1e308 0 1e308\r\nci 0 0 1e308\r\n"
                     "cn0 2 2 0 1\r\nlg0\r\nch 0 0 1 0 \"huge\r\nlg1\r\nch 0 0 1 0 \"kept\r\n"
                     "pt 1e308 1e308 1e308 0 1\r\n1e308 0 -1e308 0\r\n"});
  const Scene scene = preview::CollectScene(jg);
  ASSERT_EQ(scene.curves.size(), 1u);  // the circle whose box overflows is left out
  EXPECT_DOUBLE_EQ(scene.curves[0].rx, 1e308);
  ASSERT_EQ(scene.labels.size(), 1u);  // 2 paper mm at scale 1e308 overflows its box
  EXPECT_EQ(scene.labels[0].text, u"kept");
  ASSERT_EQ(scene.paths.size(), 1u);  // the marker's corners overflow; the long line stays
  EXPECT_EQ(scene.paths[0].points.size(), 2u);
}

}  // namespace
