#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <sstream>

#include "exchange/JwwGaibu.h"
#include "preview/Preview.h"
#include "util/MyFunc.h"

namespace {

using preview::Path;
using preview::Pt;
using preview::Scene;

void ReadFixture(TJGdata& jg) {
  std::string path = std::string(ARCDIM_TEST_DATA_DIR) + "/preview/every_kind.txt";
  jg.OpenTempFile(std::u16string(path.begin(), path.end()));
}

TEST(PreviewScene, ArcsFollowTheirCircleFromStartToEndCounterClockwise) {
  // Unnormalised angles: 350 to 10 is a 20-degree arc through 0, not a 340-degree one.
  const std::vector<Pt> points = preview::ArcPoints(5, 5, 10, 1, 0, 350, 10);
  ASSERT_GE(points.size(), 3u);
  for (Pt p : points) EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 10, 1e-9);
  EXPECT_NEAR(points.front().x, 5 + 10 * std::cos(350 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(points.back().y, 5 + 10 * std::sin(10 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(points[points.size() / 2].y, 5, 1e-9);  // the middle lies on the x axis
}

TEST(PreviewScene, EllipticArcIsFlattenedAndTilted) {
  // Flattening 0.5 and tilt 90: the major axis stands upright.
  const std::vector<Pt> points = preview::ArcPoints(0, 0, 10, 0.5, 90, 0, 0);
  double maxX = 0, maxY = 0;
  for (Pt p : points) {
    maxX = std::max(maxX, std::fabs(p.x));
    maxY = std::max(maxY, std::fabs(p.y));
  }
  EXPECT_NEAR(maxY, 10, 1e-9);
  EXPECT_NEAR(maxX, 5, 1e-9);
}

TEST(PreviewScene, MarkerCodesHaveDistinctShapes) {
  std::set<std::string> signatures;
  for (int code = 1; code <= 11; ++code) {
    std::ostringstream s;
    for (const Path& path : preview::MarkerPaths({0, 0}, 0, 1, code, 0)) {
      s << path.points.size() << (path.closed ? "c" : "o") << (path.filled ? "f" : "e");
      for (Pt p : path.points) s << ' ' << std::round(p.x * 100) << ',' << std::round(p.y * 100);
      s << ';';
    }
    signatures.insert(s.str());
  }
  EXPECT_EQ(signatures.size(), 11u);
}

TEST(PreviewScene, MarkerIsTurnedAndScaled) {
  // The triangle's far corners lie 7.5 paper mm behind the point; turned by 90 and at scale 2
  // they lie 15 units below it.
  const std::vector<Path> paths = preview::MarkerPaths({10, 10}, 90, 2, 6, 0);
  ASSERT_EQ(paths.size(), 1u);
  EXPECT_TRUE(paths[0].filled);
  EXPECT_NEAR(paths[0].points[1].y, -5, 1e-9);
  EXPECT_NEAR(paths[0].points[2].y, -5, 1e-9);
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
}

TEST(PreviewSvg, MapsDrawingToPixelsWithTheYAxisUp) {
  Scene scene;
  scene.paths.push_back(Path{{{0, 0}, {100, 50}}, false, false, 0, 1});
  const std::string svg = preview::RenderSvg(scene);
  // 920 pixels for 100 units: (100, 50) lands at (960, 40), (0, 0) at (40, 500).
  EXPECT_NE(svg.find("data-view=\"0 50 9.2 40\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("M40 500 L960 40"), std::string::npos) << svg;
  EXPECT_NE(svg.find("width=\"1000\" height=\"540\""), std::string::npos) << svg;
}

TEST(PreviewSvg, EscapesTextsAndSurvivesHugeCoordinates) {
  Scene scene;
  scene.labels.push_back(preview::Label{{0, 0}, 0, 2, 4, u"<a&\"b\">", 0});
  scene.paths.push_back(Path{{{-1e308, -1e308}, {1e308, 1e308}}, false, false, 0, 1});
  const std::string svg = preview::RenderSvg(scene);
  EXPECT_NE(svg.find("&lt;a&amp;&quot;b&quot;&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
}

}  // namespace
