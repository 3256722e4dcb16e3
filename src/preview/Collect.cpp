// Turns the exchange object's stored entities into drawing primitives.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <type_traits>

#include "exchange/EntityKinds.h"
#include "exchange/EntityRules.h"
#include "preview/Preview.h"
#include "util/MyFunc.h"

namespace preview {

namespace {

bool IsFinite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Drawing units per paper millimetre of an entity's layer group; texts and markers are sized in
// paper millimetres.
double PaperScale(const TJGdata& jg, const TJwwEntAttr& att) {
  const double scale = (att.LGrp >= 0 && att.LGrp < 16) ? jg.LGrpScale[att.LGrp] : 1.0;
  return (std::isfinite(scale) && scale > 0.0) ? scale : 1.0;
}

// Walks the store in arrival order and hands each entity's primitives to the sink.
class EntityVisitor {
 public:
  EntityVisitor(const TJGdata& jg, SceneSink& sink) : jg_(jg), sink_(sink) {}

  void Visit(int32_t order) {
    order_ = order;
    VisitEntity(
        jg_, jg_.EntNo[static_cast<size_t>(order)],
        [this](const auto& kind, const auto& e) { Shape<std::decay_t<decltype(kind)>::yn>(e); });
  }

 private:
  // The colour a line, curve, text or point is drawn in: colour 10 is the RGB value given to it
  // last before the entity, as the host draws it.
  int DisplayColour(const TJwwEntAttr& att) const {
    return att.Col == 10 ? jg_.RgbOfColour10(order_) : TJGdata::GetColorDisp(att.Col);
  }

  // A solid's colour: its own RGB value when its colour code is 10, otherwise the code's.
  static int SolidColour(const TJwwEntAttr& att, int rgb) {
    return att.Col == 10 ? rgb : TJGdata::GetColorDisp(att.Col);
  }

  // Draws the scratch path when every point can be placed; the path's storage is reused.
  void DrawPath(std::initializer_list<Pt> points, bool closed, bool filled, int rgb, int lineType) {
    path_.points.assign(points);
    if (!std::all_of(points.begin(), points.end(), IsFinite)) return;
    path_.closed = closed;
    path_.filled = filled;
    path_.rgb = rgb;
    path_.lineType = lineType;
    sink_.Draw(path_);
  }

  // The shape of each kind, chosen by its number and not by its record, so that a kind added to
  // the table without a shape here fails to compile even when it shares another kind's record.
  template <TJwwKind K, typename Record>
  void Shape(const Record& e) {
    if constexpr (K == kKindLine) {
      VisitLine(e);
    } else if constexpr (K == kKindCircle) {
      VisitCircle(e);
    } else if constexpr (K == kKindArc) {
      VisitArc(e);
    } else if constexpr (K == kKindText) {
      VisitText(e);
    } else if constexpr (K == kKindPoint) {
      VisitPoint(e);
    } else if constexpr (K == kKindMark) {
      VisitMark(e);
    } else if constexpr (K == kKindDim) {
      VisitLine(e.lin);
      VisitText(e.txt);
    } else if constexpr (K == kKindBlock) {
      // a block insertion has no shape of its own here
    } else if constexpr (K == kKindSolid2) {
      VisitSolid2(e);
    } else if constexpr (K == kKindSolid3) {
      VisitSolid3(e);
    } else if constexpr (K == kKindSolid4) {
      VisitSolid4(e);
    } else if constexpr (K == kKindSolidC || K == kKindSolidE) {
      VisitSector(e);
    } else if constexpr (K == kKindSolidO || K == kKindSolidG) {
      VisitRing(e);
    } else {
      static_assert(K != K, "every entity kind needs a shape");
    }
  }

  void VisitLine(const TJwwEntLine& e) {
    DrawPath({{e.x1, e.y1}, {e.x2, e.y2}}, false, false, DisplayColour(e.att), e.att.Ltp);
  }

  void DrawCurve(double cx, double cy, double r, double he, double ka, double sa, double ea,
                 const TJwwEntAttr& att) {
    Curve curve;
    if (!MakeCurve(cx, cy, r, he, ka, sa, ea, curve)) return;
    curve.rgb = DisplayColour(att);
    curve.lineType = att.Ltp;
    sink_.Draw(curve);
  }

  void VisitCircle(const TJwwEntCircle& e) { DrawCurve(e.cx, e.cy, e.cr, 1, 0, 0, 0, e.att); }

  void VisitArc(const TJwwEntArc& e) { DrawCurve(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.ea, e.att); }

