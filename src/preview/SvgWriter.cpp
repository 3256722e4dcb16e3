// The SVG writer: a picture as an SVG document, y axis up, streamed to its file primitive by
// primitive, each primitive cut to the picture where it reaches beyond it.
#include <algorithm>
#include <cmath>

#include "preview/Preview.h"
#include "preview/Style.h"
#include "preview/SvgText.h"
#include "preview/ViewClip.h"

namespace preview {

namespace {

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

// A thousandth of a pixel is finer than any renderer draws; the rounding keeps the file short.
double Rounded(double px) {
  return std::round(px * 1000.0) / 1000.0;
}

// Writes each primitive as SVG elements into a buffer that goes to the stream in pieces.
class SvgSink : public PictureSink {
 public:
  SvgSink(std::ostream& out, const PixelView& view)
      : out_(out), view_(view), clipper_(view, kClipMarginPx) {}

  void Draw(const Path& path) override;
  void Draw(const Curve& curve) override;
  void Draw(const Label& label) override;
  void Draw(const Dot& dot) override;
  void Draw(const Pin& pin) override;
  void SetMuted(bool muted) override { muted_ = muted; }
  void Note(std::u16string_view text) override;

  std::string& Buffer() { return buffer_; }
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
  }

 private:
  void FlushWhenFull() {
    if (buffer_.size() >= kFlushBytes) Flush();
  }
  // Where a drawing point lands, to a thousandth of a pixel.
  Pt At(Pt p) const {
    const Pt px = view_.Pixel(p);
    return {Rounded(px.x), Rounded(px.y)};
  }
  bool Maps(Pt p) const {
    const Pt px = At(p);
    return std::isfinite(px.x) && std::isfinite(px.y);
  }
  // The colour an element is written in: "#rrggbb", muted while the sink is.
  std::string Colour(int rgb) const { return ColourHex(muted_ ? MutedRgb(rgb) : rgb); }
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
  const PixelView& view_;
  ViewClipper clipper_;
  bool muted_ = false;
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
  const Pt px = At(p);
  AppendNumber(buffer_, px.x);
  buffer_ += ' ';
  AppendNumber(buffer_, px.y);
}

void SvgSink::Stroke(int rgb, bool filled, int lineType) {
  const std::string colour = Colour(rgb);
  buffer_ += " fill=\"";
  buffer_ += filled ? colour : std::string("none");
  buffer_ += "\" stroke=\"" + colour + '"';
  Attribute("stroke-width", style::kLineWidthPx);
  buffer_ += " stroke-linejoin=\"round\"";
  const std::span<const double> dashes = DashPattern(lineType);
  if (!dashes.empty() && !filled) {
    buffer_ += " stroke-dasharray=\"";
    for (const double& length : dashes) {
      if (&length != &dashes.front()) buffer_ += ' ';
      AppendNumber(buffer_, length);
    }
    buffer_ += '"';
  }
  buffer_ += "/>\n";
}

void SvgSink::PixelDot(const Bounds& extent, int rgb) {
  // A primitive smaller than a pixel is the pixel's square at its middle (BelowPixel).
  const Pt at = At(Middle(extent));
  buffer_ += "<rect";
  Attribute("x", at.x - 0.5);
  Attribute("y", at.y - 0.5);
  buffer_ += " width=\"1\" height=\"1\" fill=\"" + Colour(rgb) + "\"/>\n";
}

void SvgSink::PixelPoints(const std::vector<Pt>& points) {
  for (size_t i = 0; i < points.size(); ++i) {
    buffer_ += i == 0 ? "M" : " L";
    AppendNumber(buffer_, Rounded(points[i].x));
    buffer_ += ' ';
    AppendNumber(buffer_, Rounded(points[i].y));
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
  buffer_ += "\" fill=\"" + Colour(rgb) + "\" stroke=\"none\"";
  if (evenOdd) buffer_ += " fill-rule=\"evenodd\"";
  buffer_ += "/>\n";
}

void SvgSink::ClippedStroke(const std::vector<PixelRun>& runs, int rgb, int lineType) {
  const bool dashed = !DashPattern(lineType).empty();
  for (const PixelRun& run : runs) {
    if (run.points.size() < 2) continue;
    buffer_ += "<path d=\"";
    PixelPoints(run.points);
    buffer_ += '"';
    if (dashed && run.startPx > 0.0) Attribute("stroke-dashoffset", Rounded(run.startPx));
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
  AppendNumber(buffer_, Rounded(shrink * c.rx * view_.pxPerUnit));
  buffer_ += ' ';
  AppendNumber(buffer_, Rounded(shrink * c.ry * view_.pxPerUnit));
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
    const auto [x, y] = At(c.centre);
    if (c.rx == c.ry) {
      buffer_ += "<circle";
      Attribute("cx", x);
      Attribute("cy", y);
      Attribute("r", Rounded(c.rx * view_.pxPerUnit));
    } else {
      buffer_ += "<ellipse";
      Attribute("cx", x);
      Attribute("cy", y);
      Attribute("rx", Rounded(c.rx * view_.pxPerUnit));
      Attribute("ry", Rounded(c.ry * view_.pxPerUnit));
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
    const double length = label.length > 0.0 ? Rounded(piece.lengthPx) : 0.0;
    TextElement(label, text.substr(piece.first, piece.end - piece.first),
                {Rounded(piece.startPx.x), Rounded(piece.startPx.y)}, length);
  }
  FlushWhenFull();
}

void SvgSink::WholeText(const Label& label) {
  const double length = Rounded(label.length * view_.pxPerUnit);
  TextElement(label, label.text, At(label.at), length);
}

void SvgSink::TextElement(const Label& label, std::u16string_view text, Pt atPx, double lengthPx) {
  buffer_ += "<text";
  Attribute("x", atPx.x);
  Attribute("y", atPx.y);
  Attribute("font-size", Rounded(label.height * view_.pxPerUnit));
  if (lengthPx > 0.0) {
    Attribute("textLength", lengthPx);
    buffer_ += " lengthAdjust=\"spacingAndGlyphs\"";
  }
  Rotation(-label.angleDeg, atPx.x, atPx.y);
  buffer_ += " fill=\"" + Colour(label.rgb) + "\" xml:space=\"preserve\">";
  AppendXmlText(buffer_, text);
  buffer_ += "</text>\n";
}

void SvgSink::Draw(const Dot& dot) {
  if (!Maps(dot.at)) return;
  const Pt at = At(dot.at);
  buffer_ += "<circle";
  Attribute("cx", at.x);
  Attribute("cy", at.y);
  Attribute("r", style::kDotRadiusPx);
  buffer_ += " fill=\"" + Colour(dot.rgb) + "\"/>\n";
  FlushWhenFull();
}

// The indicated point's circle and number, in their own colour whatever the sink's muting.
void SvgSink::Draw(const Pin& pin) {
  if (!Maps(pin.at)) return;
  const auto [x, y] = At(pin.at);
  const std::string colour = ColourHex(style::kPinRgb);
  buffer_ += "<circle";
  Attribute("cx", x);
  Attribute("cy", y);
  Attribute("r", style::kPinRadiusPx);
  buffer_ += " fill=\"none\" stroke=\"" + colour + '"';
  Attribute("stroke-width", style::kPinLineWidthPx);
  buffer_ += "/>\n<text";
  Attribute("x", x + style::kPinRadiusPx + style::kPinNumberGapPx);
  Attribute("y", y - style::kPinRadiusPx - style::kPinNumberGapPx);
  Attribute("font-size", style::kPinNumberPx);
  buffer_ += " fill=\"" + colour + "\">" + std::to_string(pin.number) + "</text>\n";
  FlushWhenFull();
}

void SvgSink::Note(std::u16string_view note) {
  const std::vector<std::u16string_view> lines = NoteLines(note);
  for (size_t i = 0; i < lines.size(); ++i) {
    buffer_ += "<text";
    Attribute("x", style::kNoteLeftPx);
    Attribute("y", style::kNoteBaselinePx + style::kNoteLineStepPx * static_cast<double>(i));
    Attribute("font-size", style::kNoteTextPx);
    buffer_ += " fill=\"" + ColourHex(style::kNoteRgb) + "\" xml:space=\"preserve\">";
    AppendXmlText(buffer_, lines[i]);
    buffer_ += "</text>\n";
  }
  FlushWhenFull();
}

}  // namespace

bool WriteSvg(std::ostream& out, const PictureSource& source, const PixelView& view) {
  SvgSink svg(out, view);
  std::string& head = svg.Buffer();
  head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  head += " width=\"";
  AppendNumber(head, view.width);
  head += "\" height=\"";
  AppendNumber(head, view.height);
  // The drawing point at the margin's corner; a view whose reference pixel is not on the
  // diagonal (the pane's, about its middle) is told by the point at the picture's corner.
  const bool onDiagonal = view.origin.x == view.origin.y;
  const Pt corner = onDiagonal ? view.ref : view.DrawingPoint({0.0, 0.0});
  head += "\" data-view=\"";
  AppendNumber(head, corner.x);
  head += ' ';
  AppendNumber(head, corner.y);
  head += ' ';
  AppendNumber(head, view.pxPerUnit);
  head += ' ';
  AppendNumber(head, onDiagonal ? view.origin.x : 0.0);
  head += "\" font-family=\"IPAGothic, 'IPA Gothic', sans-serif\">\n";
  head += "<rect width=\"100%\" height=\"100%\" fill=\"" + ColourHex(style::kPaperRgb) + "\"/>\n";
  source(svg);
  svg.Buffer() += "</svg>\n";
  svg.Flush();
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace preview
