#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "preview/Preview.h"

namespace {

using preview::Curve;
using preview::Label;
using preview::Path;
using preview::Scene;

// A kept scene as an SVG document.
std::string RenderSvg(const Scene& scene) {
  std::ostringstream out;
  preview::WriteSvg(out, [&scene](preview::SceneSink& sink) { preview::ReplayScene(scene, sink); });
  return std::move(out).str();
}

// Decodes one UTF-8 sequence at i; -1 when it is not well formed.
long DecodeUtf8(const std::string& s, size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(s[i++]);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || i + extra > s.size()) return -1;
  long c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    const unsigned char next = static_cast<unsigned char>(s[i++]);
    if ((next & 0xC0) != 0x80) return -1;
    c = (c << 6) | (next & 0x3F);
  }
  const long least[] = {0, 0x80, 0x800, 0x10000};
  return c < least[extra] || (c >= 0xD800 && c <= 0xDFFF) ? -1 : c;
}

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '.' ||
         c == '-';
}

// One tag from doc[i] == '<' on: its name, whether it closes or is empty; false when it is not
// well formed (attribute values quoted with '"', holding no '<').
struct Tag {
  std::string name;
  bool closing = false;
  bool empty = false;
};
bool ReadTag(const std::string& doc, size_t& i, Tag& tag) {
  ++i;
  if (i < doc.size() && doc[i] == '/') tag.closing = true, ++i;
  const size_t nameStart = i;
  while (i < doc.size() && IsNameChar(doc[i])) ++i;
  tag.name = doc.substr(nameStart, i - nameStart);
  if (tag.name.empty() || std::isdigit(static_cast<unsigned char>(tag.name[0]))) return false;
  while (i < doc.size()) {
    const size_t blanks = i;
    while (i < doc.size() && std::isspace(static_cast<unsigned char>(doc[i]))) ++i;
    if (i >= doc.size()) return false;
    if (doc[i] == '>') return ++i, true;
    if (doc[i] == '/') return tag.empty = true, i + 1 < doc.size() && doc[i + 1] == '>' && (i += 2);
    if (i == blanks || tag.closing) return false;  // attributes follow a blank
    while (i < doc.size() && IsNameChar(doc[i])) ++i;
    if (doc.compare(i, 2, "=\"") != 0) return false;
    i += 2;
    while (i < doc.size() && doc[i] != '"' && doc[i] != '<') ++i;
    if (i >= doc.size() || doc[i] != '"') return false;
    ++i;
  }
  return false;
}

// A small well-formedness check of the documents the writer produces: valid UTF-8 of XML 1.0
// characters only; markup of properly nested elements whose attribute values are quoted; and
// "&" only as one of XML's five named entities. Returns what went wrong, empty when nothing did.
std::string XmlFault(const std::string& doc) {
  for (size_t i = 0; i < doc.size();) {
    const size_t at = i;
    const long c = DecodeUtf8(doc, i);
    const bool xmlChar = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
    if (!xmlChar) return "not an XML character at byte " + std::to_string(at);
  }
  std::vector<std::string> open;
  size_t i = doc.find("?>");
  if (doc.rfind("<?xml ", 0) != 0 || i == std::string::npos) return "no declaration";
  for (i += 2; i < doc.size();) {
    if (doc[i] == '&') {
      bool known = false;
      for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"}) {
        if (doc.compare(i, std::strlen(entity), entity) == 0) {
          i += std::strlen(entity);
          known = true;
          break;
        }
      }
      if (!known) return "bare & at " + std::to_string(i);
    } else if (doc[i] == '<') {
      const size_t at = i;
      Tag tag;
      if (!ReadTag(doc, i, tag)) return "bad tag at " + std::to_string(at);
      if (tag.closing) {
        if (open.empty() || open.back() != tag.name) return "misnested " + tag.name;
        open.pop_back();
      } else if (!tag.empty) {
        open.push_back(tag.name);
      }
    } else if (doc[i] == '>') {
      return "bare > at " + std::to_string(i);
    } else {
      ++i;
    }
  }
  return open.empty() ? "" : "unclosed " + open.back();
}

// The values of every attribute of that name in the document.
std::vector<double> AttributeValues(const std::string& doc, const std::string& name) {
  std::vector<double> values;
  const std::string key = " " + name + "=\"";
  for (size_t i = doc.find(key); i != std::string::npos; i = doc.find(key, i + 1)) {
    values.push_back(std::strtod(doc.c_str() + i + key.size(), nullptr));
  }
  return values;
}

