/*
 * Holds the geometry that the drawing sinks share. Curve parameters are normalised once in
 * MakeCurve, and points, extents and the arc tests all build on the resulting start, sweep, tilt
 * and non-negative radii. Extents feed the choice of view and the sinks' tests for what is off the
 * picture or smaller than a pixel. Markers are shaped in paper millimetres, then scaled, turned
 * and moved before they reach a sink as ordinary paths and curves. Points that are not finite are
 * kept out of bounds, and a marker with such a point is not drawn.
 */
#include "preview/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "exchange/PointMarkers.h"
#include "preview/Style.h"

namespace preview {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Sweep from sa to ea counter-clockwise, in (0, 360]; equal angles mean a whole turn.
double SweepDegrees(double sa, double ea) {
  // From 350 to 10 degrees the remainder is -340, which becomes a sweep of 20; from 0 to 360 it is
  // 0, which becomes 360.
  double sweep = std::fmod(ea - sa, 360.0);
  // Two finite angles can still differ by more than a double holds, and fmod of infinity is NaN.
  if (!std::isfinite(sweep)) return 360.0;
  if (sweep < 0.0) sweep += 360.0;
  // Rounding can leave equal angles a hair apart, so a sweep this small counts as a whole turn,
  // not as an invisible arc.
  if (sweep <= 1e-9) sweep += 360.0;
  return sweep;
}

bool IsFinite(Pt p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// Turns and scales about the local origin, then moves it to at. With angle 90 and scale 2, local
// (-7.5, 0) lands 15 units below at.
Pt Place(Pt local, Pt at, double angleDeg, double scale) {
  const double c = std::cos(angleDeg * kDegree), s = std::sin(angleDeg * kDegree);
  return {at.x + scale * (c * local.x - s * local.y), at.y + scale * (s * local.x + c * local.y)};
}

// A marker's outline, placed; nothing when a corner cannot be placed.
void DrawShape(const std::vector<Pt>& local, bool closed, bool filled, Pt at, double angleDeg,
               double scale, int rgb, SceneSink& sink) {
  Path path;
  path.closed = closed;
  path.filled = filled;
  path.rgb = rgb;
  for (Pt p : local) {
    path.points.push_back(Place(p, at, angleDeg, scale));
    // One bad corner drops the whole outline, since nothing is sent to the sink until the loop is
    // done.
    if (!IsFinite(path.points.back())) return;
  }
  sink.Draw(path);
}

// Equal start and end angles give MakeCurve a whole turn. No marker angle is needed, as a circle
// looks the same however it is turned.
void DrawRound(double radius, bool filled, Pt at, double scale, int rgb, SceneSink& sink) {
  Curve curve;
  if (!MakeCurve(at.x, at.y, radius * scale, 1, 0, 0, 0, curve)) return;
  curve.filled = filled;
  curve.rgb = rgb;
  sink.Draw(curve);
}

// True when the parameter angle tDeg lies on the curve's sweep.
bool OnSweep(const Curve& c, double tDeg) {
  // The offset is measured forward from the start, so arcs across 0 degrees work: with start 350
  // and sweep 20, angle 5 gives offset 15 and lies on the arc, while 345 gives 355 and does not.
  double offset = std::fmod(tDeg - c.startDeg, 360.0);
  if (offset < 0.0) offset += 360.0;
  return offset <= c.sweepDeg;
}

}  // namespace

// Adds the extent first, then passes the primitive on when there is a next sink, so one pass over
// a source can both measure and draw.
void BoundsSink::Draw(const Path& path) {
  bounds.Add(Extent(path));
  if (next_ != nullptr) next_->Draw(path);
}
void BoundsSink::Draw(const Curve& curve) {
  bounds.Add(Extent(curve));
  if (next_ != nullptr) next_->Draw(curve);
}
void BoundsSink::Draw(const Label& label) {
  bounds.Add(Extent(label));
  if (next_ != nullptr) next_->Draw(label);
}
// Dots and pins count as bare points, because their discs and circles are sized in pixels and have
// no extent in drawing units.
void BoundsSink::Draw(const Dot& dot) {
  bounds.Add(dot.at);
  if (next_ != nullptr) next_->Draw(dot);
}
void BoundsSink::Draw(const Pin& pin) {
  bounds.Add(pin.at);
  if (next_ != nullptr) next_->Draw(pin);
}

// Moves each of the three colour bytes towards 255 by the muted share: white stays white, and
// black becomes a grey of 255 times the share. Bits above the third byte are dropped.
int MutedRgb(int rgb) {
  int out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double c = static_cast<double>((rgb >> shift) & 0xFF);
    out |= static_cast<int>(std::lround(c + (255.0 - c) * style::kMutedShare)) << shift;
  }
  return out;
}

