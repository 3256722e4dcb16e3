// Plane geometry in degrees, with pi taken to fourteen decimals as the drawing's convention.
#include <cmath>

#include "util/MyFunc.h"

namespace {

// Radians per degree and the full turn, both from pi = 3.14159265358979; the degree factor is
// kept in extended precision.
constexpr long double kRadiansPerDegree = 3.14159265358979L / 180;
constexpr double kFullTurn = 6.28318530717958;

}  // namespace

void RotatePoint(double x, double y, double cx, double cy, double angle, double& rx, double& ry) {
  const long double radians = kRadiansPerDegree * angle;
  const long double c = std::cos(radians);
  const long double s = std::sin(radians);
  const long double dx = static_cast<long double>(x) - cx;
  const long double dy = static_cast<long double>(y) - cy;
  rx = static_cast<double>(cx + c * dx - s * dy);
  ry = static_cast<double>(cy + s * dx + c * dy);
}

// atan2 itself works with pi at full precision; only the wrap of negative angles uses the
// fourteen-decimal full turn, so the result may differ from the round values by a few units in
// the last place.
double AngleRad(double dx, double dy) {
  if (std::fabs(dx) < 1e-14 && std::fabs(dy) < 1e-14) return 0;
  double r = std::atan2(dy, dx);
  if (SameReal(r, 0)) return 0;
  if (r < 0) r += kFullTurn;
  return r;
}

double AngleDeg(double dx, double dy) {
  return static_cast<double>(AngleRad(dx, dy) / kRadiansPerDegree);
}

double Distance(double x1, double y1, double x2, double y2) {
  const long double dx = static_cast<long double>(x1) - x2;
  const long double dy = static_cast<long double>(y1) - y2;
  return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

bool SameReal(double a, double b) {
  return std::fabs(a - b) <= kGeometricTolerance;
}
