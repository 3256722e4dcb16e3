/*
 * Tells a text's encoding from its first bytes, decodes UTF-16 in either byte order, and converts
 * paths to UTF-8.
 */
#include "platform/TextCodec.h"

namespace platform {

TextEncoding EncodingByMark(std::string_view head, size_t& markLength) {
  const struct {
    std::string_view mark;
    TextEncoding encoding;
  } marks[] = {{kUtf8Mark, TextEncoding::Utf8},
               {kUtf16LEMark, TextEncoding::Utf16LE},
               {kUtf16BEMark, TextEncoding::Utf16BE}};
  // No mark is the beginning of another, so the order of these tests does not matter.
  for (const auto& m : marks) {
    if (head.starts_with(m.mark)) {
      markLength = m.mark.size();
      return m.encoding;
    }
  }
  markLength = 0;
  return TextEncoding::Ansi;
}

size_t DecodeUtf16(const char* in, size_t count, bool bigEndian, char16_t* out) {
  const size_t units = count / 2;
  const int highByte = bigEndian ? 0 : 1;
  for (size_t u = 0; u < units; ++u) {
    const unsigned hi = static_cast<unsigned char>(in[2 * u + highByte]);
    const unsigned lo = static_cast<unsigned char>(in[2 * u + 1 - highByte]);
    // Both bytes are read before this write covers them, which is what lets out be the same
    // address as in.
    out[u] = static_cast<char16_t>((hi << 8) | lo);
  }
  if (count % 2 == 0) return units;
  out[units] = kReplacementCharacter;
  return units + 1;
}

bool PathToUtf8(std::u16string_view path, std::string& utf8) {
  size_t units;
  for (size_t i = 0; i < path.size(); i += units) {
    const char32_t c = CodePointAt(path, i, units);
    if (c == 0 || IsSurrogate(c)) return false;
  }
  // The whole path has been checked by now, so a refused path leaves utf8 as it was.
  utf8.clear();
  AppendUtf16AsUtf8(path, utf8);
  return true;
}

}  // namespace platform