// The order decides what covers what: pins come last and so lie on top, and labels lie over paths,
// curves and dots.
void ReplayScene(const Scene& scene, SceneSink& sink) {
  for (const Path& path : scene.paths) sink.Draw(path);
  for (const Curve& curve : scene.curves) sink.Draw(curve);
  for (const Dot& dot : scene.dots) sink.Draw(dot);
  for (const Label& label : scene.labels) sink.Draw(label);
  for (const Pin& pin : scene.pins) sink.Draw(pin);
}

void Bounds::Add(Pt p) {
  // Comparisons with NaN or infinity would spoil the box for good, so such points are left out.
  if (!IsFinite(p)) return;
  minX = std::min(minX, p.x);
  minY = std::min(minY, p.y);
  maxX = std::max(maxX, p.x);
  maxY = std::max(maxY, p.y);
}

// Skipping an empty box lets callers add the extent of a path without points and change nothing.
void Bounds::Add(const Bounds& other) {
  if (other.Empty()) return;
  Add(Pt{other.minX, other.minY});
  Add(Pt{other.maxX, other.maxY});
}

Bounds Extent(const Path& path) {
  Bounds b;
  for (Pt p : path.points) b.Add(p);
  return b;
}

Bounds Extent(const Curve& c) {
  Bounds b;
  const double a = c.tiltDeg * kDegree;
  if (c.sweepDeg >= 360.0) {
    // A whole ellipse reaches out from its centre by the lengths of its axes seen along x and y.
    const double cosA = std::cos(a), sinA = std::sin(a);
    // With rx 4, ry 2 and a tilt of 90 degrees this gives 2 along x and 4 along y.
    const double x = std::hypot(c.rx * cosA, c.ry * sinA), y = std::hypot(c.rx * sinA, c.ry * cosA);
    b.Add(Pt{c.centre.x - x, c.centre.y - y});
    b.Add(Pt{c.centre.x + x, c.centre.y + y});
    return b;
  }
  // The arc's ends, and the parameter angles where x or y turns back, where they lie on it.
  const double xTurn = std::atan2(-c.ry * std::sin(a), c.rx * std::cos(a)) / kDegree;
  // Both angles come from setting the derivative of x or y in PointOnCurve to zero. The opposite
  // extreme lies 180 degrees further on.
  const double yTurn = std::atan2(c.ry * std::cos(a), c.rx * std::sin(a)) / kDegree;
  auto addArc = [&](double shrink) {
    b.Add(PointOnCurve(c, c.startDeg, shrink));
    b.Add(PointOnCurve(c, c.startDeg + c.sweepDeg, shrink));
    for (double t : {xTurn, xTurn + 180.0, yTurn, yTurn + 180.0}) {
      if (OnSweep(c, t)) b.Add(PointOnCurve(c, t, shrink));
    }
  };
  addArc(1.0);
  // A filled ring sector also has an inner edge; a filled sector without a hole runs to the
  // centre, which may lie outside the arc's own box.
  if (c.filled && c.inner > 0.0) addArc(c.inner);
  if (c.filled && c.inner <= 0.0 && c.sweepDeg < 360.0) b.Add(c.centre);
  return b;
}

