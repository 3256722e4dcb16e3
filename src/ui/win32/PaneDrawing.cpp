#include "ui/win32/PaneDrawing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "ui/win32/WideText.h"

namespace ui {

namespace gp = Gdiplus;

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// Room around the pane within which a primitive still counts as in view: a pin's circle and
// number, a dot's radius and a pen's half width reach this far past their points.
constexpr double kViewMarginPx = 24.0;
// GDI+ takes single-precision coordinates; beyond this distance from the pane lines are cut, so
// that a line running far outside still lands where it should.
constexpr double kSafePx = 1e6;
// An arc larger than this is drawn as a run of short lines: at that size it is all but straight.
constexpr double kLargestArcPx = 1e5;
constexpr float kPinRadiusPx = 6.0f;
constexpr float kPinTextPx = 14.0f;
constexpr float kNoteTextPx = 13.0f;
constexpr float kDotRadiusPx = 2.0f;
constexpr float kNoteBaselinePx = 12.0f;  // below the note's top, for its 13-pixel characters
constexpr int kPinRgb = 0x0000e0;         // red, as a drawing colour

gp::Color Colour(int rgb) {
  return gp::Color(255, static_cast<BYTE>(rgb & 0xFF), static_cast<BYTE>((rgb >> 8) & 0xFF),
                   static_cast<BYTE>((rgb >> 16) & 0xFF));
}

gp::PointF F(double x, double y) {
  return gp::PointF(static_cast<gp::REAL>(x), static_cast<gp::REAL>(y));
}

// The line type's dash pattern as GDI+ takes it: lengths in pen widths (the pen is 1 pixel).
std::vector<gp::REAL> DashLengths(int lineType) {
  std::vector<gp::REAL> lengths;
  const char* p = preview::DashPattern(lineType);
  const char* end = p + std::strlen(p);
  while (p < end) {
    double value = 0.0;
    const auto [next, ec] = std::from_chars(p, end, value);
    if (ec != std::errc()) break;
    lengths.push_back(static_cast<gp::REAL>(value));
    p = next;
    while (p < end && *p == ' ') ++p;
  }
  return lengths;
}

// The part of the segment a-b inside the box lo..hi on both axes; false when none of it is.
template <typename P>
bool ClipSegment(P& a, P& b, double lo, double hi) {
  double t0 = 0.0, t1 = 1.0;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.x - lo, hi - a.x, a.y - lo, hi - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double r = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  const P from = a;
  a = {from.x + t0 * dx, from.y + t0 * dy};
  b = {from.x + t1 * dx, from.y + t1 * dy};
  return true;
}

// The polygon cut to the box lo..hi on both axes (one edge of the box at a time).
template <typename P>
std::vector<P> ClipPolygon(std::vector<P> polygon, double lo, double hi) {
  for (int edge = 0; edge < 4; ++edge) {
    auto inside = [&](const P& p) {
      const double v = edge < 2 ? p.x : p.y;
      return edge % 2 == 0 ? v >= lo : v <= hi;
    };
    auto cross = [&](const P& a, const P& b) {
      const double bound = edge % 2 == 0 ? lo : hi;
      const double t = edge < 2 ? (bound - a.x) / (b.x - a.x) : (bound - a.y) / (b.y - a.y);
      return P{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    };
    std::vector<P> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const P& a = polygon[i];
      const P& b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    polygon = std::move(out);
    if (polygon.empty()) break;
  }
  return polygon;
}

// The point of an ellipse with radii rx, ry at parameter angle tDeg, as the angle it is seen
// under from the centre (GDI+ gives arcs by that angle).
double SeenAngle(double rx, double ry, double tDeg) {
  const double t = tDeg * kDegree;
  return std::atan2(ry * std::sin(t), rx * std::cos(t)) / kDegree;
}

}  // namespace

preview::Bounds PaneMapping::Visible(double marginPx) const {
  preview::Bounds box;
  const double halfX = (halfWidth + marginPx) / scale, halfY = (halfHeight + marginPx) / scale;
  box.Add(preview::Pt{centreX - halfX, centreY - halfY});
  box.Add(preview::Pt{centreX + halfX, centreY + halfY});
  return box;
}

PaneSink::PaneSink(gp::Graphics& g, const PanePixels& pixels, const PaneMapping& map,
                   const gp::FontFamily& family, PaneTextWriter& texts,
                   std::vector<PixelDot>* pixelDots)
    : g_(g),
      map_(map),
      pixels_(pixels),
      family_(family),
      texts_(texts),
      pixelDots_(pixelDots),
      visible_(map.Visible(kViewMarginPx * std::max<double>(map.pixel, map.mark))),
      pen_(gp::Color(255, 0, 0, 0), static_cast<gp::REAL>(map.pixel)) {
  pen_.SetLineJoin(gp::LineJoinRound);
}

bool PaneSink::InView(const preview::Bounds& extent) const {
  return !extent.Empty() && extent.maxX >= visible_.minX && extent.minX <= visible_.maxX &&
         extent.maxY >= visible_.minY && extent.minY <= visible_.maxY;
}

bool PaneSink::AsPixel(const preview::Bounds& extent, int rgb) {
  if (!preview::BelowPixel(extent, map_.scale / map_.pixel)) return false;
  const PxPt at = Map(preview::Middle(extent));
  const PixelDot dot{PanePixel(at.x), PanePixel(at.y), rgb};
  if (pixelDots_ != nullptr) {
    pixelDots_->push_back(dot);
  } else {
    gp::SolidBrush brush(Colour(rgb));
    const gp::REAL side = static_cast<gp::REAL>(map_.pixel);
    g_.FillRectangle(&brush, dot.x * side, dot.y * side, side, side);
  }
  return true;
}

gp::Pen& PaneSink::PenFor(int rgb, int lineType, bool filled) {
  const bool dashed = !filled && *preview::DashPattern(lineType) != '\0';
  if (rgb != penRgb_) {
    pen_.SetColor(Colour(rgb));
    penRgb_ = rgb;
  }
  if (dashed != penDashed_ || (dashed && lineType != penLineType_)) {
    if (dashed) {
      const std::vector<gp::REAL> dashes = DashLengths(lineType);
      pen_.SetDashPattern(dashes.data(), static_cast<INT>(dashes.size()));
    } else {
      pen_.SetDashStyle(gp::DashStyleSolid);
    }
    penDashed_ = dashed;
    penLineType_ = lineType;
  }
  return pen_;
}

void PaneSink::Polyline(const std::vector<PxPt>& points, bool closed, bool filled, int rgb,
                        int lineType) {
  if (points.empty()) return;
  const double lo = -kSafePx, hi = kSafePx;
  const bool safe = std::all_of(points.begin(), points.end(), [&](const PxPt& p) {
    return p.x >= lo && p.x <= hi && p.y >= lo && p.y <= hi;
  });
  gp::Pen& pen = PenFor(rgb, lineType, filled);
  auto draw = [&](const std::vector<PxPt>& run, bool close) {
    std::vector<gp::PointF> f;
    f.reserve(run.size());
    for (const PxPt& p : run) f.push_back(F(p.x, p.y));
    const INT count = static_cast<INT>(f.size());
    if (count < 2) return;
    if (filled && count >= 3) {
      gp::SolidBrush brush(Colour(rgb));
      g_.FillPolygon(&brush, f.data(), count);
    }
    if (close) {
      g_.DrawPolygon(&pen, f.data(), count);
    } else {
      g_.DrawLines(&pen, f.data(), count);
    }
  };
  if (safe) return draw(points, closed || filled);
  if (filled) return draw(ClipPolygon(points, lo, hi), true);
  // A line that runs far out: each piece cut to the safe box, joined runs drawn together.
  std::vector<PxPt> run;
  const size_t segments = closed ? points.size() : points.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    PxPt a = points[i], b = points[(i + 1) % points.size()];
    const bool whole = a.x >= lo && a.x <= hi && a.y >= lo && a.y <= hi;
    if (!ClipSegment(a, b, lo, hi)) {
      draw(run, false);
      run.clear();
      continue;
    }
    if (!whole || run.empty()) {
      draw(run, false);
      run.assign({a});
    }
    run.push_back(b);
  }
  draw(run, false);
}

