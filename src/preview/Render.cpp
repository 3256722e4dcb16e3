// Writes a drawing as an SVG document: y axis up, fitted to the drawing with a margin, streamed
// to its file primitive by primitive.
#include <algorithm>
#include <cmath>

#include "preview/Preview.h"
#include "preview/RasterSink.h"
#include "preview/Style.h"
#include "preview/Svg.h"
#include "preview/ViewClip.h"

namespace preview {

namespace {

constexpr double kBoxPx = 1000.0;   // the drawing fits into a square of this size
constexpr double kMarginPx = 40.0;  // blank border around it
constexpr double kPinRadiusPx = style::kPinRadiusPx;
// A radius beyond this many pixels is drawn as short lines cut to the picture: at the picture's
// size such an arc is all but straight, and renderers need not meet radii of any size.
constexpr double kLargestRadiusPx = 1e5;
// What reaches beyond the picture by more than this is cut to it, so that no renderer meets a
// line or dash pattern longer than the picture needs.
constexpr double kClipMarginPx = 8.0;
// A text reaching beyond the picture is written as the characters that may show in it, where
// they stood. One whose characters are each larger than this many pixels (ten pictures) is left
// out: the picture would show a piece of one character, and renderers' font engines refuse
// characters of some 65,000 pixels or more.
constexpr double kLargestCharacterPx = 1e4;
constexpr size_t kFlushBytes = size_t{1} << 16;

// Where a drawing point lands on the picture.
struct View {
  double minX = 0.0, maxY = 0.0, pxPerUnit = 1.0, width = 0.0, height = 0.0;

  // Halves keep the difference finite however far apart the drawing's points lie.
  double X(double x) const { return Pixel(kMarginPx + (x / 2 - minX / 2) * (2 * pxPerUnit)); }
  double Y(double y) const { return Pixel(kMarginPx + (maxY / 2 - y / 2) * (2 * pxPerUnit)); }

  // A thousandth of a pixel is finer than any renderer draws; the rounding keeps the file short.
  static double Pixel(double value) { return std::round(value * 1000.0) / 1000.0; }
};

View FitView(Bounds b) {
  if (b.Empty()) b = Bounds{0.0, 0.0, 100.0, 100.0};
  double halfX = b.maxX / 2 - b.minX / 2, halfY = b.maxY / 2 - b.minY / 2;
  const double inner = kBoxPx - 2 * kMarginPx;
  double pxPerUnit = inner / 2 / std::max(halfX, halfY);
  // Beyond 1e300 pixels per unit, twice the scale (which View takes) would overflow.
  if (!(pxPerUnit > 0.0 && pxPerUnit <= 1e300)) {
    // A single point, or points too close to tell apart: a unit square about their middle.
    const Pt middle = Middle(b);
    b = Bounds{middle.x - 0.5, middle.y - 0.5, middle.x + 0.5, middle.y + 0.5};
    halfX = halfY = 0.5;
    pxPerUnit = inner;
  }
  View view;
  view.minX = b.minX;
  view.maxY = b.maxY;
  view.pxPerUnit = pxPerUnit;
  // The longer side spans inner by the scale's definition, but the product may come out a last
  // bit above it (920.0000000000001), which rounding up would turn into one pixel more.
  view.width = std::ceil(std::min(inner, halfX * pxPerUnit * 2) + 2 * kMarginPx);
  view.height = std::ceil(std::min(inner, halfY * pxPerUnit * 2) + 2 * kMarginPx);
  return view;
}

PixelView AsPixelView(const View& view) {
  PixelView pixels;
  pixels.ref = {view.minX, view.maxY};
  pixels.origin = {kMarginPx, kMarginPx};
  pixels.pxPerUnit = view.pxPerUnit;
  pixels.width = static_cast<int>(view.width);
  pixels.height = static_cast<int>(view.height);
  return pixels;
}

// Writes each primitive as SVG elements into a buffer that goes to the stream in pieces.
class SvgSink : public SceneSink {
 public:
  SvgSink(std::ostream& out, const View& view)
      : out_(out), view_(view), clipper_(AsPixelView(view), kClipMarginPx) {}

