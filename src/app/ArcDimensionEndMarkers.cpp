// Draws the two end markers of the dimension line.
#include "app/ArcDimensionEndMarkers.h"

#include <array>
#include <cmath>

#include "exchange/PointMarkers.h"
#include "util/MyFunc.h"

namespace {

constexpr int kLineArrow = 0;

double LineArrowReach(double alen, double aang) {
  return static_cast<double>(alen * std::cos(aang * kFullPi / 180.0L));
}

// Reach of one end's marker in drawing units. Point markers (list index = host code) grow with
// ms; an index outside the list has no entry of its own and reaches as far as a line arrow.
double MarkerReach(int kind, const ArcDimensionSettings& settings, double scale) {
  const PointMarkerKind* marker = PointMarker(kind);
  double reach = marker != nullptr ? marker->reach : LineArrowReach(settings.alen, settings.aang);
  if (kind > kLineArrow) reach *= settings.ms;
  return reach * scale;
}

// Direction of the marker at `at`, pointing away from `other`, turned by `turn` degrees.
double MarkerDirection(PlanePoint at, PlanePoint other, double turn) {
  double direction = AngleDeg(at.x - other.x, at.y - other.y) + turn;
  if (direction >= 360) direction -= 360;
  return direction;
}

// One marker: a line arrow's two lines open from its tip at `at` back along `direction` at
// +aang and -aang; a point marker is sent with its list index as the code.
EndMarkerPlan PlanEndMarker(PlanePoint at, double direction, int kind,
                            const ArcDimensionSettings& settings, double scale) {
  EndMarkerPlan marker{kind, at, direction, settings.ms, {}};
  if (kind == kLineArrow) {
    marker.arrowEnds = {PointAtAngle(at, settings.alen * scale, direction + 180 + settings.aang),
                        PointAtAngle(at, settings.alen * scale, direction + 180 - settings.aang)};
  }
  return marker;
}

void WriteEndMarker(TJGdata& jg, const EndMarkerPlan& marker) {
  if (marker.kind != kLineArrow) {
    jg.S_Attr(kDimensionEntityAttr);
    jg.S_Mark(marker.at.x, marker.at.y, marker.size, marker.direction, marker.kind);
    return;
  }
  for (const PlanePoint& end : marker.arrowEnds) {
    jg.S_Attr(kDimensionEntityAttr);
    jg.S_Line(marker.at.x, marker.at.y, end.x, end.y);
  }
}

}  // namespace

EndMarkersPlan PlanEndMarkers(PlanePoint d1, PlanePoint d2, const ArcDimensionSettings& settings,
                              double scale) {
  const double reaches =
      MarkerReach(settings.k1, settings, scale) + MarkerReach(settings.k2, settings, scale);
  // Markers that just fit (reaches equal to the length) stay inside.
  const double turn = reaches > Distance(d1.x, d1.y, d2.x, d2.y) ? 180.0 : 0.0;
  return EndMarkersPlan{
      PlanEndMarker(d1, MarkerDirection(d1, d2, turn), settings.k1, settings, scale),
      PlanEndMarker(d2, MarkerDirection(d2, d1, turn), settings.k2, settings, scale)};
}

void WriteEndMarkers(TJGdata& jg, const EndMarkersPlan& markers) {
  WriteEndMarker(jg, markers.start);
  jg.S_Attr(kDimensionEntityAttr);
  WriteEndMarker(jg, markers.end);
}

void DrawEndMarkers(TJGdata& jg, PlanePoint d1, PlanePoint d2, const ArcDimensionSettings& settings,
                    double scale) {
  WriteEndMarkers(jg, PlanEndMarkers(d1, d2, settings, scale));
}
