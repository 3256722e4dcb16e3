// The system's rules for path names: which characters separate folders, joining a folder and a
// name, the folder part of a path and its extension. Pure text work on UTF-16 paths; nothing here
// touches the file system.
#pragma once

#include <string>

namespace platform {

// True for a character that ends a folder or drive part of a path: "/" on POSIX, where a
// backslash is an ordinary character of a name; "\", "/" and the drive's ":" on Windows.
bool IsPathDelimiter(char16_t c);

// The separator the system puts between a folder and a name: "/" on POSIX, "\" on Windows.
char16_t FolderSeparator();

// The path of name inside folder: the separator goes between them unless folder is empty (the
// current folder) or already ends with a delimiter. For a name without a delimiter, FolderOf of
// the result is folder with its trailing delimiter: the file lies in folder itself.
std::u16string JoinPath(const std::u16string& folder, const std::u16string& name);

// The folder part of a path, with its trailing delimiter ("" when the path has no folder).
std::u16string FolderOf(const std::u16string& path);

// The path with its last extension replaced by ext (appended when the name has none).
std::u16string WithExtension(const std::u16string& path, const std::u16string& ext);

}  // namespace platform
