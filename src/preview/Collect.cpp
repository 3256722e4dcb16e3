// Turns the exchange object's stored entities into drawing primitives.
#include <algorithm>
#include <cmath>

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

void AddEntity(const TJGdata& jg, const TJwwEntNo& entry, Scene& scene) {
  const size_t no = static_cast<size_t>(entry.no);
  auto valid = [&](int32_t count) { return entry.no >= 0 && entry.no < count; };
  switch (entry.yn) {
    case kKindLine:
      if (valid(jg.EntLineN)) {
        const TJwwEntLine& e = jg.EntLine[no];
        scene.paths.push_back(Line(e.x1, e.y1, e.x2, e.y2, e.att));
      }
      break;
    case kKindCircle:
      if (valid(jg.EntCircN)) {
        const TJwwEntCircle& e = jg.EntCirc[no];
        scene.paths.push_back(Path{ArcPoints(e.cx, e.cy, e.cr, 1, 0, 0, 0), true, false,
                                   LineColour(e.att), e.att.Ltp});
      }
      break;
    case kKindArc:
      if (valid(jg.EntArcN)) {
        const TJwwEntArc& e = jg.EntArc[no];
        scene.paths.push_back(Path{ArcPoints(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea), false,
                                   false, LineColour(e.att), e.att.Ltp});
      }
      break;
    case kKindText:
      if (valid(jg.EntTextN)) scene.labels.push_back(Text(jg, jg.EntText[no]));
      break;
    case kKindPoint:
      if (valid(jg.EntPntN)) {
        const TJwwEntPnt& e = jg.EntPnt[no];
        scene.dots.push_back(Dot{{e.px, e.py}, LineColour(e.att)});
      }
      break;
    case kKindMark:
      if (valid(jg.EntMarkN)) {
        const TJwwEntMark& e = jg.EntMark[no];
        const double bai = std::fabs(e.bai) <= 1e-10 ? 1.0 : e.bai;
        for (Path& p : MarkerPaths({e.px, e.py}, e.ang, bai * PaperScale(jg, e.att), e.cod,
                                   LineColour(e.att))) {
          scene.paths.push_back(std::move(p));
        }
      }
      break;
    case kKindDim:
      if (valid(jg.EntDimN)) {
        const TJwwEntDim& e = jg.EntDim[no];
        scene.paths.push_back(Line(e.lin.x1, e.lin.y1, e.lin.x2, e.lin.y2, e.lin.att));
        scene.labels.push_back(Text(jg, e.txt));
      }
      break;
    case kKindSolid2:
      if (valid(jg.EntSld2N)) {
        const TJwwEntSld2& e = jg.EntSld2[no];
        scene.paths.push_back(
            Path{{{e.x1, e.y1}, {e.x2, e.y2}}, false, false, SolidColour(e.att, e.Color), 1});
      }
      break;
    case kKindSolid3:
      if (valid(jg.EntSld3N)) {
        const TJwwEntSld3& e = jg.EntSld3[no];
        scene.paths.push_back(
            Polygon({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}}, SolidColour(e.att, e.Color)));
      }
      break;
    case kKindSolid4:
      if (valid(jg.EntSld4N)) {
        const TJwwEntSld4& e = jg.EntSld4[no];
        scene.paths.push_back(Polygon({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}},
                                      SolidColour(e.att, e.Color)));
      }
      break;
    case kKindSolidC:
    case kKindSolidE: {
      const bool c = entry.yn == kKindSolidC;
      if (valid(c ? jg.EntSldCN : jg.EntSldEN)) {
        const TJwwEntSldC& e = c ? jg.EntSldC[no] : jg.EntSldE[no];
        scene.paths.push_back(Sector(e.att, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, 0));
      }
      break;
    }
    case kKindSolidO:
    case kKindSolidG: {
      const bool o = entry.yn == kKindSolidO;
      if (valid(o ? jg.EntSldON : jg.EntSldGN)) {
        const TJwwEntSldD& e = o ? jg.EntSldO[no] : jg.EntSldG[no];
        scene.paths.push_back(
            Sector(e.att, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri));
      }
      break;
    }
    default:
      break;  // block insertions and unknown kinds have no shape of their own here
  }
}

}  // namespace

Scene CollectScene(const TJGdata& jg) {
  Scene scene;
  const int32_t count = std::min<int32_t>(jg.EntN, static_cast<int32_t>(jg.EntNo.size()));
  for (int32_t i = 0; i < count; ++i) AddEntity(jg, jg.EntNo[static_cast<size_t>(i)], scene);
  for (size_t n = 1; n < jg.IPoints.size(); ++n) {
    const TJwwIndPoint& p = jg.IPoints[n];
    if (p.flg) scene.pins.push_back(Pin{{p.x, p.y}, static_cast<int>(n)});
  }
  return scene;
}

}  // namespace preview
