// Plane geometry of the arc-leader dimension: the extension arcs, the ends of the dimension line
// and the placement of its value text. Angles are degrees, counter-clockwise from the positive x
// axis; lengths are drawing units (paper mm already multiplied by the layer group's scale).
#pragma once

#include <array>
#include <numbers>

struct PlanePoint {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const PlanePoint&, const PlanePoint&) = default;
};

// The four indicated points a dimension is built from, read once from the exchange object:
// centre (point 1), start (2), end (3) and direction point (4). A point the host did not send
// stands at (0, 0) and is not counted as sent.
struct DimensionPoints {
  static constexpr int kCount = 4;
  std::array<PlanePoint, kCount> at{};
  std::array<bool, kCount> sent{};

  const PlanePoint& centre() const { return at[0]; }
  const PlanePoint& start() const { return at[1]; }
  const PlanePoint& end() const { return at[2]; }
  const PlanePoint& direction() const { return at[3]; }
  int SentCount() const;
};

// pi at full extended precision, for the dimension's own conversions between degrees and
// radians (the MyFunc routines keep their own fourteen-decimal factor).
inline constexpr long double kFullPi = std::numbers::pi_v<long double>;

// An arc length on a circle of the given radius, as the angle it spans in degrees.
double ArcLengthToDegrees(double length, double radius);

// The point at the given distance from origin in the direction angleDeg.
PlanePoint PointAtAngle(PlanePoint origin, double distance, double angleDeg);

// A point on the ray from the centre of points in the direction deg, standing in for the direction
// point: at the distance of the farther measured point (1 when both lie on the centre), so that
// the direction of its difference from the centre is deg up to rounding; exact on the axes.
PlanePoint DirectionPointOnRay(const DimensionPoints& points, double deg);

// Start and end angle of an arc that runs counter-clockwise from sa to ea. The angles are left
// as computed: they may be negative or reach past 360.
struct ArcAngles {
  double sa = 0.0;
  double ea = 0.0;
};

// True when the ray at rayDeg lies more than 180 degrees ahead (counter-clockwise) of the measured
// point's direction: its extension arc then runs clockwise from the point to the ray.
bool ArcRunsClockwise(double measuredDeg, double rayDeg);

// The extension arc on the circle through a measured point whose direction from the centre is
// measuredDeg: it starts gapDeg away from the point and runs the shorter way round to the ray at
// rayDeg and overshootDeg past it. A ray more than 180 degrees ahead (counter-clockwise) makes
// the arc run clockwise from the point, so it is given from the ray's side; 180 itself does not.
ArcAngles ExtensionArcAngles(double measuredDeg, double rayDeg, double gapDeg, double overshootDeg);

// Where the value text stands: its base point (px, py) and its reading direction as a vector
// (ux, uy) of length 10.
struct TextPlacement {
  double px = 0.0;
  double py = 0.0;
  double ux = 0.0;
  double uy = 0.0;
};

// The reading angle of a text along the line from d1 to d2: the line's direction brought into
// 0 to 90.0000000001 or above 270.0000000001, so the text always reads from the left and a
// vertical line reads upwards.
double ReadingAngle(PlanePoint d1, PlanePoint d2);

// Centres a text of the given length (drawing units) on the middle of the line d1-d2 and puts it
// distance to the left of its reading direction (a negative distance puts it on the right).
TextPlacement PlaceValueText(PlanePoint d1, PlanePoint d2, double textLength, double distance);
