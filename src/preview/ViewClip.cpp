#include "preview/ViewClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "preview/Style.h"

namespace preview {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// A curve is flattened into chords that stray from it by at most this many pixels.
constexpr double kFlatnessPx = 0.2;
// Chords per curve at most, however the view cuts it: a bound on time and memory for any zoom.
constexpr int kMostCurvePieces = 1 << 16;
// A piece is halved at most this often. Sixty halvings of a piece of at most 45 degrees leave
// under 1e-16 degrees, finer than doubles tell apart for any angle but those near 0, where the
// halves stop being distinct first (see CurveOffsets); near 0, where doubles grow ever finer, this
// depth ends the splitting of a curve so large that no piece's sagitta would reach the tolerance.
constexpr int kDeepestSplit = 60;
// The first split of a curve: pieces of at most this many degrees, so that every piece is convex.
constexpr double kLargestPieceDeg = 45.0;

struct OffsetBox {
  double minX, minY, maxX, maxY;
};

bool Meets(const OffsetBox& a, double minX, double minY, double maxX, double maxY) {
  return maxX >= a.minX && minX <= a.maxX && maxY >= a.minY && minY <= a.maxY;
}

// The part of the segment a-b inside the box, by narrowing the range of its parameter t (a at 0,
// b at 1) with each of the box's four sides in turn; false when none of it is inside. t0 and t1
// tell where along a-b the part begins and ends.
bool CutSegmentToBox(Pt& a, Pt& b, const OffsetBox& box, double& t0, double& t1) {
  t0 = 0.0;
  t1 = 1.0;
  // Both ends beyond one side: out, whatever rounding the cut below would do with far points.
  if ((a.x < box.minX && b.x < box.minX) || (a.x > box.maxX && b.x > box.maxX) ||
      (a.y < box.minY && b.y < box.minY) || (a.y > box.maxY && b.y > box.maxY)) {
    return false;
  }
  const double dx = b.x - a.x, dy = b.y - a.y;
  // Side by side (left, right, bottom, top): the point at t is inside it while
  // t * towards[i] <= room[i]; moving out of it (towards > 0) caps t1, moving in raises t0.
  const double towards[] = {-dx, dx, -dy, dy};
  const double room[] = {a.x - box.minX, box.maxX - a.x, a.y - box.minY, box.maxY - a.y};
  for (int i = 0; i < 4; ++i) {
    if (towards[i] == 0.0) {
      if (room[i] < 0.0) return false;  // parallel to the side, and outside it
      continue;
    }
    const double r = room[i] / towards[i];
    if (towards[i] < 0.0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    if (t0 > t1) return false;
  }
  const Pt from = a;
  if (t0 > 0.0) a = {from.x + t0 * dx, from.y + t0 * dy};
  if (t1 < 1.0) b = {from.x + t1 * dx, from.y + t1 * dy};
  // The cut ends lie on the box but for rounding: they are kept on it.
  for (Pt* p : {&a, &b}) {
    p->x = std::clamp(p->x, box.minX, box.maxX);
    p->y = std::clamp(p->y, box.minY, box.maxY);
  }
  return true;
}

// One side of the box, as a polygon is cut by it: the points on its inner side are kept.
struct BoxSide {
  bool alongX;      // the side is at x == bound (else at y == bound)
  bool keepsAbove;  // the inside lies at coordinates from bound up (else up to bound)
  double bound;

  bool Keeps(Pt p) const {
    const double v = alongX ? p.x : p.y;
    return keepsAbove ? v >= bound : v <= bound;
  }
  // Where the edge a-b, which crosses the side, meets it.
  Pt Crossing(Pt a, Pt b) const {
    const double t = alongX ? (bound - a.x) / (b.x - a.x) : (bound - a.y) / (b.y - a.y);
    Pt cut{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
    if (alongX) {
      cut.x = bound;
    } else {
      cut.y = bound;
    }
    return cut;
  }
};

// The part of a closed polygon on the inner side of one side: each vertex kept, and where an edge
// crosses the side, the crossing.
std::vector<Pt> KeepInside(const std::vector<Pt>& polygon, const BoxSide& side) {
  std::vector<Pt> out;
  out.reserve(polygon.size() + 4);
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Pt& a = polygon[i];
    const Pt& b = polygon[(i + 1) % polygon.size()];
    const bool keepsA = side.Keeps(a), keepsB = side.Keeps(b);
    if (keepsA) out.push_back(a);
    if (keepsA != keepsB) out.push_back(side.Crossing(a, b));
  }
  return out;
}

// The part of a closed polygon inside the box: the polygon cut by each of the box's four sides in
// turn (a polygon that is not convex may come out as one outline with edges along the box, which
// fills as the parts would).
std::vector<Pt> CutPolygonToBox(std::vector<Pt> polygon, const OffsetBox& box) {
  const BoxSide sides[] = {{true, true, box.minX},
                           {true, false, box.maxX},
                           {false, true, box.minY},
                           {false, false, box.maxY}};
  for (const BoxSide& side : sides) {
    if (polygon.empty()) break;
    polygon = KeepInside(polygon, side);
  }
  // Cuts between far points lie on the box but for rounding: they are kept on it.
  for (Pt& p : polygon) {
    p.x = std::clamp(p.x, box.minX, box.maxX);
    p.y = std::clamp(p.y, box.minY, box.maxY);
  }
  return polygon;
}

OffsetBox AsOffsetBox(const Bounds& b) {
  return {b.minX, b.minY, b.maxX, b.maxY};
}

}  // namespace

Pt PixelView::DrawingPoint(Pt pixel) const {
  return {ref.x + (pixel.x - origin.x) / pxPerUnit, ref.y - (pixel.y - origin.y) / pxPerUnit};
}

Bounds PixelView::Visible(double marginPx) const {
  Bounds b;
  b.Add(DrawingPoint({-marginPx, -marginPx}));
  b.Add(DrawingPoint({width + marginPx, height + marginPx}));
  return b;
}

PixelView FitPixelView(const Bounds& box, int width, int height, double marginPx) {
  PixelView view;
  view.width = std::max(width, 1);
  view.height = std::max(height, 1);
  view.origin = {view.width / 2.0, view.height / 2.0};
  if (box.Empty()) return view;
  view.ref = Middle(box);
  const double halfX = box.maxX / 2 - box.minX / 2, halfY = box.maxY / 2 - box.minY / 2;
  const double roomX = std::max(1.0, view.width - 2 * marginPx);
  const double roomY = std::max(1.0, view.height - 2 * marginPx);
  const double scale = std::min(roomX / 2 / halfX, roomY / 2 / halfY);
  // Points closer than 1e-300 units are shown as one point: eight times the scale must stay finite.
  if (scale > 0.0 && scale <= 1e300) view.pxPerUnit = scale;
  return view;
}

PixelView FitPictureView(Bounds b) {
  constexpr double kMarginPx = style::kPictureMarginPx;
  if (b.Empty()) b = Bounds{0.0, 0.0, 100.0, 100.0};
  double halfX = b.maxX / 2 - b.minX / 2, halfY = b.maxY / 2 - b.minY / 2;
  const double inner = style::kPictureBoxPx - 2 * kMarginPx;
  double pxPerUnit = inner / 2 / std::max(halfX, halfY);
  // Beyond 1e300 pixels per unit, eight times the scale (which PixelView takes) would overflow.
  if (!(pxPerUnit > 0.0 && pxPerUnit <= 1e300)) {
    // A single point, or points too close to tell apart: a unit square about their middle.
    const Pt middle = Middle(b);
    b = Bounds{middle.x - 0.5, middle.y - 0.5, middle.x + 0.5, middle.y + 0.5};
    halfX = halfY = 0.5;
    pxPerUnit = inner;
  }
  PixelView view;
  view.ref = {b.minX, b.maxY};
  view.origin = {kMarginPx, kMarginPx};
  view.pxPerUnit = pxPerUnit;
  // The longer side spans inner by the scale's definition, but the product may come out a last
  // bit above it (920.0000000000001), which rounding up would turn into one pixel more.
  view.width = static_cast<int>(std::ceil(std::min(inner, halfX * pxPerUnit * 2) + 2 * kMarginPx));
  view.height = static_cast<int>(std::ceil(std::min(inner, halfY * pxPerUnit * 2) + 2 * kMarginPx));
  return view;
}

ViewClipper::ViewClipper(const PixelView& view, double marginPx)
    : view_(view), marginPx_(marginPx), tolerance_(kFlatnessPx / (8 * view.pxPerUnit)) {
  const double s = 8 * view.pxPerUnit;
  box_.minX = (-marginPx - view.origin.x) / s;
  box_.maxX = (view.width + marginPx - view.origin.x) / s;
  box_.minY = (view.origin.y - view.height - marginPx) / s;
  box_.maxY = (view.origin.y + marginPx) / s;
}

bool ViewClipper::Touches(const Bounds& extent) const {
  if (extent.Empty()) return false;
  const Pt lo = view_.Offset({extent.minX, extent.minY});
  const Pt hi = view_.Offset({extent.maxX, extent.maxY});
  return Meets(AsOffsetBox(box_), lo.x, lo.y, hi.x, hi.y);
}

bool ViewClipper::Holds(const Bounds& extent) const {
  if (extent.Empty()) return false;
  const Pt lo = view_.Offset({extent.minX, extent.minY});
  const Pt hi = view_.Offset({extent.maxX, extent.maxY});
  return lo.x >= box_.minX && hi.x <= box_.maxX && lo.y >= box_.minY && hi.y <= box_.maxY;
}

void ViewClipper::OffsetRuns(std::span<const Pt> offsets, bool closed,
                             std::vector<PixelRun>& runs) const {
  if (offsets.empty()) return;
  const OffsetBox box = AsOffsetBox(box_);
  const double toPx = 8 * view_.pxPerUnit;
  const size_t segments = closed ? offsets.size() : offsets.size() - 1;
  double along = 0.0;  // pixels from the line's start to the segment's start
  bool open = false;   // the last run goes on
  for (size_t i = 0; i < segments; ++i) {
    const Pt from = offsets[i], to = offsets[(i + 1) % offsets.size()];
    Pt a = from, b = to;
    double t0 = 0.0, t1 = 1.0;
    const double lengthPx = std::hypot(to.x - from.x, to.y - from.y) * toPx;
    // A point that cannot be placed breaks the line there.
    if (!std::isfinite(lengthPx) || !CutSegmentToBox(a, b, box, t0, t1)) {
      open = false;
    } else {
      if (!open || t0 > 0.0) {
        PixelRun run;
        run.startPx = std::isfinite(along + t0 * lengthPx) ? along + t0 * lengthPx : 0.0;
        run.points.push_back(view_.PixelOfOffset(a));
        runs.push_back(std::move(run));
      }
      runs.back().points.push_back(view_.PixelOfOffset(b));
      open = t1 >= 1.0;
    }
    along = std::isfinite(along + lengthPx) ? along + lengthPx : 0.0;
  }
}

void ViewClipper::StrokeRuns(std::span<const Pt> points, bool closed,
                             std::vector<PixelRun>& runs) const {
  std::vector<Pt> offsets;
  offsets.reserve(points.size());
  for (Pt p : points) offsets.push_back(view_.Offset(p));
  if (offsets.size() == 1) offsets.push_back(offsets.front());
  OffsetRuns(offsets, closed, runs);
}

void ViewClipper::CurveOffsets(const Curve& c, double shrink, bool backwards,
                               std::vector<Pt>& out) const {
  const double tilt = c.tiltDeg * kDegree;
  const double ct = std::cos(tilt), st = std::sin(tilt);
  const Pt centre = view_.Offset(c.centre);
  const double ax = shrink * (c.rx / 8), ay = shrink * (c.ry / 8);
  const double reach = std::max(ax, ay);
  auto at = [&](double tDeg) {
    const double t = tDeg * kDegree;
    const double lx = ax * std::cos(t), ly = ay * std::sin(t);
    return Pt{centre.x + ct * lx - st * ly, centre.y + st * lx + ct * ly};
  };
  struct Piece {
    double ta, tb;
    Pt a, b;
    int depth;
  };
  const double from = backwards ? c.startDeg + c.sweepDeg : c.startDeg;
  const double sweep = backwards ? -c.sweepDeg : c.sweepDeg;
  const int first = std::max(1, static_cast<int>(std::ceil(c.sweepDeg / kLargestPieceDeg)));
  std::vector<Piece> stack;
  Pt previous = at(from);
  out.push_back(previous);
  std::vector<Piece> initial;
  for (int i = 1; i <= first; ++i) {
    const double t = from + sweep * i / first, t0 = from + sweep * (i - 1) / first;
    const Pt p = at(t);
    initial.push_back(Piece{t0, t, previous, p, 0});
    previous = p;
  }
  stack.assign(initial.rbegin(), initial.rend());
  const OffsetBox box = AsOffsetBox(box_);
  int budget = kMostCurvePieces;
  while (!stack.empty()) {
    const Piece p = stack.back();
    stack.pop_back();
    // The piece lies within its chord's box widened by its sagitta (for an ellipse, that of the
    // circle of its larger radius).
    const double quarter = std::sin(std::fabs(p.tb - p.ta) * kDegree / 4);
    const double sagitta = reach * 2 * quarter * quarter;
    const bool seen = Meets(box, std::min(p.a.x, p.b.x) - sagitta, std::min(p.a.y, p.b.y) - sagitta,
                            std::max(p.a.x, p.b.x) + sagitta, std::max(p.a.y, p.b.y) + sagitta);
    const double middle = p.ta / 2 + p.tb / 2;
    if (!seen || sagitta <= tolerance_ || p.depth >= kDeepestSplit || --budget <= 0 ||
        middle == p.ta || middle == p.tb) {
      out.push_back(p.b);
      continue;
    }
    const Pt m = at(middle);
    stack.push_back(Piece{middle, p.tb, m, p.b, p.depth + 1});
    stack.push_back(Piece{p.ta, middle, p.a, m, p.depth + 1});
  }
}

void ViewClipper::SectorOffsets(const Curve& c, std::vector<Pt>& out) const {
  const bool whole = c.sweepDeg >= 360.0;
  if (c.inner > 0.0) {
    CurveOffsets(c, 1.0, false, out);
    if (!whole) CurveOffsets(c, c.inner, true, out);
    return;
  }
  CurveOffsets(c, 1.0, false, out);
  if (!whole) out.push_back(view_.Offset(c.centre));
}

void ViewClipper::CurveRuns(const Curve& c, std::vector<PixelRun>& runs) const {
  std::vector<Pt> offsets;
  const bool whole = c.sweepDeg >= 360.0;
  if (!c.filled && whole) {
    // A whole ellipse runs as an SVG circle or ellipse does: from the end of its first axis
    // (parameter 0) clockwise on the screen, so that a dash pattern starts where theirs starts
    // and runs the same way round.
    Curve fromFirstAxis = c;
    fromFirstAxis.startDeg = 0.0;
    CurveOffsets(fromFirstAxis, 1.0, true, offsets);
    return OffsetRuns(offsets, false, runs);
  }
  if (!c.filled) {
    CurveOffsets(c, 1.0, false, offsets);
    return OffsetRuns(offsets, false, runs);
  }
  SectorOffsets(c, offsets);
  OffsetRuns(offsets, !whole, runs);
  if (whole && c.inner > 0.0) {
    offsets.clear();
    CurveOffsets(c, c.inner, true, offsets);
    OffsetRuns(offsets, false, runs);
  }
}

std::vector<Pt> ViewClipper::ClipOffsets(std::vector<Pt> polygon) const {
  return CutPolygonToBox(std::move(polygon), AsOffsetBox(box_));
}

void ViewClipper::FillContours(std::span<const Pt> polygon,
                               std::vector<std::vector<Pt>>& contours) const {
  std::vector<Pt> offsets;
  offsets.reserve(polygon.size());
  for (Pt p : polygon) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;  // an area that cannot be placed
    offsets.push_back(view_.Offset(p));
  }
  std::vector<Pt> clipped = ClipOffsets(std::move(offsets));
  if (clipped.size() < 3) return;
  for (Pt& p : clipped) p = view_.PixelOfOffset(p);
  contours.push_back(std::move(clipped));
}

void ViewClipper::CurveFillContours(const Curve& c, std::vector<std::vector<Pt>>& contours) const {
  auto add = [&](std::vector<Pt> offsets) {
    std::vector<Pt> clipped = ClipOffsets(std::move(offsets));
    if (clipped.size() < 3) return;
    for (Pt& p : clipped) p = view_.PixelOfOffset(p);
    contours.push_back(std::move(clipped));
  };
  std::vector<Pt> offsets;
  SectorOffsets(c, offsets);
  add(std::move(offsets));
  if (c.inner > 0.0 && c.sweepDeg >= 360.0) {
    std::vector<Pt> inner;
    CurveOffsets(c, c.inner, true, inner);
    add(std::move(inner));
  }
}

}  // namespace preview
