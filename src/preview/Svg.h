// A small SVG text builder: numbers written exactly and locale-free, texts escaped.
#pragma once

#include <string>
#include <string_view>

namespace preview {

// Appends the shortest text that reads back as the same double ("12.5", "-3").
void AppendNumber(std::string& out, double value);

// Appends UTF-8 text escaped for an XML attribute or element body.
void AppendEscaped(std::string& out, std::string_view utf8);

// "#rrggbb" for an RGB value red + 256 * green + 65536 * blue.
std::string ColourHex(int rgb);

}  // namespace preview
