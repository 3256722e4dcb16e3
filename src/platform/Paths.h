// The system's rules for path names: which characters separate folders, the folder part of a
// path and its extension. Pure text work on UTF-16 paths; nothing here touches the file system.
#pragma once

#include <string>

namespace platform {

// True for a character that ends a folder or drive part of a path: "/" on POSIX, where a
// backslash is an ordinary character of a name; "\", "/" and the drive's ":" on Windows.
bool IsPathDelimiter(char16_t c);

// The folder part of a path, with its trailing delimiter ("" when the path has no folder).
std::u16string FolderOf(const std::u16string& path);

// The path with its last extension replaced by ext (appended when the name has none).
std::u16string WithExtension(const std::u16string& path, const std::u16string& ext);

}  // namespace platform