void PaneSink::Draw(const preview::Path& path) {
  const preview::Bounds extent = preview::Extent(path);
  if (!InView(extent) || AsPixel(extent, path.rgb)) return;
  scratch_.clear();
  for (preview::Pt p : path.points) scratch_.push_back(Map(p));
  if (scratch_.size() == 1) scratch_.push_back(scratch_.front());
  Polyline(scratch_, path.closed, path.filled, path.rgb, path.lineType);
}

// A curve as short lines, each deviating from the curve by at most half a pixel (within a cap),
// closed as the shape asks: through the centre for a sector, back along the inner edge for a ring.
void PaneSink::CurveAsPolyline(const preview::Curve& c) {
  const double radiusPx = std::max(c.rx, c.ry) * map_.scale;
  const double step = std::sqrt(4.0 / std::max(radiusPx, 1.0));  // radians per piece
  const int pieces =
      std::clamp(static_cast<int>(std::ceil(c.sweepDeg * kDegree / step)), 16, 16384);
  std::vector<PxPt> points;
  points.reserve(static_cast<size_t>(pieces) * 2 + 3);
  for (int i = 0; i <= pieces; ++i) {
    points.push_back(Map(preview::PointOnCurve(c, c.startDeg + c.sweepDeg * i / pieces)));
  }
  const bool whole = c.sweepDeg >= 360.0;
  if (c.filled && c.inner > 0.0) {
    for (int i = pieces; i >= 0; --i) {
      points.push_back(
          Map(preview::PointOnCurve(c, c.startDeg + c.sweepDeg * i / pieces, c.inner)));
    }
  } else if (c.filled && !whole) {
    points.push_back(Map(c.centre));
  }
  Polyline(points, c.filled || whole, c.filled, c.rgb, c.lineType);
}

