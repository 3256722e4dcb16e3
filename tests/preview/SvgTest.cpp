#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "preview/Preview.h"

namespace {

using preview::Curve;
using preview::Label;
using preview::Path;
using preview::Scene;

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
  static const std::regex entity("&(amp|lt|gt|quot|apos);");
  static const std::regex tag(R"re(<(/?)([A-Za-z_][\w:.-]*)((?:\s+[\w:.-]+="[^"<]*")*)\s*(/?)>)re");
  std::vector<std::string> open;
  size_t i = doc.find("?>");
  if (doc.rfind("<?xml ", 0) != 0 || i == std::string::npos) return "no declaration";
  for (i += 2; i < doc.size();) {
    if (doc[i] == '&') {
      std::smatch m;
      const std::string rest = doc.substr(i, 8);
      if (!std::regex_search(rest, m, entity) || m.position(0) != 0) {
        return "bare & at " + std::to_string(i);
      }
      i += m.length(0);
    } else if (doc[i] == '<') {
      const size_t end = doc.find('>', i);
      if (end == std::string::npos) return "unclosed tag";
      const std::string markup = doc.substr(i, end + 1 - i);
      std::smatch m;
      if (!std::regex_match(markup, m, tag)) return "bad tag " + markup.substr(0, 80);
      if (m[1].length() > 0) {
        if (open.empty() || open.back() != m[2]) return "misnested " + markup;
        open.pop_back();
      } else if (m[4].length() == 0) {
        open.push_back(m[2]);
      }
      i = end + 1;
    } else if (doc[i] == '>') {
      return "bare > at " + std::to_string(i);
    } else {
      ++i;
    }
  }
  return open.empty() ? "" : "unclosed " + open.back();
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
  const std::string svg = preview::RenderSvg(scene);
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
  const std::string svg = preview::RenderSvg(scene);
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
  const std::string svg = preview::RenderSvg(scene);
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
  const std::string svg = preview::RenderSvg(scene);
  EXPECT_NE(svg.find("&lt;a&amp;&quot;b&quot;&gt;"), std::string::npos);
  EXPECT_EQ(svg.find("nan"), std::string::npos);
  EXPECT_EQ(svg.find("inf"), std::string::npos);
  EXPECT_NE(svg.find("width=\"1000\" height=\"1000\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("M960 500 L40 500"), std::string::npos) << svg;  // the horizontal line
  static const std::regex sized(R"re(\s(font-size|r|x|y|cx|cy|width|height)="([^"]*)")re");
  for (std::sregex_iterator m(svg.begin(), svg.end(), sized), end; m != end; ++m) {
    const double value = std::strtod((*m)[2].str().c_str(), nullptr);
    EXPECT_TRUE(value >= -1 && value <= 1001) << (*m)[0];
  }
  EXPECT_EQ(XmlFault(svg), "");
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
  const std::string svg = preview::RenderSvg(scene);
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
  const preview::SceneSource source = [](preview::SceneSink& sink) {
    for (int i = 0; i < 20000; ++i) {
      sink.Draw(Path{{{0.0 + i, 0}, {i + 0.5, 100}}, false, false, 0, 1});
    }
  };
  ASSERT_TRUE(preview::WriteSvg(out, source));
  EXPECT_GT(counter.total, 2'000'000);
  EXPECT_LT(counter.largest, 100'000);
}

}  // namespace
