// Writes a scene as an SVG document: y axis up, fitted to the drawing with a margin.
#include <algorithm>
#include <cmath>
#include <limits>

#include "preview/Preview.h"
#include "preview/Svg.h"
#include "util/Utf.h"

namespace preview {

namespace {

constexpr double kBoxPx = 1000.0;   // the drawing fits into a square of this size
constexpr double kMarginPx = 40.0;  // blank border around it
constexpr double kPinRadiusPx = 6.0;

struct Bounds {
  double minX = std::numeric_limits<double>::infinity();
  double minY = std::numeric_limits<double>::infinity();
  double maxX = -std::numeric_limits<double>::infinity();
  double maxY = -std::numeric_limits<double>::infinity();

  void Add(Pt p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  bool Empty() const { return !(minX <= maxX); }
};

// Where a drawing point lands on the picture.
struct View {
  double minX = 0.0, maxY = 0.0, pxPerUnit = 1.0, width = 0.0, height = 0.0;

  double X(double x) const { return Pixel(kMarginPx + (x - minX) * pxPerUnit); }
  double Y(double y) const { return Pixel(kMarginPx + (maxY - y) * pxPerUnit); }

  // A thousandth of a pixel is finer than any renderer draws; the rounding keeps the file short.
  static double Pixel(double value) { return std::round(value * 1000.0) / 1000.0; }
};

Pt LabelEnd(const Label& label) {
  const double a = label.angleDeg * 3.14159265358979323846 / 180.0;
  const double along = label.length > 0.0 ? label.length : label.height * label.text.size();
  return {label.at.x + along * std::cos(a) - label.height * std::sin(a),
          label.at.y + along * std::sin(a) + label.height * std::cos(a)};
}

Bounds SceneBounds(const Scene& scene) {
  Bounds b;
  for (const Path& path : scene.paths)
    for (Pt p : path.points) b.Add(p);
  for (const Label& label : scene.labels) {
    b.Add(label.at);
    b.Add(LabelEnd(label));
  }
  for (const Dot& dot : scene.dots) b.Add(dot.at);
  for (const Pin& pin : scene.pins) b.Add(pin.at);
  return b;
}

View FitView(const Scene& scene) {
  Bounds b = SceneBounds(scene);
  if (b.Empty()) b = Bounds{0.0, 0.0, 100.0, 100.0};
  double spanX = b.maxX - b.minX, spanY = b.maxY - b.minY;
  const double span = std::max(spanX, spanY);
  if (!std::isfinite(span)) {
    spanX = spanY = 1.0;  // beyond the double range: draw at one pixel per unit
  } else if (span <= 0.0) {
    spanX = spanY = 1.0;  // a single point
  }
  View view;
  view.minX = b.minX;
  view.maxY = b.maxY;
  view.pxPerUnit = (kBoxPx - 2 * kMarginPx) / std::max(spanX, spanY);
  if (!std::isfinite(view.pxPerUnit) || view.pxPerUnit <= 0.0) view.pxPerUnit = 1.0;
  view.width = std::ceil(spanX * view.pxPerUnit + 2 * kMarginPx);
  view.height = std::ceil(spanY * view.pxPerUnit + 2 * kMarginPx);
  return view;
}

// Dash pattern in pixels for a host line-type code; empty for a solid line.
const char* DashPattern(int lineType) {
  switch (lineType) {
    case 1:
      return "";
    case 2:
      return "8 4";
    case 3:
      return "2 3";
    case 4:
      return "12 3 2 3";
    case 5:
      return "12 3 2 3 2 3";
    case 6:
      return "6 3";
    case 7:
      return "3 3";
    case 8:
      return "16 4 4 4";
    case 9:
      return "12 4 4 4 4 4";
    default:
      return "10 3 3 3";
  }
}

void AppendAttribute(std::string& out, const char* name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendNumber(out, value);
  out += '"';
}

void AppendPath(std::string& out, const Path& path, const View& view) {
  if (path.points.empty()) return;
  const std::string colour = ColourHex(path.rgb);
  out += "<path d=\"";
  for (size_t i = 0; i < path.points.size(); ++i) {
    out += i == 0 ? "M" : " L";
    AppendNumber(out, view.X(path.points[i].x));
    out += ' ';
    AppendNumber(out, view.Y(path.points[i].y));
  }
  if (path.closed) out += " Z";
  out += "\" fill=\"" + (path.filled ? colour : std::string("none")) + "\" stroke=\"" + colour +
         "\" stroke-width=\"1\" stroke-linejoin=\"round\"";
  const char* dash = DashPattern(path.lineType);
  if (*dash && !path.filled) out += std::string(" stroke-dasharray=\"") + dash + "\"";
  out += "/>\n";
}

void AppendLabel(std::string& out, const Label& label, const View& view) {
  const double x = view.X(label.at.x), y = view.Y(label.at.y);
  const double size = label.height * view.pxPerUnit;
  if (!(size > 0.0) || !std::isfinite(size)) return;
  out += "<text";
  AppendAttribute(out, "x", x);
  AppendAttribute(out, "y", y);
  AppendAttribute(out, "font-size", size);
  const double length = label.length * view.pxPerUnit;
  if (length > 0.0 && std::isfinite(length)) {
    AppendAttribute(out, "textLength", length);
    out += " lengthAdjust=\"spacingAndGlyphs\"";
  }
  out += " transform=\"rotate(";
  AppendNumber(out, -label.angleDeg);
  out += ' ';
  AppendNumber(out, x);
  out += ' ';
  AppendNumber(out, y);
  out += ")\" fill=\"" + ColourHex(label.rgb) + "\" xml:space=\"preserve\">";
  AppendEscaped(out, Utf16ToUtf8(label.text));
  out += "</text>\n";
}

void AppendDot(std::string& out, const Dot& dot, const View& view) {
  out += "<circle";
  AppendAttribute(out, "cx", view.X(dot.at.x));
  AppendAttribute(out, "cy", view.Y(dot.at.y));
  out += " r=\"2\" fill=\"" + ColourHex(dot.rgb) + "\"/>\n";
}

void AppendPin(std::string& out, const Pin& pin, const View& view) {
  const double x = view.X(pin.at.x), y = view.Y(pin.at.y);
  out += "<circle";
  AppendAttribute(out, "cx", x);
  AppendAttribute(out, "cy", y);
  AppendAttribute(out, "r", kPinRadiusPx);
  out += " fill=\"none\" stroke=\"#e00000\" stroke-width=\"1.5\"/>\n<text";
  AppendAttribute(out, "x", x + kPinRadiusPx + 2);
  AppendAttribute(out, "y", y - kPinRadiusPx - 2);
  out += " font-size=\"14\" fill=\"#e00000\">" + std::to_string(pin.number) + "</text>\n";
}

}  // namespace

std::string RenderSvg(const Scene& scene) {
  const View view = FitView(scene);
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  AppendAttribute(out, "width", view.width);
  AppendAttribute(out, "height", view.height);
  out += " data-view=\"";
  AppendNumber(out, view.minX);
  out += ' ';
  AppendNumber(out, view.maxY);
  out += ' ';
  AppendNumber(out, view.pxPerUnit);
  out += ' ';
  AppendNumber(out, kMarginPx);
  out += "\" font-family=\"IPAGothic, 'IPA Gothic', sans-serif\">\n";
  out += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
  for (const Path& path : scene.paths) AppendPath(out, path, view);
  for (const Dot& dot : scene.dots) AppendDot(out, dot, view);
  for (const Label& label : scene.labels) AppendLabel(out, label, view);
  for (const Pin& pin : scene.pins) AppendPin(out, pin, view);
  out += "</svg>\n";
  return out;
}

}  // namespace preview