// A curve as a GDI+ ellipse, arc, pie or ring about its centre, turned by its tilt.
void PaneSink::CurveAsShape(const preview::Curve& c) {
  const PxPt centre = Map(c.centre);
  const gp::REAL rx = static_cast<gp::REAL>(c.rx * map_.scale);
  const gp::REAL ry = static_cast<gp::REAL>(c.ry * map_.scale);
  const gp::RectF outer(-rx, -ry, 2 * rx, 2 * ry);
  const gp::REAL k = static_cast<gp::REAL>(c.inner);
  const gp::RectF inner(-rx * k, -ry * k, 2 * rx * k, 2 * ry * k);
  const bool whole = c.sweepDeg >= 360.0;
  // Drawing angles run counter-clockwise with y up, which on the pane is clockwise: the arc from
  // the start to the end is drawn from the end, clockwise, as far as the start.
  const double seenStart = SeenAngle(c.rx, c.ry, c.startDeg);
  double seenSweep = SeenAngle(c.rx, c.ry, c.startDeg + c.sweepDeg) - seenStart;
  seenSweep = std::fmod(seenSweep + 720.0, 360.0);
  const gp::REAL from = static_cast<gp::REAL>(-(seenStart + seenSweep));
  const gp::REAL sweep = static_cast<gp::REAL>(seenSweep);

  const gp::GraphicsState state = g_.Save();
  g_.TranslateTransform(static_cast<gp::REAL>(centre.x), static_cast<gp::REAL>(centre.y));
  g_.RotateTransform(static_cast<gp::REAL>(-c.tiltDeg));
  gp::Pen& pen = PenFor(c.rgb, c.lineType, c.filled);
  if (!c.filled) {
    if (whole) {
      g_.DrawEllipse(&pen, outer);
    } else {
      g_.DrawArc(&pen, outer, from, sweep);
    }
  } else {
    gp::GraphicsPath shape(gp::FillModeAlternate);
    if (k > 0.0f && whole) {
      shape.AddEllipse(outer);
      shape.AddEllipse(inner);
    } else if (k > 0.0f) {
      shape.AddArc(outer, from, sweep);
      shape.AddArc(inner, from + sweep, -sweep);
      shape.CloseFigure();
    } else if (whole) {
      shape.AddEllipse(outer);
    } else {
      shape.AddPie(outer, from, sweep);
    }
    gp::SolidBrush brush(Colour(c.rgb));
    g_.FillPath(&brush, &shape);
    g_.DrawPath(&pen, &shape);
  }
  g_.Restore(state);
}

void PaneSink::Draw(const preview::Curve& c) {
  const preview::Bounds extent = preview::Extent(c);
  if (!InView(extent) || AsPixel(extent, c.rgb)) return;
  const double largest = std::max(c.rx, c.ry) * map_.scale;
  const double smallest = std::min(c.rx, c.ry) * map_.scale;
  // Very large arcs and flat ellipses (all but a line) are beyond what GDI+ draws exactly.
  if (largest > kLargestArcPx || smallest < 0.5) {
    CurveAsPolyline(c);
  } else {
    CurveAsShape(c);
  }
}