TEST(PreviewSvg, TheWellFormednessCheckFindsFaults) {
  const std::string head = "<?xml version=\"1.0\"?>\n";
  EXPECT_EQ(XmlFault(head + "<svg a=\"1\"><text>x &amp; y</text></svg>"), "");
  EXPECT_NE(XmlFault(head + "<svg><text>x & y</text></svg>"), "");
  EXPECT_NE(XmlFault(head + "<svg><text>\xEF\xBF\xBF</text></svg>"), "");  // U+FFFF
  EXPECT_NE(XmlFault(head + "<svg><text>\xED\xA0\x80</text></svg>"), "");  // a surrogate
  EXPECT_NE(XmlFault(head + "<svg><text>\x01</text></svg>"), "");
  EXPECT_NE(XmlFault(head + "<svg><text></svg>"), "");
}

TEST(PreviewSvg, MapsDrawingToPixelsWithTheYAxisUp) {
  Scene scene;
  scene.paths.push_back(Path{{{0, 0}, {100, 50}}, false, false, 0, 1});
  const std::string svg = RenderSvg(scene);
  // 920 pixels for 100 units: (100, 50) lands at (960, 40), (0, 0) at (40, 500).
  EXPECT_NE(svg.find("data-view=\"0 50 9.2 40\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("M40 500 L960 40"), std::string::npos) << svg;
  EXPECT_NE(svg.find("width=\"1000\" height=\"540\""), std::string::npos) << svg;
}

// Circles, ellipses and arcs are SVG's own shapes; arcs run counter-clockwise with the y axis up,
// which is SVG's negative sweep, in halves so that no arc's ends coincide.
TEST(PreviewSvg, CurvesAreWrittenAsSvgShapes) {
  Scene scene;
  scene.paths.push_back(Path{{{-100, -100}, {100, 100}}, false, false, 0, 1});  // 4.6 px/unit
  Curve circle;
  ASSERT_TRUE(preview::MakeCurve(0, 0, 50, 1, 0, 0, 0, circle));
  scene.curves.push_back(circle);
  Curve ellipse;
  ASSERT_TRUE(preview::MakeCurve(0, 0, 50, 0.5, 30, 0, 0, ellipse));
  scene.curves.push_back(ellipse);
  Curve arc;
  ASSERT_TRUE(preview::MakeCurve(0, 0, 50, 1, 0, 0, 90, arc));
  scene.curves.push_back(arc);
  Curve sector = arc;
  sector.filled = true;
  sector.rgb = 255;
  scene.curves.push_back(sector);
  const std::string svg = RenderSvg(scene);
  EXPECT_NE(svg.find("<circle cx=\"500\" cy=\"500\" r=\"230\" fill=\"none\""), std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<ellipse cx=\"500\" cy=\"500\" rx=\"230\" ry=\"115\" transform=\"rotate(-30 "
                     "500 500)\""),
            std::string::npos)
      << svg;
  // From (50, 0) through 45 degrees to (0, 50).
  EXPECT_NE(svg.find("<path d=\"M730 500 A230 230 0 0 0 662.635 337.365 A230 230 0 0 0 500 270\" "
                     "fill=\"none\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("A230 230 0 0 0 500 270 L500 500 Z\" fill=\"#ff0000\""), std::string::npos)
      << svg;
  EXPECT_EQ(XmlFault(svg), "");
}

// What is smaller than a pixel is one pixel's dot at its middle, in its colour.
TEST(PreviewSvg, WhatIsSmallerThanAPixelIsADot) {
  Scene scene;
  scene.paths.push_back(Path{{{0, 0}, {1000, 1000}}, false, false, 0, 1});  // 0.92 px/unit
  Curve speck;
  ASSERT_TRUE(preview::MakeCurve(500, 500, 0.4, 1, 0, 0, 0, speck));
  speck.rgb = 255;
  scene.curves.push_back(speck);
  scene.paths.push_back(Path{{{10, 10}, {10.5, 10.5}}, false, false, 65280, 1});
  scene.labels.push_back(Label{{100, 100}, 0, 0.5, 0.5, u"x", 16711680});
  Curve visible;
  ASSERT_TRUE(preview::MakeCurve(500, 500, 1, 1, 0, 0, 0, visible));
  scene.curves.push_back(visible);
  const std::string svg = RenderSvg(scene);
  EXPECT_NE(svg.find("<rect x=\"499.5\" y=\"499.5\" width=\"1\" height=\"1\" fill=\"#ff0000\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("width=\"1\" height=\"1\" fill=\"#00ff00\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("width=\"1\" height=\"1\" fill=\"#0000ff\""), std::string::npos) << svg;
  EXPECT_EQ(svg.find("<text"), std::string::npos) << svg;
  EXPECT_NE(svg.find("<circle cx=\"500\" cy=\"500\" r=\"0.92\""), std::string::npos) << svg;
}

// However far apart the drawing's points lie, every number written is finite and every size
// stays within the picture.
TEST(PreviewSvg, HugeDrawingsStayWithinThePicture) {
  Scene scene;
  scene.paths.push_back(Path{{{-1e308, -1e308}, {1e308, 1e308}}, false, false, 0, 1});
  scene.paths.push_back(Path{{{1e308, 0}, {-1e308, 0}}, false, false, 0, 1});
  scene.labels.push_back(Label{{0, 0}, 0, 1e307, 1e307, u"<a&\"b\">", 0});
  Curve circle;
  ASSERT_TRUE(preview::MakeCurve(0, 0, 1e308, 1, 0, 0, 0, circle));
  scene.curves.push_back(circle);
  const std::string svg = RenderSvg(scene);
  EXPECT_NE(svg.find("&lt;a&amp;&quot;b&quot;&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
  EXPECT_NE(svg.find("width=\"1000\" height=\"1000\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("M960 500 L40 500"), std::string::npos) << svg;  // the horizontal line
  for (const char* name : {"font-size", "r", "x", "y", "cx", "cy", "width", "height"}) {
    for (double value : AttributeValues(svg, name)) {
      EXPECT_TRUE(value >= -1 && value <= 1001) << name << " " << value;
    }
  }
  EXPECT_EQ(XmlFault(svg), "");
}

// A dashed circle and line far larger than the fitted view are written cut to the picture: no
// renderer meets a dash pattern millions of pixels long.
TEST(PreviewSvg, GeometryFarLargerThanTheViewIsCutToIt) {
  Scene scene;
  Curve circle;
  ASSERT_TRUE(preview::MakeCurve(0, 0, 1e7, 1, 0, 0, 0, circle));
  circle.lineType = 2;
  scene.curves.push_back(circle);
  scene.paths.push_back(Path{{{-1e7, 1e7}, {1e7, 1e7}}, false, false, 0, 2});
  preview::Bounds fit;
  fit.Add(preview::Pt{-10, 1e7 - 10});
  fit.Add(preview::Pt{10, 1e7 + 10});
  std::ostringstream out;
  ASSERT_TRUE(preview::WriteSvg(
      out, [&](preview::SceneSink& s) { ReplayScene(scene, s); }, fit));
  const std::string svg = out.str();
  EXPECT_LT(svg.size(), 20000u);
  size_t paths = 0;
  for (size_t at = svg.find(" d=\""); at != std::string::npos; at = svg.find(" d=\"", at + 1)) {
    ++paths;
    std::istringstream d(svg.substr(at + 4, svg.find('"', at + 4) - at - 4));
    std::string word;
    while (d >> word) {
      const double value = std::strtod(word.c_str() + (std::isalpha(word[0]) ? 1 : 0), nullptr);
      EXPECT_TRUE(value >= -10 && value <= 1010) << word;
    }
  }
  EXPECT_EQ(paths, 2u);  // the circle's top and the line, each one run across the picture
  EXPECT_NE(svg.find("stroke-dasharray"), std::string::npos);
  EXPECT_EQ(XmlFault(svg), "");
}

// A text far longer than the picture is written as the characters the picture may show, each
// where it stood in the whole text, in any direction; a text whose characters are each far
// larger than the picture is left out, so that no renderer meets a text millions of pixels long.
TEST(PreviewSvg, TextsAreCutToThePicture) {
  std::u16string digits;
  for (int i = 0; i < 100000; ++i) digits += static_cast<char16_t>(u'0' + i % 10);
  preview::Bounds fit;  // 9.2 pixels per unit; the picture is 1000 pixels square
  fit.Add(preview::Pt{0, 0});
  fit.Add(preview::Pt{100, 100});
  auto write = [&fit](const Label& label) {
    std::ostringstream out;
    preview::WriteSvg(
        out, [&label](preview::SceneSink& sink) { sink.Draw(label); }, fit);
    return std::move(out).str();
  };
  constexpr double kStepPx = 46;  // 5 units a digit
  for (double angleDeg : {0.0, 90.0, 30.0, 200.0}) {
    SCOPED_TRACE(angleDeg);
    const double c = std::cos(angleDeg * std::numbers::pi / 180),
                 s = std::sin(angleDeg * std::numbers::pi / 180);
    // 500,000 units long, its 40,000th digit at the picture's middle.
    const preview::Pt start{50 - 2e5 * c, 50 - 2e5 * s};
    const std::string svg = write(Label{start, angleDeg, 8, 5e5, digits, 0});
    ASSERT_EQ(AttributeValues(svg, "x").size(), 1u) << svg;
    const double x = AttributeValues(svg, "x")[0], y = AttributeValues(svg, "y")[0];
    const size_t open = svg.find('>', svg.find("<text")), close = svg.find("</text>");
    const std::string shown = svg.substr(open + 1, close - open - 1);
    ASSERT_GT(shown.size(), 10u);
    ASSERT_LT(shown.size(), 60u);
    // The written start lies on the baseline, a whole number of digits on from the text's start,
    // and the written digits are the ones that stand there.
    const double dx = x - (40 + start.x * 9.2), dy = (40 + (100 - start.y) * 9.2) - y;
    const double along = dx * c + dy * s;
    EXPECT_NEAR(dy * c - dx * s, 0.0, 0.01);
    const double first = std::round(along / kStepPx);
    EXPECT_NEAR(along, first * kStepPx, 0.01);
    EXPECT_EQ(shown, std::string(digits.begin() + static_cast<long>(first),
                                 digits.begin() + static_cast<long>(first + shown.size())));
    EXPECT_NEAR(AttributeValues(svg, "textLength")[0], kStepPx * shown.size(), 0.01);
    // Both ends of what is written lie outside the picture.
    const double length = kStepPx * shown.size();
    for (preview::Pt end : {preview::Pt{x, y}, preview::Pt{x + c * length, y - s * length}}) {
      EXPECT_FALSE(end.x > 0 && end.x < 1000 && end.y > 0 && end.y < 1000) << end.x << " " << end.y;
    }
    EXPECT_EQ(XmlFault(svg), "");
  }
  // Two characters a billion units high across the picture: each a hundred million pictures.
  const std::string huge = write(Label{{-5e8, -1e8}, 0, 1e9, 1e9, u"AB", 0});
  EXPECT_EQ(huge.find("<text"), std::string::npos) << huge;
}

// Every UTF-16 code unit in a text, alone and between letters, still gives a document that
// parses: what XML does not admit is replaced.
TEST(PreviewSvg, EveryCodeUnitInATextGivesWellFormedXml) {
  std::u16string all;
  for (char32_t u = 0; u <= 0xFFFF; ++u) {
    all += u'a';
    all += static_cast<char16_t>(u);
  }
  Scene scene;
  scene.labels.push_back(Label{{0, 0}, 0, 10, 100, all, 0});
  scene.labels.push_back(Label{{0, 20}, 0, 10, 100, u"\U0001F600 \xD83D", 0});  // pair, lone half
  const std::string svg = RenderSvg(scene);
  EXPECT_EQ(XmlFault(svg), "");
  EXPECT_NE(svg.find("\xF0\x9F\x98\x80 \xEF\xBF\xBD<"), std::string::npos);  // U+1F600, U+FFFD
  EXPECT_NE(svg.find("a\ta\na"), std::string::npos);  // tab, LF and CR are kept
  EXPECT_NE(svg.find("a\ra"), std::string::npos);
}

// The document goes to its stream in pieces as it is written, not built whole first.
TEST(PreviewSvg, DocumentIsStreamedInPieces) {
  struct CountingBuffer : std::streambuf {
    std::streamsize largest = 0, total = 0;
    std::streamsize xsputn(const char*, std::streamsize n) override {
      largest = std::max(largest, n);
      total += n;
      return n;
    }
    int overflow(int c) override { return ++total, c; }
  } counter;
  std::ostream out(&counter);
  const preview::PictureSource source = [](preview::SceneSink& sink) {
    for (int i = 0; i < 20000; ++i) {
      sink.Draw(Path{{{0.0 + i, 0}, {i + 0.5, 100}}, false, false, 0, 1});
    }
  };
  ASSERT_TRUE(preview::WriteSvg(out, source));
  EXPECT_GT(counter.total, 2'000'000);
  EXPECT_LT(counter.largest, 100'000);
}

}  // namespace
