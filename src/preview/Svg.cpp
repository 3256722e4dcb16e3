/*
 * Builds the pieces of SVG text that need care: numbers, escaped texts and colours. Numbers and
 * texts are appended to the caller's string, so a document can grow in one buffer, and no state is
 * kept between calls. A text goes from UTF-16 units to code points, then through escaping or
 * replacement to UTF-8.
 */
#include "preview/Svg.h"

#include <charconv>
#include <cmath>

namespace preview {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// XML 1.0's characters: tab, LF, CR, U+0020 to U+D7FF, U+E000 to U+FFFD, and above U+FFFF.
bool IsXmlChar(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

void AppendNumber(std::string& out, double value) {
  if (!std::isfinite(value)) value = 0.0;
  if (value == 0.0) value = 0.0;  // no "-0"
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendXmlText(std::string& out, std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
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
        // A surrogate without its partner is still in c here and fails IsXmlChar, so U+FFFD is
        // written.
        AppendUtf8(out, IsXmlChar(c) ? c : kReplacement);
    }
  }
}

std::string ColourHex(int rgb) {
  static constexpr char kDigits[] = "0123456789abcdef";
  const int channels[3] = {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF};
  std::string hex = "#";
  for (int c : channels) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

}  // namespace preview
