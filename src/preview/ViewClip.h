// Where a drawing lands on a picture, and the geometry cut to the picture before it is drawn.
//
// Everything is cut in drawing coordinates (as offsets from a reference point, in eighths of a unit
// so that any two finite coordinates give a finite difference): a line, circle or ellipse far
// larger than the picture yields only its visible part, so that what reaches a rasteriser or an SVG
// renderer stays within a few pixels of the picture, and costs what that part costs.
#pragma once

#include <span>
#include <vector>

#include "preview/Scene.h"

namespace preview {

// Drawing units to pixels, y axis down: the drawing point ref lands on the pixel origin, at
// pxPerUnit pixels per drawing unit; the picture is width by height pixels.
struct PixelView {
  Pt ref;
  Pt origin;
  double pxPerUnit = 1.0;
  int width = 0;
  int height = 0;

  // A drawing point as an offset from ref, in eighths of drawing units: the offsets of any two
  // finite points, and their difference, are finite.
  Pt Offset(Pt p) const { return {p.x / 8 - ref.x / 8, p.y / 8 - ref.y / 8}; }
  // Eight times the scale is finite (a fitted scale is at most 1e300), while eight times an
  // offset need not be (offsets reach 2.5e307): the offset is multiplied last.
  Pt PixelOfOffset(Pt q) const {
    return {origin.x + q.x * (8 * pxPerUnit), origin.y - q.y * (8 * pxPerUnit)};
  }
  Pt Pixel(Pt p) const { return PixelOfOffset(Offset(p)); }
  // The drawing's point under a pixel.
  Pt DrawingPoint(Pt pixel) const;
  // The picture in drawing units, widened by marginPx on each side.
  Bounds Visible(double marginPx) const;
};

// A view of width by height pixels that shows box whole, centred, with marginPx left free on
// each side. A box without extent (one point, or none) is shown at one pixel per unit about its
// middle (about the origin when empty); the scale is always finite and above 0.
PixelView FitPixelView(const Bounds& box, int width, int height, double marginPx);

// The view of a written picture (the SVG, and its raster twin): box fitted into a square of
// style::kPictureBoxPx with style::kPictureMarginPx left free on each side, the picture as large
// as the box needs (its longer side the whole square), box's top-left corner at the margin's
// corner. An empty box is shown as the square from (0, 0) to (100, 100); a box without extent as
// the unit square about its middle.
PixelView FitPictureView(Bounds box);

// A stroked line's part inside the view, in pixels, and how far along the whole line (pixels) it
// starts: a dash pattern continues from there.
struct PixelRun {
  std::vector<Pt> points;
  double startPx = 0.0;
};

// The characters of a text that may show in the picture: the code units [first, end) of its
// text, where their baseline starts and how long they run, in pixels, each character where it
// stood in the whole text. roomPx is what a full-width character takes along the baseline.
struct TextPiece {
  size_t first = 0;
  size_t end = 0;
  Pt startPx;
  double lengthPx = 0.0;
  double roomPx = 0.0;
};

class ViewClipper {
 public:
  // Cuts to view's picture widened by marginPx on each side.
  ViewClipper(const PixelView& view, double marginPx);

  const PixelView& View() const { return view_; }
  // True when some of the extent lies inside the widened picture.
  bool Touches(const Bounds& extent) const;
  // True when all of the extent lies inside it.
  bool Holds(const Bounds& extent) const;

  // The line through the points (drawing units; the last joined to the first when closed), cut
  // to the picture: the runs are appended.
  void StrokeRuns(std::span<const Pt> points, bool closed, std::vector<PixelRun>& runs) const;
  // The same for the outline of a curve (its inner edge too for a ring); a filled sector's
  // outline runs through the centre.
  void CurveRuns(const Curve& curve, std::vector<PixelRun>& runs) const;

  // The area inside the polygon (drawing units), cut to the picture, as pixel contours appended
  // to contours.
  void FillContours(std::span<const Pt> polygon, std::vector<std::vector<Pt>>& contours) const;
  // The area of a filled curve: a whole ellipse, a sector, or a ring (two contours, to be filled
  // by the even-odd rule).
  void CurveFillContours(const Curve& curve, std::vector<std::vector<Pt>>& contours) const;

  // The characters of the label whose boxes may touch the widened picture. Each character takes
  // its share of the label's length as the host measures it (a half-width character half a
  // full-width one's), or, when the length is 0, half its height or its height. False when no
  // character touches the picture or the text cannot be placed.
  bool VisibleText(const Label& label, TextPiece& piece) const;

 private:
  // The curve's outline as offsets: within the flattening tolerance where it may be seen, as long
  // chords where it cannot (they stay outside the picture as the curve does).
  void CurveOffsets(const Curve& c, double shrink, bool backwards, std::vector<Pt>& out) const;
  void OffsetRuns(std::span<const Pt> offsets, bool closed, std::vector<PixelRun>& runs) const;
  std::vector<Pt> ClipOffsets(std::vector<Pt> polygon) const;
  void SectorOffsets(const Curve& c, std::vector<Pt>& out) const;

  PixelView view_;
  double marginPx_;
  Bounds box_;  // the widened picture as offsets
  double tolerance_;
};

}  // namespace preview
