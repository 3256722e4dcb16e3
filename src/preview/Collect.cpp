// Turns the exchange object's stored entities into drawing primitives.
#include <algorithm>
#include <cmath>

#include "exchange/EntityKinds.h"
#include "preview/Preview.h"
#include "util/MyFunc.h"

namespace preview {

namespace {

// Drawing units per paper millimetre of an entity's layer group; texts and markers are sized in
// paper millimetres.
double PaperScale(const TJGdata& jg, const TJwwEntAttr& att) {
  const double scale = (att.LGrp >= 0 && att.LGrp < 16) ? jg.LGrpScale[att.LGrp] : 1.0;
  return (std::isfinite(scale) && scale > 0.0) ? scale : 1.0;
}

// A solid's colour: the RGB solid colour when its colour code is 10, otherwise the code's.
int SolidColour(const TJwwEntAttr& att, int rgb) {
  return att.Col == 10 ? rgb : TJGdata::GetColorDisp(att.Col);
}

int LineColour(const TJwwEntAttr& att) {
  return TJGdata::GetColorDisp(att.Col);
}

Path Line(double x1, double y1, double x2, double y2, const TJwwEntAttr& att) {
  return Path{{{x1, y1}, {x2, y2}}, false, false, LineColour(att), att.Ltp};
}

Path Polygon(std::vector<Pt> points, int rgb) {
  return Path{std::move(points), true, true, rgb, 1};
}

Label Text(const TJGdata& jg, const TJwwEntText& t) {
  const double scale = PaperScale(jg, t.att);
  Label label;
  label.at = {t.x1, t.y1};
  label.angleDeg = std::atan2(t.y2, t.x2) * 180.0 / 3.14159265358979323846;
  label.height = t.mh * scale;
  // The spacing follows every character; the visible run ends before the last one.
  label.length = std::max(0.0, (TextWidth(t.st, t.mw, t.md) - t.md) * scale);
  label.text = t.st;
  label.rgb = TJGdata::GetColorDisp(t.att.Col);
  return label;
}

// A circular solid from sa to da, filled; a ring when inner > 0.
Path Sector(const TJwwEntAttr& att, int rgb, double cx, double cy, double r, double he, double ka,
            double sa, double da, double inner) {
  std::vector<Pt> outline = ArcPoints(cx, cy, r, he, ka, sa, da);
  if (inner > 0.0) {
    std::vector<Pt> hole = ArcPoints(cx, cy, inner, he, ka, sa, da);
    outline.insert(outline.end(), hole.rbegin(), hole.rend());
  } else {
    outline.push_back({cx, cy});
  }
  return Polygon(std::move(outline), SolidColour(att, rgb));
}

// The shape of each record type: the kinds that share a record (circular solids, ring solids)
// share their shape as well.
void AddShape(const TJGdata&, const TJwwEntLine& e, Scene& scene) {
  scene.paths.push_back(Line(e.x1, e.y1, e.x2, e.y2, e.att));
}

void AddShape(const TJGdata&, const TJwwEntCircle& e, Scene& scene) {
  scene.paths.push_back(
      Path{ArcPoints(e.cx, e.cy, e.cr, 1, 0, 0, 0), true, false, LineColour(e.att), e.att.Ltp});
}

void AddShape(const TJGdata&, const TJwwEntArc& e, Scene& scene) {
  scene.paths.push_back(Path{ArcPoints(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea), false, false,
                             LineColour(e.att), e.att.Ltp});
}

void AddShape(const TJGdata& jg, const TJwwEntText& e, Scene& scene) {
  scene.labels.push_back(Text(jg, e));
}

void AddShape(const TJGdata&, const TJwwEntPnt& e, Scene& scene) {
  scene.dots.push_back(Dot{{e.px, e.py}, LineColour(e.att)});
}

void AddShape(const TJGdata& jg, const TJwwEntMark& e, Scene& scene) {
  const double bai = std::fabs(e.bai) <= 1e-10 ? 1.0 : e.bai;
  for (Path& p :
       MarkerPaths({e.px, e.py}, e.ang, bai * PaperScale(jg, e.att), e.cod, LineColour(e.att))) {
    scene.paths.push_back(std::move(p));
  }
}

void AddShape(const TJGdata& jg, const TJwwEntDim& e, Scene& scene) {
  scene.paths.push_back(Line(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.lin.att));
  scene.labels.push_back(Text(jg, e.txt));
}

// A block insertion has no shape of its own here.
void AddShape(const TJGdata&, const TJwwEntBlk&, Scene&) {}

void AddShape(const TJGdata&, const TJwwEntSld2& e, Scene& scene) {
  scene.paths.push_back(
      Path{{{e.x1, e.y1}, {e.x2, e.y2}}, false, false, SolidColour(e.att, e.Color), 1});
}

void AddShape(const TJGdata&, const TJwwEntSld3& e, Scene& scene) {
  scene.paths.push_back(
      Polygon({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}}, SolidColour(e.att, e.Color)));
}

void AddShape(const TJGdata&, const TJwwEntSld4& e, Scene& scene) {
  scene.paths.push_back(Polygon({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}},
                                SolidColour(e.att, e.Color)));
}

void AddShape(const TJGdata&, const TJwwEntSldC& e, Scene& scene) {
  scene.paths.push_back(Sector(e.att, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, 0));
}

void AddShape(const TJGdata&, const TJwwEntSldD& e, Scene& scene) {
  scene.paths.push_back(Sector(e.att, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri));
}

}  // namespace

Scene CollectScene(const TJGdata& jg) {
  Scene scene;
  const int32_t count = std::min<int32_t>(jg.EntN, static_cast<int32_t>(jg.EntNo.size()));
  for (int32_t i = 0; i < count; ++i) {
    VisitEntity(jg, jg.EntNo[static_cast<size_t>(i)],
                [&](const auto&, const auto& record) { AddShape(jg, record, scene); });
  }
  for (size_t n = 1; n < jg.IPoints.size(); ++n) {
    const TJwwIndPoint& p = jg.IPoints[n];
    if (p.flg) scene.pins.push_back(Pin{{p.x, p.y}, static_cast<int>(n)});
  }
  return scene;
}

}  // namespace preview
