// Conversions between UTF-16 (the core's texts) and UTF-8 (files, the console, POSIX paths).
// Invalid sequences become U+FFFD; nothing throws.
#pragma once

#include <string>
#include <string_view>

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