void PaneSink::Write(const std::u16string& text, double x, double y, double sizePx, double angleDeg,
                     double lengthPx, int rgb) {
  // What GDI+ has drawn so far must be in the pixels before a text is written over it.
  g_.Flush(gp::FlushIntentionSync);
  GdiFlush();
  if (!texts_.Write(pixels_, text, x, y, sizePx, angleDeg, lengthPx, rgb)) {
    DrawLargeText(text, x, y, sizePx, angleDeg, lengthPx, rgb);
  }
}

// A text of large characters drawn by GDI+: there is room for only a few in a view.
void PaneSink::DrawLargeText(const std::u16string& text, double x, double y, double sizePx,
                             double angleDeg, double lengthPx, int rgb) {
  gp::Font font(&family_, static_cast<gp::REAL>(sizePx), gp::FontStyleRegular, gp::UnitPixel);
  const gp::StringFormat* format = gp::StringFormat::GenericTypographic();
  const INT length = static_cast<INT>(text.size());
  gp::RectF box;
  g_.MeasureString(Wide(text), length, &font, gp::PointF(0, 0), format, &box);
  const double ascent = sizePx * family_.GetCellAscent(gp::FontStyleRegular) /
                        std::max<UINT16>(1, family_.GetEmHeight(gp::FontStyleRegular));
  const gp::GraphicsState state = g_.Save();
  g_.TranslateTransform(static_cast<gp::REAL>(x), static_cast<gp::REAL>(y));
  g_.RotateTransform(static_cast<gp::REAL>(-angleDeg));
  if (lengthPx > 0.0 && box.Width > 0.0f) {
    g_.ScaleTransform(static_cast<gp::REAL>(lengthPx / box.Width), 1.0f);
  }
  gp::SolidBrush brush(Colour(rgb));
  g_.DrawString(Wide(text), length, &font, F(0, -ascent), format, &brush);
  g_.Restore(state);
}

// A text along its direction, its baseline starting at its point, stretched to its length.
void PaneSink::Draw(const preview::Label& label) {
  const preview::Bounds extent = preview::Extent(label);
  if (!InView(extent) || AsPixel(extent, label.rgb)) return;
  const double size = label.height * map_.scale;
  if (!(size > 0.0) || size > kLargestArcPx || label.text.empty()) return;
  const PxPt at = Map(label.at);
  Write(label.text, at.x, at.y, size, label.angleDeg, label.length * map_.scale, label.rgb);
}

void PaneSink::Draw(const preview::Dot& dot) {
  preview::Bounds extent;
  extent.Add(dot.at);
  if (!InView(extent)) return;
  const PxPt at = Map(dot.at);
  if (pixelDots_ != nullptr) {
    pixelDots_->push_back(PixelDot{PanePixel(at.x), PanePixel(at.y), dot.rgb, true});
    return;
  }
  gp::SolidBrush brush(Colour(dot.rgb));
  const gp::REAL radius = kDotRadiusPx * map_.pixel;
  g_.FillEllipse(&brush, static_cast<gp::REAL>(at.x) - radius, static_cast<gp::REAL>(at.y) - radius,
                 2 * radius, 2 * radius);
}

void PaneSink::Draw(const preview::Pin& pin) {
  preview::Bounds extent;
  extent.Add(pin.at);
  if (!InView(extent)) return;
  const PxPt at = Map(pin.at);
  const gp::REAL x = static_cast<gp::REAL>(at.x), y = static_cast<gp::REAL>(at.y);
  const gp::REAL px = static_cast<gp::REAL>(map_.mark), radius = kPinRadiusPx * px;
  gp::Pen pen(Colour(kPinRgb), 1.5f * px);
  g_.DrawEllipse(&pen, x - radius, y - radius, 2 * radius, 2 * radius);
  const std::string digits = std::to_string(pin.number);
  Write(std::u16string(digits.begin(), digits.end()), x + radius + 2 * px, y - radius - 4 * px,
        kPinTextPx * px, 0.0, 0.0, kPinRgb);
}

void PaneSink::Note(const std::u16string& text, int widthPx) {
  if (text.empty()) return;
  const gp::REAL px = static_cast<gp::REAL>(map_.mark);
  gp::SolidBrush back(gp::Color(230, 255, 255, 255));
  g_.FillRectangle(&back, 0.0f, 0.0f, static_cast<gp::REAL>(widthPx * map_.pixel),
                   (kNoteTextPx + 8) * px);
  Write(text, 4 * px, (4 + kNoteBaselinePx) * px, kNoteTextPx * px, 0.0, 0.0, kPinRgb);
}

}  // namespace ui