  void Draw(const Path& path) override;
  void Draw(const Curve& curve) override;
  void Draw(const Label& label) override;
  void Draw(const Dot& dot) override;
  void Draw(const Pin& pin) override;

  std::string& Buffer() { return buffer_; }
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  void FlushWhenFull() {
    if (buffer_.size() >= kFlushBytes) Flush();
  }
  bool Maps(Pt p) const { return std::isfinite(view_.X(p.x)) && std::isfinite(view_.Y(p.y)); }
  bool MapsAll(const Bounds& extent) const {
    return Maps({extent.minX, extent.minY}) && Maps({extent.maxX, extent.maxY});
  }
  void Attribute(const char* name, double value);
  void Rotation(double angleDeg, double x, double y);  // a transform turning about (x, y)
  void Point(Pt p);                                    // "X Y" of a drawing point
  void Stroke(int rgb, bool filled, int lineType);
  void PixelDot(const Bounds& extent, int rgb);
  void ArcTo(const Curve& c, double toDeg, double shrink, bool clockwise);
  // "M X Y L X Y ..." of points already in pixels.
  void PixelPoints(const std::vector<Pt>& points);
  // Geometry that reaches out of the picture, cut to it: the filled area, then the outline.
  void ClippedFill(const std::vector<std::vector<Pt>>& contours, int rgb, bool evenOdd);
  void ClippedStroke(const std::vector<PixelRun>& runs, int rgb, int lineType);
  // A text element: the text's characters from atPx (pixels) along the label's direction, in its
  // size and colour, stretched to lengthPx when that is above 0.
  void TextElement(const Label& label, std::u16string_view text, Pt atPx, double lengthPx);
  void WholeText(const Label& label);