  void VisitText(const TJwwEntText& t) {
    const double scale = PaperScale(jg_, t.att);
    Label& label = label_;  // its text's storage is reused from one text to the next
    label.at = {t.x1, t.y1};
    label.angleDeg = std::atan2(t.y2, t.x2) * 180.0 / std::numbers::pi;
    label.height = t.mh * scale;
    // The spacing follows every character; the visible run ends before the last one.
    label.length = std::max(0.0, (TextWidth(t.st, t.mw, t.md) - t.md) * scale);
    label.rgb = DisplayColour(t.att);
    // A text whose box cannot be placed is left out.
    if (!std::isfinite(label.angleDeg) || !std::isfinite(label.height) ||
        !std::isfinite(label.length) || !IsFinite(label.at) || !IsFinite(LabelEnd(label))) {
      return;
    }
    label.text = t.st;
    sink_.Draw(label);
  }

  void VisitPoint(const TJwwEntPnt& e) {
    if (IsFinite({e.px, e.py})) sink_.Draw(Dot{{e.px, e.py}, DisplayColour(e.att)});
  }

  void VisitMark(const TJwwEntMark& e) {
    const double bai = entity_rules::MarkerScale(e.bai);
    DrawMarker({e.px, e.py}, e.ang, bai * PaperScale(jg_, e.att), e.cod, DisplayColour(e.att),
               sink_);
  }

  void VisitSolid2(const TJwwEntSld2& e) {
    DrawPath({{e.x1, e.y1}, {e.x2, e.y2}}, false, false, SolidColour(e.att, e.Color), 1);
  }

  void VisitSolid3(const TJwwEntSld3& e) {
    DrawPath({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}}, true, true, SolidColour(e.att, e.Color),
             1);
  }

  void VisitSolid4(const TJwwEntSld4& e) {
    DrawPath({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}}, true, true,
             SolidColour(e.att, e.Color), 1);
  }

  // A circular solid from sa to da: a sector, or a ring when inner > 0.
  void DrawSolidCurve(const TJwwEntAttr& att, int rgb, double cx, double cy, double r, double he,
                      double ka, double sa, double da, double inner) {
    Curve curve;
    if (!MakeCurve(cx, cy, r, he, ka, sa, da, curve)) return;
    curve.filled = true;
    if (inner > 0.0 && r != 0.0) curve.inner = std::clamp(inner / std::fabs(r), 0.0, 1.0);
    curve.rgb = SolidColour(att, rgb);
    sink_.Draw(curve);
  }

  void VisitSector(const TJwwEntSldC& e) {
    DrawSolidCurve(e.att, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, 0);
  }

  void VisitRing(const TJwwEntSldD& e) {
    DrawSolidCurve(e.att, e.Color, e.cx, e.cy, e.cr, e.he, e.ka, e.sa, e.da, e.ri);
  }

  const TJGdata& jg_;
  SceneSink& sink_;
  int32_t order_ = 0;
  Path path_;
  Label label_;
};

// Hands each primitive on to the sink of the moment: one visitor, and its reused storage, serve
// every entity a view draws.
class SinkRelay : public SceneSink {
 public:
  void Draw(const Path& path) override { to->Draw(path); }
  void Draw(const Curve& curve) override { to->Draw(curve); }
  void Draw(const Label& label) override { to->Draw(label); }
  void Draw(const Dot& dot) override { to->Draw(dot); }
  void Draw(const Pin& pin) override { to->Draw(pin); }
  SceneSink* to = nullptr;
};

class StoredEntitySource : public EntitySource {
 public:
  explicit StoredEntitySource(const TJGdata& jg)
      : count_(std::min<int32_t>(std::max(jg.EntN, 0), static_cast<int32_t>(jg.EntNo.size()))),
        visitor_(jg, relay_) {}
  size_t Count() const override { return static_cast<size_t>(count_); }
  void Draw(size_t i, SceneSink& sink) override {
    relay_.to = &sink;
    visitor_.Visit(static_cast<int32_t>(i));
  }

 private:
  int32_t count_;
  SinkRelay relay_;
  EntityVisitor visitor_;
};

}  // namespace

void VisitScene(const TJGdata& jg, SceneSink& sink) {
  EntityVisitor visitor(jg, sink);
  const int32_t count = std::min<int32_t>(jg.EntN, static_cast<int32_t>(jg.EntNo.size()));
  for (int32_t i = 0; i < count; ++i) visitor.Visit(i);
  for (size_t n = 1; n < jg.IPoints.size(); ++n) {
    const TJwwIndPoint& p = jg.IPoints[n];
    if (p.flg && IsFinite({p.x, p.y})) sink.Draw(Pin{{p.x, p.y}, static_cast<int>(n)});
  }
}

std::unique_ptr<EntitySource> StoredEntities(const TJGdata& jg) {
  return std::make_unique<StoredEntitySource>(jg);
}

Scene CollectScene(const TJGdata& jg) {
  SceneCollector collector;
  VisitScene(jg, collector);
  return std::move(collector.scene);
}

}  // namespace preview
