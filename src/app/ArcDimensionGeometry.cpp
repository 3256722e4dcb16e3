// The dimension's plane geometry. Its own conversions between degrees and radians run in extended
// precision with kFullPi and round to double only when the value is stored.
#include "app/ArcDimensionGeometry.h"

#include <algorithm>
#include <cmath>

#include "util/MyFunc.h"

namespace {

long double DegreesToRadians(double degrees) {
  return degrees * kFullPi / 180.0L;
}

// Error margin of AngleDeg around 90 and 270: a line that is vertical up to rounding still counts
// as pointing at 90 degrees.
constexpr double kUprightBound = 90.0000000001;

}  // namespace

double ArcLengthToDegrees(double length, double radius) {
  return static_cast<double>(static_cast<long double>(length) / radius * 180.0L / kFullPi);
}

PlanePoint PointAtAngle(PlanePoint origin, double distance, double angleDeg) {
  const long double radians = DegreesToRadians(angleDeg);
  return PlanePoint{static_cast<double>(origin.x + distance * std::cos(radians)),
                    static_cast<double>(origin.y + distance * std::sin(radians))};
}

bool ArcRunsClockwise(double measuredDeg, double rayDeg) {
  double ahead = rayDeg - measuredDeg;
  if (ahead < 0) ahead += 360;
  return ahead > 180;
}

PlanePoint DirectionPointOnRay(const DimensionPoints& points, double deg) {
  const PlanePoint c = points.centre();
  double reach = 0.0;
  for (const PlanePoint& p : {points.start(), points.end()}) {
    const double r = Distance(c.x, c.y, p.x, p.y);
    if (std::isfinite(r)) reach = std::max(reach, r);
  }
  if (!(reach > 0)) reach = 1.0;
  const double quarter = std::fmod(deg, 90.0);
  if (quarter != 0.0) return PointAtAngle(c, reach, deg);
  // On an axis: the cosine and sine of a quarter turn in radians are not exactly 0 and 1.
  static constexpr PlanePoint kAxes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  const long quarterTurns = std::lround(deg / 90.0);
  const PlanePoint& axis = kAxes[((quarterTurns % 4) + 4) % 4];
  return PlanePoint{c.x + reach * axis.x, c.y + reach * axis.y};
}

ArcAngles ExtensionArcAngles(double measuredDeg, double rayDeg, double gapDeg,
                             double overshootDeg) {
  if (ArcRunsClockwise(measuredDeg, rayDeg))
    return ArcAngles{rayDeg - overshootDeg, measuredDeg - gapDeg};
  return ArcAngles{measuredDeg + gapDeg, rayDeg + overshootDeg};
}

double ReadingAngle(PlanePoint d1, PlanePoint d2) {
  double theta = AngleDeg(d2.x - d1.x, d2.y - d1.y);
  if (theta >= 180) theta -= 180;
  if (theta > kUprightBound) theta += 180;
  return theta;
}

TextPlacement PlaceValueText(PlanePoint d1, PlanePoint d2, double textLength, double distance) {
  const double theta = ReadingAngle(d1, d2);
  double ox = 0.0;
  double oy = 0.0;
  RotatePoint(-textLength / 2, distance, 0.0, 0.0, theta, ox, oy);
  const long double radians = DegreesToRadians(theta);
  return TextPlacement{(d1.x + d2.x) / 2 + ox, (d1.y + d2.y) / 2 + oy,
                       static_cast<double>(10 * std::cos(radians)),
                       static_cast<double>(10 * std::sin(radians))};
}

int DimensionPoints::SentCount() const {
  int count = 0;
  for (bool s : sent) count += s;
  return count;
}
