// The Unicode encodings of text files beyond the program's UTF-8 codec (util/Utf.h): byte-order
// marks, UTF-16 in either byte order, and the UTF-8 form of a POSIX path. Nothing throws.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "util/Utf.h"

namespace platform {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

// The encoding that the first bytes of a file announce by their byte-order mark (ANSI without
// one), and the length of the mark.
TextEncoding EncodingByMark(std::string_view head, size_t& markLength);

// Decodes count bytes of UTF-16, little-endian or big-endian, into out, which has room for
// (count + 1) / 2 code units, and returns the number written. A last lone byte becomes U+FFFD;
// surrogates are kept as they stand, paired or not. out may be the same address as in.
size_t DecodeUtf16(const char* in, size_t count, bool bigEndian, char16_t* out);

// The UTF-8 form of a path for the POSIX calls; false when the path holds a NUL or an unpaired
// surrogate, which would name a different file than the one asked for.
bool PathToUtf8(std::u16string_view path, std::string& utf8);

}  // namespace platform