  std::ostream& out_;
  const View& view_;
  ViewClipper clipper_;
  std::string buffer_;
  std::vector<PixelRun> runs_;
  std::vector<std::vector<Pt>> contours_;
};

void SvgSink::Attribute(const char* name, double value) {
  buffer_ += ' ';
  buffer_ += name;
  buffer_ += "=\"";
  AppendNumber(buffer_, value);
  buffer_ += '"';
}

void SvgSink::Rotation(double angleDeg, double x, double y) {
  buffer_ += " transform=\"rotate(";
  AppendNumber(buffer_, angleDeg);
  buffer_ += ' ';
  AppendNumber(buffer_, x);
  buffer_ += ' ';
  AppendNumber(buffer_, y);
  buffer_ += ")\"";
}

void SvgSink::Point(Pt p) {
  AppendNumber(buffer_, view_.X(p.x));
  buffer_ += ' ';
  AppendNumber(buffer_, view_.Y(p.y));
}

void SvgSink::Stroke(int rgb, bool filled, int lineType) {
  const std::string colour = ColourHex(rgb);
  buffer_ += " fill=\"";
  buffer_ += filled ? colour : std::string("none");
  buffer_ += "\" stroke=\"" + colour + "\" stroke-width=\"1\" stroke-linejoin=\"round\"";
  const char* dash = DashPattern(lineType);
  if (*dash && !filled) buffer_ += std::string(" stroke-dasharray=\"") + dash + "\"";
  buffer_ += "/>\n";
}

void SvgSink::PixelDot(const Bounds& extent, int rgb) {
  const Pt at = Middle(extent);
  buffer_ += "<rect";
  Attribute("x", view_.X(at.x) - 0.5);
  Attribute("y", view_.Y(at.y) - 0.5);
  buffer_ += " width=\"1\" height=\"1\" fill=\"" + ColourHex(rgb) + "\"/>\n";
}

void SvgSink::PixelPoints(const std::vector<Pt>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    buffer_ += i == 0 ? "M" : " L";
    AppendNumber(buffer_, View::Pixel(points[i].x));
    buffer_ += ' ';
    AppendNumber(buffer_, View::Pixel(points[i].y));
  }
}

void SvgSink::ClippedFill(const std::vector<std::vector<Pt>>& contours, int rgb, bool evenOdd) {
  if (contours.empty()) return;
  buffer_ += "<path d=\"";
  for (const std::vector<Pt>& contour : contours) {
    if (&contour != &contours.front()) buffer_ += ' ';
    PixelPoints(contour);
    buffer_ += " Z";
  }
  buffer_ += "\" fill=\"" + ColourHex(rgb) + "\" stroke=\"none\"";
  if (evenOdd) buffer_ += " fill-rule=\"evenodd\"";
  buffer_ += "/>\n";
}

void SvgSink::ClippedStroke(const std::vector<PixelRun>& runs, int rgb, int lineType) {
  const bool dashed = *DashPattern(lineType) != '\0';
  for (const PixelRun& run : runs) {
    if (run.points.size() < 2) continue;
    buffer_ += "<path d=\"";
    PixelPoints(run.points);
    buffer_ += '"';
    if (dashed && run.startPx > 0.0) Attribute("stroke-dashoffset", View::Pixel(run.startPx));
    Stroke(rgb, false, lineType);
  }
}

void SvgSink::Draw(const Path& path) {
  const Bounds extent = Extent(path);
  if (extent.Empty() || !clipper_.Touches(extent)) return;
  if (!MapsAll(extent) || !clipper_.Holds(extent)) {
    if (BelowPixel(extent, view_.pxPerUnit)) return PixelDot(extent, path.rgb);
    contours_.clear();
    if (path.filled) clipper_.FillContours(path.points, contours_);
    ClippedFill(contours_, path.rgb, false);
    runs_.clear();
    clipper_.StrokeRuns(path.points, path.closed || path.filled, runs_);
    ClippedStroke(runs_, path.rgb, path.filled ? 1 : path.lineType);
  } else if (BelowPixel(extent, view_.pxPerUnit)) {
    PixelDot(extent, path.rgb);
  } else {
    buffer_ += "<path d=\"";
    for (size_t i = 0; i < path.points.size(); ++i) {
      buffer_ += i == 0 ? "M" : " L";
      Point(path.points[i]);
    }
    if (path.closed) buffer_ += " Z";
    buffer_ += '"';
    Stroke(path.rgb, path.filled, path.lineType);
  }
  FlushWhenFull();
}

// An elliptic arc from the current point to parameter angle toDeg, at most 180 degrees long.
// Drawing angles run counter-clockwise with the y axis up, which is SVG's negative direction.
void SvgSink::ArcTo(const Curve& c, double toDeg, double shrink, bool clockwise) {
  buffer_ += " A";
  AppendNumber(buffer_, View::Pixel(shrink * c.rx * view_.pxPerUnit));
  buffer_ += ' ';
  AppendNumber(buffer_, View::Pixel(shrink * c.ry * view_.pxPerUnit));
  buffer_ += ' ';
  AppendNumber(buffer_, -c.tiltDeg);
  buffer_ += clockwise ? " 0 1 " : " 0 0 ";
  Point(PointOnCurve(c, toDeg, shrink));
}

void SvgSink::Draw(const Curve& c) {
  const Bounds extent = Extent(c);
  if (extent.Empty() || !clipper_.Touches(extent)) return;
  const bool whole = c.sweepDeg >= 360.0;
  if (BelowPixel(extent, view_.pxPerUnit)) {
    PixelDot(extent, c.rgb);
  } else if (!MapsAll(extent) || !Maps(c.centre) || !clipper_.Holds(extent) ||
             std::max(c.rx, c.ry) * view_.pxPerUnit > kLargestRadiusPx) {
    contours_.clear();
    if (c.filled) clipper_.CurveFillContours(c, contours_);
    ClippedFill(contours_, c.rgb, c.inner > 0.0);
    runs_.clear();
    clipper_.CurveRuns(c, runs_);
    ClippedStroke(runs_, c.rgb, c.filled ? 1 : c.lineType);
  } else if (whole && !(c.filled && c.inner > 0.0)) {
    const double x = view_.X(c.centre.x), y = view_.Y(c.centre.y);
    if (c.rx == c.ry) {
      buffer_ += "<circle";
      Attribute("cx", x);
      Attribute("cy", y);
      Attribute("r", View::Pixel(c.rx * view_.pxPerUnit));
    } else {
      buffer_ += "<ellipse";
      Attribute("cx", x);
      Attribute("cy", y);
      Attribute("rx", View::Pixel(c.rx * view_.pxPerUnit));
      Attribute("ry", View::Pixel(c.ry * view_.pxPerUnit));
      Rotation(-c.tiltDeg, x, y);
    }
    Stroke(c.rgb, c.filled, c.lineType);
  } else {
    // Two halves, each at most 180 degrees, so that no arc's ends coincide.
    const double start = c.startDeg, middle = start + c.sweepDeg / 2, end = start + c.sweepDeg;
    buffer_ += "<path d=\"M";
    Point(PointOnCurve(c, start));
    ArcTo(c, middle, 1.0, false);
    ArcTo(c, end, 1.0, false);
    if (c.filled && c.inner > 0.0) {
      if (whole) {
        buffer_ += " Z M";
        Point(PointOnCurve(c, end, c.inner));
      } else {
        buffer_ += " L";
        Point(PointOnCurve(c, end, c.inner));
      }
      ArcTo(c, middle, c.inner, true);
      ArcTo(c, start, c.inner, true);
    } else if (c.filled) {
      buffer_ += " L";
      Point(c.centre);
    }
    if (c.filled) buffer_ += " Z";
    buffer_ += '"';
    if (c.filled && c.inner > 0.0) buffer_ += " fill-rule=\"evenodd\"";
    Stroke(c.rgb, c.filled, c.lineType);
  }
  FlushWhenFull();
}

void SvgSink::Draw(const Label& label) {
  const Bounds extent = Extent(label);
  if (extent.Empty() || !MapsAll(extent) || !clipper_.Touches(extent)) return;
  const double size = label.height * view_.pxPerUnit;
  if (!(size > 0.0)) return;
  TextPiece piece;
  if (BelowPixel(extent, view_.pxPerUnit)) {
    PixelDot(extent, label.rgb);
  } else if (clipper_.Holds(extent)) {
    WholeText(label);
  } else if (!clipper_.VisibleText(label, piece) ||
             std::max(size, piece.roomPx) > kLargestCharacterPx) {
    return;
  } else if (piece.first == 0 && piece.end == label.text.size()) {
    WholeText(label);
  } else {
    const std::u16string_view text = label.text;
    const double length = label.length > 0.0 ? View::Pixel(piece.lengthPx) : 0.0;
    TextElement(label, text.substr(piece.first, piece.end - piece.first),
                {View::Pixel(piece.startPx.x), View::Pixel(piece.startPx.y)}, length);
  }
  FlushWhenFull();
}

void SvgSink::WholeText(const Label& label) {
  const double length = View::Pixel(label.length * view_.pxPerUnit);
  TextElement(label, label.text, {view_.X(label.at.x), view_.Y(label.at.y)}, length);
}

void SvgSink::TextElement(const Label& label, std::u16string_view text, Pt atPx, double lengthPx) {
  buffer_ += "<text";
  Attribute("x", atPx.x);
  Attribute("y", atPx.y);
  Attribute("font-size", View::Pixel(label.height * view_.pxPerUnit));
  if (lengthPx > 0.0) {
    Attribute("textLength", lengthPx);
    buffer_ += " lengthAdjust=\"spacingAndGlyphs\"";
  }
  Rotation(-label.angleDeg, atPx.x, atPx.y);
  buffer_ += " fill=\"" + ColourHex(label.rgb) + "\" xml:space=\"preserve\">";
  AppendXmlText(buffer_, text);
  buffer_ += "</text>\n";
}

void SvgSink::Draw(const Dot& dot) {
  if (!Maps(dot.at)) return;
  buffer_ += "<circle";
  Attribute("cx", view_.X(dot.at.x));
  Attribute("cy", view_.Y(dot.at.y));
  buffer_ += " r=\"2\" fill=\"" + ColourHex(dot.rgb) + "\"/>\n";
  FlushWhenFull();
}

void SvgSink::Draw(const Pin& pin) {
  if (!Maps(pin.at)) return;
  const double x = view_.X(pin.at.x), y = view_.Y(pin.at.y);
  buffer_ += "<circle";
  Attribute("cx", x);
  Attribute("cy", y);
  Attribute("r", kPinRadiusPx);
  buffer_ += std::string(" fill=\"none\" stroke=\"") + style::kPinColourHex +
             "\" stroke-width=\"1.5\"/>\n<text";
  Attribute("x", x + kPinRadiusPx + 2);
  Attribute("y", y - kPinRadiusPx - 2);
  buffer_ += " font-size=\"14\" fill=\"#e00000\">" + std::to_string(pin.number) + "</text>\n";
  FlushWhenFull();
}

}  // namespace