Pt PointOnCurve(const Curve& c, double tDeg, double shrink) {
  const double t = tDeg * kDegree, a = c.tiltDeg * kDegree;
  const double lx = shrink * c.rx * std::cos(t), ly = shrink * c.ry * std::sin(t);
  return {c.centre.x + std::cos(a) * lx - std::sin(a) * ly,
          c.centre.y + std::sin(a) * lx + std::cos(a) * ly};
}

// The corner of the text's box diagonally opposite its starting point. Without a set length each
// UTF-16 unit counts as one height wide, so four of height 2.5 reach 10 along.
Pt LabelEnd(const Label& label) {
  const double a = label.angleDeg * kDegree;
  const double along = label.length > 0.0 ? label.length : label.height * label.text.size();
  return {label.at.x + along * std::cos(a) - label.height * std::sin(a),
          label.at.y + along * std::sin(a) + label.height * std::cos(a)};
}

Bounds Extent(const Label& label) {
  Bounds b;
  b.Add(label.at);
  b.Add(LabelEnd(label));
  return b;
}

Bounds SceneBounds(const Scene& scene) {
  Bounds b;
  for (const Path& path : scene.paths) b.Add(Extent(path));
  for (const Curve& curve : scene.curves) b.Add(Extent(curve));
  for (const Label& label : scene.labels) b.Add(Extent(label));
  for (const Dot& dot : scene.dots) b.Add(dot.at);
  for (const Pin& pin : scene.pins) b.Add(pin.at);
  return b;
}

// Both sides must be under a pixel, so a long thin line does not qualify. Callers rule out an
// empty extent first.
bool BelowPixel(const Bounds& extent, double pxPerUnit) {
  // Halves keep the span finite however far apart the corners lie.
  const double halfX = extent.maxX / 2 - extent.minX / 2;
  const double halfY = extent.maxY / 2 - extent.minY / 2;
  return std::max(halfX, halfY) * 2 * pxPerUnit < 1.0;
}

Pt Middle(const Bounds& extent) {
  return {extent.minX / 2 + extent.maxX / 2, extent.minY / 2 + extent.maxY / 2};
}

std::span<const double> DashPattern(int lineType) {
  constexpr int kTypesOfTheirOwn = 9;  // line types 1 to 9; the table's last row is every other
  static_assert(std::size(style::kLineTypeDashes) == kTypesOfTheirOwn + 1);
  // Types 1 to 9 use rows 0 to 8, and 0, negative or larger types use row 9. The span views the
  // table's data without copying it.
  const style::DashPatternPx& dashes =
      style::kLineTypeDashes[lineType >= 1 && lineType <= kTypesOfTheirOwn ? lineType - 1
                                                                           : kTypesOfTheirOwn];
  return {dashes.lengths, static_cast<size_t>(dashes.count)};
}

// On false the curve may be partly filled in and must not be used.
bool MakeCurve(double cx, double cy, double r, double he, double ka, double sa, double ea,
               Curve& curve) {
  for (double v : {cx, cy, r, he, ka, sa, ea}) {
    if (!std::isfinite(v)) return false;
  }
  curve.sweepDeg = SweepDegrees(sa, ea);
  curve.startDeg = std::fmod(sa, 360.0);
  curve.tiltDeg = std::fmod(ka, 360.0);
  curve.rx = std::fabs(r);
  curve.ry = std::fabs(r * he);
  // A negative radius turns every point half round; a negative flattening mirrors the arc across
  // its major axis, so that it runs the other way.
  if (r < 0.0) curve.startDeg += 180.0;
  // Mirroring sends angle t to -t, so the old end becomes the new start: radius 2, flattening -0.5
  // and angles 0 to 90 give start -90 with the sweep still 90.
  if ((r < 0.0) != (r * he < 0.0)) curve.startDeg = -(curve.startDeg + curve.sweepDeg);
  curve.centre = {cx, cy};
  // The ellipse's box must stay within the range of doubles to be drawn at all.
  const double reach = std::max(curve.rx, curve.ry);
  return std::isfinite(reach) && IsFinite({cx + reach, cy + reach}) &&
         IsFinite({cx - reach, cy - reach});
}

