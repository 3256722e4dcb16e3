#include "platform/TextCodec.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

unsigned char ByteAt(std::string_view bytes, size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

bool IsContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Decodes one multi-byte sequence starting at bytes[i] (a byte of 0x80 or above). Returns the
// number of bytes consumed (at least 1) and the code point, or -1 as the code point when the
// bytes form no valid sequence; the consumed bytes are then the maximal invalid subpart.
size_t DecodeSequence(std::string_view bytes, size_t i, int32_t& codePoint) {
  const unsigned char lead = ByteAt(bytes, i);
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    codePoint = -1;
    return 1;
  }
  int32_t value = lead & (0x3F >> (length - 1));
  for (size_t k = 1; k < length; ++k) {
    if (i + k >= bytes.size()) {
      codePoint = -1;
      return k;
    }
    const unsigned char b = ByteAt(bytes, i + k);
    const bool valid = (k == 1) ? (b >= low && b <= high) : IsContinuation(b);
    if (!valid) {
      codePoint = -1;
      return k;
    }
    value = (value << 6) | (b & 0x3F);
  }
  codePoint = value;
  return length;
}

}  // namespace

TextEncoding EncodingByMark(std::string_view head, size_t& markLength) {
  const struct {
    std::string_view mark;
    TextEncoding encoding;
  } marks[] = {{kUtf8Mark, TextEncoding::Utf8},
               {kUtf16LEMark, TextEncoding::Utf16LE},
               {kUtf16BEMark, TextEncoding::Utf16BE}};
  for (const auto& m : marks) {
    if (head.starts_with(m.mark)) {
      markLength = m.mark.size();
      return m.encoding;
    }
  }
  markLength = 0;
  return TextEncoding::Ansi;
}

size_t DecodeUtf8(const char* in, size_t count, char16_t* out) {
  char16_t* const first = out;
  std::string_view bytes(in, count);
  size_t i = 0;
  while (i < count) {
    // ASCII runs go eight bytes at a time. The block is read whole before any of it is
    // written, which keeps the decoding safe when out lies below in within one buffer.
    while (i + 8 <= count) {
      unsigned char block[8];
      std::memcpy(block, in + i, 8);
      uint64_t word;
      std::memcpy(&word, block, 8);
      if (word & 0x8080808080808080ull) break;
      for (int k = 0; k < 8; ++k) out[k] = block[k];
      out += 8;
      i += 8;
    }
    if (i >= count) break;
    const unsigned char b = ByteAt(bytes, i);
    if (b < 0x80) {
      *out++ = b;
      ++i;
      continue;
    }
    int32_t codePoint;
    i += DecodeSequence(bytes, i, codePoint);
    if (codePoint < 0) {
      *out++ = kReplacementCharacter;
    } else if (codePoint < 0x10000) {
      *out++ = static_cast<char16_t>(codePoint);
    } else {
      codePoint -= 0x10000;
      *out++ = static_cast<char16_t>(0xD800 + (codePoint >> 10));
      *out++ = static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
  }
  return static_cast<size_t>(out - first);
}

size_t DecodeUtf16(const char* in, size_t count, bool bigEndian, char16_t* out) {
  const size_t units = count / 2;
  const int highByte = bigEndian ? 0 : 1;
  for (size_t u = 0; u < units; ++u) {
    const unsigned hi = static_cast<unsigned char>(in[2 * u + highByte]);
    const unsigned lo = static_cast<unsigned char>(in[2 * u + 1 - highByte]);
    out[u] = static_cast<char16_t>((hi << 8) | lo);
  }
  if (count % 2 == 0) return units;
  out[units] = kReplacementCharacter;
  return units + 1;
}

void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& text) {
  const size_t start = text.size();
  text.resize(start + bytes.size());  // never more code units than bytes
  text.resize(start + DecodeUtf8(bytes.data(), bytes.size(), text.data() + start));
}

void AppendUtf16BytesAsUtf16(std::string_view bytes, bool bigEndian, std::u16string& text) {
  const size_t start = text.size();
  text.resize(start + (bytes.size() + 1) / 2);
  DecodeUtf16(bytes.data(), bytes.size(), bigEndian, text.data() + start);
}

void AppendUtf16AsUtf8(std::u16string_view text, std::string& bytes) {
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    uint32_t c = text[i];
    if (c < 0x80) {
      bytes.push_back(static_cast<char>(c));
      continue;
    }
    if (c >= 0xD800 && c <= 0xDFFF) {
      const bool paired =
          c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
      if (paired) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        ++i;
      } else {
        c = kReplacementCharacter;
      }
    }
    if (c < 0x800) {
      bytes.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else if (c < 0x10000) {
      bytes.push_back(static_cast<char>(0xE0 | (c >> 12)));
      bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(0xF0 | (c >> 18)));
      bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    bytes.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

bool PathToUtf8(std::u16string_view path, std::string& utf8) {
  for (size_t i = 0; i < path.size(); ++i) {
    const char16_t c = path[i];
    if (c == 0) return false;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < path.size() && path[i + 1] >= 0xDC00 &&
        path[i + 1] <= 0xDFFF) {
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      return false;
    }
  }
  utf8.clear();
  AppendUtf16AsUtf8(path, utf8);
  return true;
}

}  // namespace platform
