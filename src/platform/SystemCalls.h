// The primitives each system implementation (posix/, win32/) provides to the common part of the
// platform layer. Internal to the layer; nothing here throws.
#pragma once

#include <string>
#include <string_view>

namespace platform::system {

// Reads the whole file into bytes. False when it cannot be opened or read (a folder included).
bool ReadWholeFile(const std::u16string& path, std::string& bytes);

// Replaces the file atomically with bytes: a temporary file of a unique name in the same folder
// is written and flushed, then renamed over the target. On failure the temporary file is
// removed, the target is untouched, and the result is false. Honours WriteFailureAfterBytes().
bool ReplaceFileWith(const std::u16string& path, std::string_view bytes);

// Decodes bytes in the ANSI code page; invalid bytes become U+FFFD.
std::u16string DecodeAnsi(std::string_view bytes);

// Encodes text in the ANSI code page; characters the code page cannot hold become "?".
std::string EncodeAnsi(std::u16string_view text);

// The real state of the Esc key.
bool EscapeKeyHeld();

}  // namespace platform::system

namespace platform {

// The byte count after which writes fail, as set by SetWriteFailureAfterBytes; -1 when off.
long long WriteFailureAfterBytes();

}  // namespace platform
