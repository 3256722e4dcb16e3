// The drawing as plain primitives in drawing units: what the preview draws, independent of SVG.
//
// Whatever draws a scene (the SVG writer, the dialog's pane) follows the same two rules, kept
// here: a primitive that cannot be placed (a coordinate or size that is not finite) never enters
// a scene, and a primitive smaller than a pixel is drawn as a one-pixel dot (BelowPixel).
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace preview {

struct Pt {
  double x = 0.0;
  double y = 0.0;
  bool operator==(const Pt&) const = default;
};

// A run of points: an open line, a closed outline, or a filled area.
struct Path {
  std::vector<Pt> points;
  bool closed = false;
  bool filled = false;
  int rgb = 0;       // red + 256 * green + 65536 * blue
  int lineType = 1;  // host line-type code; 1 is solid
};

// An elliptic arc, or a whole ellipse: the points centre + (rx cos t, ry sin t) turned by tiltDeg,
// for t from startDeg counter-clockwise through sweepDeg (0 < sweepDeg <= 360; 360 is the whole
// ellipse). rx and ry are not negative. Filled, it is a sector (closed through the centre) or,
// with inner > 0, a ring between it and the same arc shrunk by the factor inner (0 < inner < 1).
struct Curve {
  Pt centre;
  double rx = 0.0;
  double ry = 0.0;
  double tiltDeg = 0.0;
  double startDeg = 0.0;
  double sweepDeg = 360.0;
  bool filled = false;
  double inner = 0.0;
  int rgb = 0;
  int lineType = 1;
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
  std::vector<Curve> curves;
  std::vector<Label> labels;
  std::vector<Dot> dots;
  std::vector<Pin> pins;
};

// Receives a scene's primitives one by one, in drawing order.
class SceneSink {
 public:
  virtual ~SceneSink() = default;
  virtual void Draw(const Path& path) = 0;
  virtual void Draw(const Curve& curve) = 0;
  virtual void Draw(const Label& label) = 0;
  virtual void Draw(const Dot& dot) = 0;
  virtual void Draw(const Pin& pin) = 0;
};

// A picture being drawn (the SVG writer's, the raster renderer's): a scene's primitives, and what
// only a picture has.
class PictureSink : public SceneSink {
 public:
  // While on, every primitive is drawn in its muted colour (MutedRgb), as the pane's pictures draw
  // the host's entities under the dimension.
  virtual void SetMuted(bool muted) = 0;
  // The note (why OK would refuse): its lines along the picture's top edge, over what is drawn.
  virtual void Note(std::u16string_view text) = 0;
};

// Entities drawn one at a time by their number, in any selection: what a view draws in part.
class EntitySource {
 public:
  virtual ~EntitySource() = default;
  virtual size_t Count() const = 0;
  // Hands the primitives of entity i (below Count()) to the sink. Called on one thread at a time.
  virtual void Draw(size_t i, SceneSink& sink) = 0;
};

// Keeps what it receives as a Scene.
class SceneCollector : public SceneSink {
 public:
  void Draw(const Path& path) override { scene.paths.push_back(path); }
  void Draw(const Curve& curve) override { scene.curves.push_back(curve); }
  void Draw(const Label& label) override { scene.labels.push_back(label); }
  void Draw(const Dot& dot) override { scene.dots.push_back(dot); }
  void Draw(const Pin& pin) override { scene.pins.push_back(pin); }
  Scene scene;
};

// The colour lighter, as the host's entities are drawn under the dimension: each of red, green
// and blue moved the same share of the way to white.
int MutedRgb(int rgb);

// Hands a kept scene to a sink: paths, curves, dots, labels, then pins.
void ReplayScene(const Scene& scene, SceneSink& sink);

// The box that holds a set of points; non-finite points are left out.
struct Bounds {
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  void Add(Pt p);
  void Add(const Bounds& other);
  bool Empty() const { return !(minX <= maxX); }
};

// The box each primitive covers, in drawing units. A curve's box is that of its arc alone (and
// its centre when it is a filled sector); a label's holds its start and its far corner.
Bounds Extent(const Path& path);
Bounds Extent(const Curve& curve);
Bounds Extent(const Label& label);

// The point of a curve at parameter angle tDeg, with both radii times `shrink` (an inner edge).
Pt PointOnCurve(const Curve& curve, double tDeg, double shrink = 1.0);

// The corner of a label's box across from its start: the far end of its run, a height up.
Pt LabelEnd(const Label& label);

// Takes the box of every primitive it receives (as Extent gives it; a dot's and a pin's point),
// and hands each on to the next sink when there is one.
class BoundsSink : public SceneSink {
 public:
  explicit BoundsSink(SceneSink* next = nullptr) : next_(next) {}
  void Draw(const Path& path) override;
  void Draw(const Curve& curve) override;
  void Draw(const Label& label) override;
  void Draw(const Dot& dot) override;
  void Draw(const Pin& pin) override;
  Bounds bounds;

 private:
  SceneSink* next_;
};

// Everything the scene draws: path points, curves, label boxes, dots and pins.
Bounds SceneBounds(const Scene& scene);

// True when a primitive of this extent, drawn at pxPerUnit pixels per drawing unit, would be
// smaller than a pixel both across and up: it is then drawn as one pixel's dot at its centre.
bool BelowPixel(const Bounds& extent, double pxPerUnit);
Pt Middle(const Bounds& extent);

// The dash pattern of a host line-type code, in pixels, "on off on off ..." (Style.h's table);
// empty for a solid line.
std::span<const double> DashPattern(int lineType);

// The note's lines, split at its line breaks: every picture draws them one under the other.
std::vector<std::u16string_view> NoteLines(std::u16string_view note);

// The same arc as a curve: radii made positive (a negative one mirrors the arc, which is then
// given the other way round) and the sweep in (0, 360]. False when it cannot be placed: a value
// that is not finite, or a radius whose ellipse reaches beyond the range of doubles.
bool MakeCurve(double cx, double cy, double r, double he, double ka, double sa, double ea,
               Curve& curve);

// Draws the host point marker of code `code` at `at`, turned by angleDeg and scaled by `scale`
// drawing units per paper millimetre.
void DrawMarker(Pt at, double angleDeg, double scale, int code, int rgb, SceneSink& sink);

}  // namespace preview
