// Draws a scene's primitives with GDI+ into the preview pane's pixels, y axis up: anti-aliased
// lines, circles, ellipses and arcs as shapes, filled areas, texts along their direction in
// their size, the host's dash patterns and colours, point entities and the circled, numbered
// indicated points. It follows the scene's rules as the SVG does: a primitive smaller than a
// pixel is one pixel at its middle. Primitives wholly outside the view are skipped.
#pragma once

#include <windows.h>
// GDI+ needs the COM declarations that the lean Windows header leaves out.
#include <objidl.h>
// GDI+ comes with every Windows and with Wine: no extra file.
#include <gdiplus.h>

#include <cmath>
#include <string>
#include <vector>

#include "preview/Scene.h"
#include "ui/win32/PaneText.h"

namespace ui {

// Drawing units to the pixels drawn into, y axis up: the drawing point (centreX, centreY) lands
// on the middle, at scale pixels per drawing unit. pixel pixels drawn into, along each axis, make
// one pixel of the pane: pens and dots are drawn that much larger, and whatever is smaller than
// a pane pixel is one pane pixel. The points' marks and the note are sized for the window's
// density: mark pixels drawn into for each pixel at 96 DPI.
struct PaneMapping {
  double centreX = 0.0, centreY = 0.0, scale = 1.0;
  double halfWidth = 0.0, halfHeight = 0.0;
  int pixel = 1;
  double mark = 1.0;

  double X(double x) const { return halfWidth + (x - centreX) * scale; }
  double Y(double y) const { return halfHeight - (y - centreY) * scale; }
  // The pane's area in drawing units, widened by margin pixels on each side.
  preview::Bounds Visible(double marginPx) const;
};

// A dot whose writing is left to the caller (see PaneSink's pixelDots): one pane pixel, or the
// disc of a point entity (radius 2 pane pixels) about that pixel; x and y count pane pixels.
struct PixelDot {
  int x = 0, y = 0;
  int rgb = 0;
  bool disc = false;
};

class PaneSink : public preview::SceneSink {
 public:
  // pixelDots, when given, receives the one-pixel dots and the point entities' discs instead of
  // drawing them, so that a caller that owns the pixels writes them straight after the drawing:
  // a selection holds them by the hundred thousand, and a drawing call each would take seconds.
  // g draws into pixels, where texts writes the texts directly.
  PaneSink(Gdiplus::Graphics& g, const PanePixels& pixels, const PaneMapping& map,
           const Gdiplus::FontFamily& family, PaneTextWriter& texts,
           std::vector<PixelDot>* pixelDots = nullptr);

  void Draw(const preview::Path& path) override;
  void Draw(const preview::Curve& curve) override;
  void Draw(const preview::Label& label) override;
  void Draw(const preview::Dot& dot) override;
  void Draw(const preview::Pin& pin) override;

  // One line of text along the pane's top edge, on a light band (OK's reason to refuse);
  // widthPx counts pane pixels.
  void Note(const std::u16string& text, int widthPx);

 private:
  struct PxPt {
    double x, y;
  };
  bool InView(const preview::Bounds& extent) const;
  PxPt Map(preview::Pt p) const { return {map_.X(p.x), map_.Y(p.y)}; }
  // The pane pixel that holds a place given in the pixels drawn into.
  int PanePixel(double v) const { return static_cast<int>(std::floor(v / map_.pixel)); }
  // The primitive's middle as one pane pixel, when it is smaller than one; true when so drawn.
  bool AsPixel(const preview::Bounds& extent, int rgb);
  Gdiplus::Pen& PenFor(int rgb, int lineType, bool filled);
  void Polyline(const std::vector<PxPt>& points, bool closed, bool filled, int rgb, int lineType);
  void CurveAsPolyline(const preview::Curve& c);
  void CurveAsShape(const preview::Curve& c);
  // A text written into the pixels when its characters are small enough to keep, else drawn.
  void Write(const std::u16string& text, double x, double y, double sizePx, double angleDeg,
             double lengthPx, int rgb);
  void DrawLargeText(const std::u16string& text, double x, double y, double sizePx, double angleDeg,
                     double lengthPx, int rgb);

  Gdiplus::Graphics& g_;
  const PaneMapping& map_;
  const PanePixels pixels_;
  const Gdiplus::FontFamily& family_;
  PaneTextWriter& texts_;
  std::vector<PixelDot>* pixelDots_;
  preview::Bounds visible_;
  // The last pen, kept while the colour and line type repeat (a selection mostly shares them).
  Gdiplus::Pen pen_;
  int penRgb_ = -1, penLineType_ = -1;
  bool penDashed_ = false;
  std::vector<PxPt> scratch_;
};

}  // namespace ui
