// A whole file's lines as the platform's line reading gives them, for checking what was written.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Platform.h"

// Reads the whole file into lines, as platform::ReadTextLines gives them. On failure lines and
// encoding are left as they were.
inline bool LoadTextLines(const std::u16string& path, std::vector<std::u16string>& lines,
                          platform::TextEncoding& encoding) {
  std::vector<std::u16string> loaded;
  platform::TextEncoding found = platform::TextEncoding::Ansi;
  const bool read = platform::ReadTextLines(
      path, found, [&loaded](std::u16string_view line) { loaded.emplace_back(line); });
  if (!read) return false;
  lines = std::move(loaded);
  encoding = found;
  return true;
}
