// The host's point markers, one row for each code from 1 on: the caption the dialog's lists show,
// how far the marker reaches along a line at size factor 1, and the shape a picture draws. Every
// list of markers (the dialog's entries, the dimension's reaches, the pictures' shapes, the codes
// the output keeps) is taken from this table, so that a new marker is one row here plus its
// shape's drawing, and a shape without a drawing does not compile. The tests, the guide's table,
// pictures and counts of markers follow the table too, and fail until they say what it says.
#pragma once

#include <cstddef>
#include <numbers>
#include <string_view>

// What a picture draws for a marker, in paper millimetres about the marker's point, its
// direction along +x.
enum class MarkerShape {
  Arrow,         // an outlined narrow triangle, its point at the marker's point
  Square,        // an outlined square about the point
  DoubleCircle,  // two circles about the point
  Circle,        // a circle about the point
  FilledSquare,  // a filled square
  FilledArrow,   // a filled narrow triangle
  FilledCircle,  // a filled circle
  Tilde,         // a wave across the square's diagonal
  OpenArrow,     // the two sides of the narrow triangle
  Slash,         // the square's diagonal
  WideArrow,     // an outlined wide triangle
};

struct PointMarkerKind {
  int code;                     // the host's marker code
  std::u16string_view caption;  // the entry in the dialog's lists
  double reach;                 // paper mm along the line at size factor 1
  MarkerShape shape;
};

// The triangles reach 7.5 behind their point; the square and the circles 1.25 round it; the
// tilde and the slash run between the square's corners, 1.25 x sqrt 2 from the point.
inline constexpr PointMarkerKind kPointMarkers[] = {
    {1, u"△", 7.5, MarkerShape::Arrow},
    {2, u"□", 1.25, MarkerShape::Square},
    {3, u"Ｏ", 1.25, MarkerShape::DoubleCircle},
    {4, u"○", 1.25, MarkerShape::Circle},
    {5, u"■", 1.25, MarkerShape::FilledSquare},
    {6, u"▲", 7.5, MarkerShape::FilledArrow},
    {7, u"●", 1.25, MarkerShape::FilledCircle},
    {8, u"～", 1.25 * std::numbers::sqrt2, MarkerShape::Tilde},
    {9, u"＞", 7.5, MarkerShape::OpenArrow},
    {10, u"／", 1.25 * std::numbers::sqrt2, MarkerShape::Slash},
    {11, u"△", 7.5, MarkerShape::WideArrow},
};

inline constexpr int kLastPointMarkerCode = static_cast<int>(std::size(kPointMarkers));

// The row of a code, or null for any other code.
constexpr const PointMarkerKind* PointMarker(int code) {
  return code >= 1 && code <= kLastPointMarkerCode ? &kPointMarkers[code - 1] : nullptr;
}

// The rows stand in the order of their codes, so that a code is its row's number.
static_assert([] {
  for (size_t i = 0; i < std::size(kPointMarkers); ++i) {
    if (kPointMarkers[i].code != static_cast<int>(i) + 1) return false;
  }
  return true;
}());
