/*
 * Joins and cuts UTF-16 paths as plain text; the cuts scan from the end, so the last delimiter or
 * dot decides.
 */
#include "platform/Paths.h"

namespace platform {

std::u16string JoinPath(const std::u16string& folder, const std::u16string& name) {
  if (folder.empty() || IsPathDelimiter(folder.back())) return folder + name;
  return folder + FolderSeparator() + name;
}

std::u16string FolderOf(const std::u16string& path) {
  for (size_t i = path.size(); i > 0; --i) {
    if (IsPathDelimiter(path[i - 1])) return path.substr(0, i);
  }
  return std::u16string();
}

std::u16string WithExtension(const std::u16string& path, const std::u16string& ext) {
  for (size_t i = path.size(); i > 0; --i) {
    const char16_t c = path[i - 1];
    // A dot in a folder name starts no extension: "a.b/c" with ".txt" becomes "a.b/c.txt".
    if (IsPathDelimiter(c)) break;
    if (c == u'.') return path.substr(0, i - 1) + ext;
  }
  return path + ext;
}

}  // namespace platform
