// The dimension's plane geometry. Its own conversions between degrees and radians run in extended
// precision with kFullPi and round to double only when the value is stored.
#include "app/ArcDimensionGeometry.h"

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

ArcAngles ExtensionArcAngles(double measuredDeg, double rayDeg, double gapDeg,
                             double overshootDeg) {
  double ahead = rayDeg - measuredDeg;
  if (ahead < 0) ahead += 360;
  if (ahead > 180) return ArcAngles{rayDeg - overshootDeg, measuredDeg - gapDeg};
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
