#include "preview/Scene.h"

#include <cmath>
#include <numbers>

namespace preview {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

// Sweep from sa to ea counter-clockwise, in (0, 360]; equal angles mean a whole turn.
double SweepDegrees(double sa, double ea) {
  double sweep = std::fmod(ea - sa, 360.0);
  if (!std::isfinite(sweep)) return 360.0;
  if (sweep <= 1e-9) sweep += 360.0;
  return sweep;
}

Pt Place(Pt local, Pt at, double angleDeg, double scale) {
  const double c = std::cos(angleDeg * kDegree), s = std::sin(angleDeg * kDegree);
  return {at.x + scale * (c * local.x - s * local.y), at.y + scale * (s * local.x + c * local.y)};
}

Path Shape(std::vector<Pt> local, bool closed, bool filled, Pt at, double angleDeg, double scale,
           int rgb) {
  Path path;
  path.closed = closed;
  path.filled = filled;
  path.rgb = rgb;
  for (Pt p : local) path.points.push_back(Place(p, at, angleDeg, scale));
  return path;
}

std::vector<Pt> CircleOutline(double radius) {
  std::vector<Pt> points;
  for (int i = 0; i < 36; ++i) {
    points.push_back({radius * std::cos(i * 10 * kDegree), radius * std::sin(i * 10 * kDegree)});
  }
  return points;
}

}  // namespace

std::vector<Pt> ArcPoints(double cx, double cy, double r, double he, double ka, double sa,
                          double ea) {
  const double sweep = SweepDegrees(sa, ea);
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 2.0)));
  const double c = std::cos(ka * kDegree), s = std::sin(ka * kDegree);
  std::vector<Pt> points;
  points.reserve(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    const double t = (std::fmod(sa, 360.0) + sweep * i / steps) * kDegree;
    const double lx = r * std::cos(t), ly = r * he * std::sin(t);
    points.push_back({cx + c * lx - s * ly, cy + s * lx + c * ly});
  }
  return points;
}

std::vector<Path> MarkerPaths(Pt at, double angleDeg, double scale, int code, int rgb) {
  // Shapes in paper millimetres, the marker's direction along +x, its point at the origin.
  const std::vector<Pt> arrow = {{0, 0}, {-7.5, 1.25}, {-7.5, -1.25}};
  const std::vector<Pt> wideArrow = {{0, 0}, {-7.5, 2.5}, {-7.5, -2.5}};
  const std::vector<Pt> square = {{-1.25, -1.25}, {1.25, -1.25}, {1.25, 1.25}, {-1.25, 1.25}};
  auto shape = [&](std::vector<Pt> local, bool closed, bool filled) {
    return Shape(std::move(local), closed, filled, at, angleDeg, scale, rgb);
  };
  switch (code) {
    case 1:
      return {shape(arrow, true, false)};
    case 2:
      return {shape(square, true, false)};
    case 3:
      return {shape(CircleOutline(1.25), true, false), shape(CircleOutline(0.6), true, false)};
    case 4:
      return {shape(CircleOutline(1.25), true, false)};
    case 5:
      return {shape(square, true, true)};
    case 6:
      return {shape(arrow, true, true)};
    case 7:
      return {shape(CircleOutline(1.25), true, true)};
    case 8: {
      std::vector<Pt> tilde;
      for (int i = 0; i <= 16; ++i) {
        const double u = -1.25 + 2.5 * i / 16;  // along the diagonal
        const double v = 0.45 * std::sin(u / 1.25 * std::numbers::pi);
        tilde.push_back({(u - v) / std::numbers::sqrt2, (u + v) / std::numbers::sqrt2});
      }
      return {shape(tilde, false, false)};
    }
    case 9:
      return {shape({{-7.5, 1.25}, {0, 0}, {-7.5, -1.25}}, false, false)};
    case 10:
      return {shape({{-1.25, -1.25}, {1.25, 1.25}}, false, false)};
    case 11:
      return {shape(wideArrow, true, false)};
    default:
      // Any other code: a neutral cross.
      return {shape({{-1, -1}, {1, 1}}, false, false), shape({{-1, 1}, {1, -1}}, false, false)};
  }
}

}  // namespace preview
