// The drawing as plain primitives in drawing units: what the preview draws, independent of SVG.
#pragma once

#include <string>
#include <vector>

namespace preview {

struct Pt {
  double x = 0.0;
  double y = 0.0;
};

// A run of points: an open line, a closed outline, or a filled area.
struct Path {
  std::vector<Pt> points;
  bool closed = false;
  bool filled = false;
  int rgb = 0;       // red + 256 * green + 65536 * blue
  int lineType = 1;  // host line-type code; 1 is solid
};

// A text along a direction, its baseline starting at `at`.
struct Label {
  Pt at;
  double angleDeg = 0.0;  // direction, counter-clockwise from the x axis
  double height = 0.0;    // character height, drawing units
  double length = 0.0;    // length of the whole text, drawing units; 0 when unknown
  std::u16string text;
  int rgb = 0;
};

// A point entity: drawn as a dot of fixed screen size.
struct Dot {
  Pt at;
  int rgb = 0;
};

// An indicated point of the host's file: marked and numbered on top of everything.
struct Pin {
  Pt at;
  int number = 0;
};

struct Scene {
  std::vector<Path> paths;
  std::vector<Label> labels;
  std::vector<Dot> dots;
  std::vector<Pin> pins;
};

// Points on an elliptic arc about (cx, cy) with radius r, flattening he (minor / major axis) and
// tilt ka, from sa counter-clockwise to ea (degrees, unnormalised); equal angles give the whole
// ellipse.
std::vector<Pt> ArcPoints(double cx, double cy, double r, double he, double ka, double sa,
                          double ea);

// The outline of a host point marker of code `code` at `at`, turned by angleDeg and scaled by
// `scale` drawing units per paper millimetre.
std::vector<Path> MarkerPaths(Pt at, double angleDeg, double scale, int code, int rgb);

}  // namespace preview