namespace {

// What the picture is fitted to: fitTo, or the whole drawing when fitTo is empty.
View PictureView(const SceneSource& source, const Bounds& fitTo) {
  Bounds fit = fitTo;
  if (fit.Empty()) {
    BoundsSink bounds;
    source(bounds);
    fit = bounds.bounds;
  }
  return FitView(fit);
}

}  // namespace

Image RenderImage(const SceneSource& source, GlyphCache& glyphs, const Bounds& fitTo,
                  std::u16string_view note) {
  const View view = PictureView(source, fitTo);
  const PixelView pixels = AsPixelView(view);
  Image image(pixels.width, pixels.height);
  RasterSink sink(image, pixels, glyphs);
  source(sink);
  sink.Note(note);
  return image;
}

bool WriteSvg(std::ostream& out, const SceneSource& source, const Bounds& fitTo,
              std::u16string_view note) {
  const View view = PictureView(source, fitTo);
  SvgSink svg(out, view);
  std::string& head = svg.Buffer();
  head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  head += " width=\"";
  AppendNumber(head, view.width);
  head += "\" height=\"";
  AppendNumber(head, view.height);
  head += "\" data-view=\"";
  AppendNumber(head, view.minX);
  head += ' ';
  AppendNumber(head, view.maxY);
  head += ' ';
  AppendNumber(head, view.pxPerUnit);
  head += ' ';
  AppendNumber(head, kMarginPx);
  head += "\" font-family=\"IPAGothic, 'IPA Gothic', sans-serif\">\n";
  head += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  source(svg);
  const std::vector<std::u16string_view> lines = NoteLines(note);
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& tail = svg.Buffer();
    tail += "<text x=\"";
    AppendNumber(tail, style::kNoteLeftPx);
    tail += "\" y=\"";
    AppendNumber(tail, style::kNoteBaselinePx + style::kNoteLineStepPx * static_cast<double>(i));
    tail += "\" font-size=\"";
    AppendNumber(tail, style::kNoteTextPx);
    tail += "\" fill=\"";
    tail += style::kPinColourHex;
    tail += "\" xml:space=\"preserve\">";
    AppendXmlText(tail, lines[i]);
    tail += "</text>\n";
  }
  svg.Buffer() += "</svg>\n";
  svg.Flush();
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace preview
