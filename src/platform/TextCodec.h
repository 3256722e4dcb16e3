// The Unicode encodings of text files, decoded and encoded without the operating system: UTF-8
// and UTF-16 in either byte order. Invalid sequences become U+FFFD; nothing throws.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace platform {

// What an invalid sequence decodes to.
inline constexpr char16_t kReplacementCharacter = u'\uFFFD';

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// The encoding that the first bytes of a file announce by their byte-order mark (ANSI without
// one), and the length of the mark.
TextEncoding EncodingByMark(std::string_view head, size_t& markLength);

// Decodes count UTF-8 bytes at in into out, which has room for count code units, and returns
// the number of code units written. Each maximal invalid subpart becomes one U+FFFD. out may lie
// in the same buffer as in when it starts at least count bytes before in: no code unit is then
// written over a byte not yet read.
size_t DecodeUtf8(const char* in, size_t count, char16_t* out);

// Decodes count bytes of UTF-16, little-endian or big-endian, into out, which has room for
// (count + 1) / 2 code units, and returns the number written. A last lone byte becomes U+FFFD;
// surrogates are kept as they stand, paired or not. out may be the same address as in.
size_t DecodeUtf16(const char* in, size_t count, bool bigEndian, char16_t* out);

// Appends the UTF-8 bytes to text. Each maximal invalid subpart becomes one U+FFFD.
void AppendUtf8AsUtf16(std::string_view bytes, std::u16string& text);

// Appends the UTF-16 bytes, little-endian or big-endian, to text. A last lone byte becomes
// U+FFFD; surrogates are kept as they stand, paired or not.
void AppendUtf16BytesAsUtf16(std::string_view bytes, bool bigEndian, std::u16string& text);

// Appends text to bytes as UTF-8. An unpaired surrogate, which UTF-8 cannot hold, becomes U+FFFD.
void AppendUtf16AsUtf8(std::u16string_view text, std::string& bytes);

// The UTF-8 form of a path for the POSIX calls; false when the path holds a NUL or an unpaired
// surrogate, which would name a different file than the one asked for.
bool PathToUtf8(std::u16string_view path, std::string& utf8);

}  // namespace platform
