// A small SVG text builder: numbers written exactly and locale-free, texts escaped.
#pragma once

#include <string>
#include <string_view>

namespace preview {

// Appends the shortest text that reads back as the same double ("12.5", "-3").
void AppendNumber(std::string& out, double value);

// Appends a UTF-16 text as UTF-8, escaped for an XML attribute or element body. Every code unit
// that XML 1.0 does not admit (control characters but tab, LF and CR; U+FFFE and U+FFFF; a
// surrogate without its partner) becomes U+FFFD, so the document always parses.
void AppendXmlText(std::string& out, std::u16string_view text);

// "#rrggbb" for an RGB value red + 256 * green + 65536 * blue.
std::string ColourHex(int rgb);

}  // namespace preview
