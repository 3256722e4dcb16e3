#include "util/Utf.h"

#include <cstdint>
#include <cstring>

namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes one multi-byte sequence starting at in[i] (a byte of 0x80 or above). Returns the number
// of bytes consumed (at least 1) and the code point, or -1 as the code point when the bytes form
// no valid sequence; the consumed bytes are then the maximal invalid subpart. The range of the
// second byte refuses overlong forms, encoded surrogates and values above U+10FFFF early.
size_t DecodeSequence(const char* in, size_t count, size_t i, int32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(in[i]);
  size_t length;
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    codePoint = -1;
    return 1;
  }
  int32_t value = lead & (0x3F >> (length - 1));
  for (size_t k = 1; k < length; ++k) {
    if (i + k >= count) {
      codePoint = -1;
      return k;
    }
    const auto byte = static_cast<unsigned char>(in[i + k]);
    const bool valid = k == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
    if (!valid) {
      codePoint = -1;
      return k;
    }
    value = (value << 6) | (byte & 0x3F);
  }
  codePoint = value;
  return length;
}

}  // namespace

void AppendCodePointAsUtf8(char32_t cp, std::string& bytes) {
  if (cp < 0x80) {
    bytes.push_back(static_cast<char>(cp));
    return;
  }
  if (cp < 0x800) {
    bytes.push_back(static_cast<char>(0xC0 | (cp >> 6)));
  } else if (cp < 0x10000) {
    bytes.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    bytes.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  } else {
    bytes.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    bytes.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    bytes.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
  }
  bytes.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
}

size_t DecodeUtf8(const char* in, size_t count, char16_t* out) {
  char16_t* const first = out;
  size_t i = 0;
  while (i < count) {
    // Runs of ASCII, the bulk of a host's file, go eight bytes at a time.
    while (i + 8 <= count) {
      uint64_t word;
      std::memcpy(&word, in + i, 8);
      if (word & 0x8080808080808080ull) break;
      for (int k = 0; k < 8; ++k) out[k] = static_cast<unsigned char>(in[i + k]);
      out += 8;
      i += 8;
    }
    if (i >= count) break;
    const auto byte = static_cast<unsigned char>(in[i]);
    if (byte < 0x80) {
      *out++ = byte;
      ++i;
      continue;
    }
    // Kana and kanji, most characters beyond ASCII in a drawing's texts, are three bytes whose
    // lead byte sets no narrower range for the second: any two continuation bytes complete them.
    if (byte >= 0xE1 && byte <= 0xEF && byte != 0xED && i + 2 < count &&
        IsContinuation(static_cast<unsigned char>(in[i + 1])) &&
        IsContinuation(static_cast<unsigned char>(in[i + 2]))) {
      *out++ = static_cast<char16_t>((byte & 0x0F) << 12 |
                                     (static_cast<unsigned char>(in[i + 1]) & 0x3F) << 6 |
                                     (static_cast<unsigned char>(in[i + 2]) & 0x3F));
      i += 3;
      continue;
    }
    int32_t codePoint;
    i += DecodeSequence(in, count, i, codePoint);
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

void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& text) {
  const size_t start = text.size();
  text.resize(start + bytes.size());  // never more code units than bytes
  text.resize(start + DecodeUtf8(bytes.data(), bytes.size(), text.data() + start));
}

void AppendUtf16AsUtf8(std::u16string_view text, std::string& bytes) {
  size_t units;
  for (size_t i = 0; i < text.size(); i += units) {
    const char32_t cp = CodePointAt(text, i, units);
    AppendCodePointAsUtf8(IsSurrogate(cp) ? kReplacementCharacter : cp, bytes);
  }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string text;
  AppendUtf8AsUtf16(utf8, text);
  return text;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string bytes;
  bytes.reserve(utf16.size());
  AppendUtf16AsUtf8(utf16, bytes);
  return bytes;
}
