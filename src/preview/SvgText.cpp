/*
 * Formats numbers, texts and colours for SVG markup, leaving the decoding of UTF-16 and the
 * encoding of UTF-8 to the shared helpers and keeping the XML rules here.
 */
#include "preview/SvgText.h"

#include <charconv>
#include <cmath>

#include "util/Utf.h"

namespace preview {

namespace {

// XML 1.0's characters: tab, LF, CR, U+0020 to U+D7FF, U+E000 to U+FFFD, and above U+FFFF.
bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

void AppendNumber(std::string& out, double value) {
  // An infinity or NaN would come out as "inf" or "nan", which SVG does not read as a number.
  if (!std::isfinite(value)) value = 0.0;
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendXmlText(std::string& out, std::u16string_view text) {
  size_t units;
  for (size_t i = 0; i < text.size(); i += units) {
    // Sets units, the loop's step, so a surrogate pair is taken as one character.
    const char32_t c = CodePointAt(text, i, units);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        AppendCodePointAsUtf8(IsXmlChar(c) ? c : kReplacementCharacter, out);
    }
  }
}

std::string ColourHex(int rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Red is the low byte: 0x0000E0 gives "#e00000".
  const int channels[3] = {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF};
  std::string hex = "#";
  for (int c : channels) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

}  // namespace preview