// The lines are views into note, whose characters must outlive them. An empty note has no lines,
// but a newline at the end adds an empty last one.
std::vector<std::u16string_view> NoteLines(std::u16string_view note) {
  std::vector<std::u16string_view> lines;
  if (note.empty()) return lines;
  for (size_t start = 0;;) {
    const size_t end = note.find(u'\n', start);
    // For the last line end is npos, and substr cuts the huge count to what is left.
    lines.push_back(note.substr(start, end - start));
    if (end == std::u16string_view::npos) return lines;
    start = end + 1;
  }
}

// The scale is drawing units per paper millimetre: at scale 10 the arrow is 75 units long.
void DrawMarker(Pt at, double angleDeg, double scale, int code, int rgb, SceneSink& sink) {
  // Shapes in paper millimetres, the marker's direction along +x, its point at the origin; their
  // reaches are the table's.
  const std::vector<Pt> arrow = {{0, 0}, {-7.5, 1.25}, {-7.5, -1.25}};
  const std::vector<Pt> square = {{-1.25, -1.25}, {1.25, -1.25}, {1.25, 1.25}, {-1.25, 1.25}};
  auto shape = [&](const std::vector<Pt>& local, bool closed, bool filled) {
    DrawShape(local, closed, filled, at, angleDeg, scale, rgb, sink);
  };
  auto round = [&](double radius, bool filled) { DrawRound(radius, filled, at, scale, rgb, sink); };
  const PointMarkerKind* marker = PointMarker(code);
  if (marker == nullptr) {
    // Any other code: a neutral cross.
    shape({{-1, -1}, {1, 1}}, false, false);
    return shape({{-1, 1}, {1, -1}}, false, false);
  }
  switch (marker->shape) {
    case MarkerShape::Arrow:
      return shape(arrow, true, false);
    case MarkerShape::Square:
      return shape(square, true, false);
    case MarkerShape::DoubleCircle:
      round(1.25, false);
      return round(0.6, false);
    case MarkerShape::Circle:
      return round(1.25, false);
    case MarkerShape::FilledSquare:
      return shape(square, true, true);
    case MarkerShape::FilledArrow:
      return shape(arrow, true, true);
    case MarkerShape::FilledCircle:
      return round(1.25, true);
    case MarkerShape::Tilde: {
      std::vector<Pt> tilde;
      // The wave runs along the square's diagonal, about 1.77 each way, so that its ends fall on
      // (-1.25, -1.25) and (1.25, 1.25), as the slash's do.
      const double half = 1.25 * std::numbers::sqrt2;  // from the point to a corner
      for (int i = 0; i <= 16; ++i) {
        const double u = -half + 2 * half * i / 16;  // along the diagonal
        // One full sine period over 17 points, zero at both ends and in the middle, so the curve
        // passes through the marked point.
        const double v = 0.36 * half * std::sin(u / half * std::numbers::pi);
        tilde.push_back({(u - v) / std::numbers::sqrt2, (u + v) / std::numbers::sqrt2});
      }
      return shape(tilde, false, false);
    }
    case MarkerShape::OpenArrow:
      // The tip is the middle point of an open path, which leaves the back of the arrow without a
      // line.
      return shape({{-7.5, 1.25}, {0, 0}, {-7.5, -1.25}}, false, false);
    case MarkerShape::Slash:
      return shape({{-1.25, -1.25}, {1.25, 1.25}}, false, false);
    case MarkerShape::WideArrow:
      return shape({{0, 0}, {-7.5, 2.5}, {-7.5, -2.5}}, true, false);
  }
}

}  // namespace preview
