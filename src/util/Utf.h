// The program's one codec between UTF-16 (the core's texts) and UTF-8 (files, the console, POSIX
// paths, the dump and the picture). Invalid UTF-8 and unpaired surrogates become U+FFFD where a
// routine says so; nothing throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What an invalid sequence decodes to.
inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

// The one test of each surrogate range of UTF-16.
constexpr bool IsSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}
constexpr bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// The code point that starts at text[i] (i < text.size()) and the number of code units it takes:
// two for a surrogate pair, otherwise one. An unpaired surrogate comes back as it stands, for the
// caller to replace or escape.
constexpr char32_t CodePointAt(std::u16string_view text, size_t i, size_t& units) {
  const char16_t c = text[i];
  if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
    units = 2;
    return 0x10000 + ((char32_t{c} - 0xD800) << 10) + (char32_t{text[i + 1]} - 0xDC00);
  }
  units = 1;
  return c;
}

// Appends the UTF-8 form of one code point, which must not be a surrogate.
void AppendCodePointAsUtf8(char32_t codePoint, std::string& bytes);

// Decodes count UTF-8 bytes at in into out, which has room for count code units, and returns the
// number of code units written. Each maximal invalid subpart (a stray byte, or the valid start of
// a sequence that breaks off) becomes one U+FFFD, and decoding resumes at the byte that broke it.
size_t DecodeUtf8(const char* in, size_t count, char16_t* out);

// Appends the UTF-8 bytes to text, decoded as DecodeUtf8 decodes them.
void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& text);

// Appends text to bytes as UTF-8. An unpaired surrogate, which UTF-8 cannot hold, becomes U+FFFD.
void AppendUtf16AsUtf8(std::u16string_view text, std::string& bytes);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
