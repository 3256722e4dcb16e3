// Where the tests' fixture files lie: the folder tests/data of the source tree. Kept out of the
// test files' compile options, so that their compilations are the same in every checkout and a
// compiler cache serves one checkout's results to the next.
#pragma once

#include <filesystem>
#include <string_view>

// tests/data of the source tree (defined in a file of its own, which includes nothing).
const char* TestDataFolder();

// The path of a file or folder given relative to tests/data ("reader/selection.txt").
inline std::filesystem::path TestDataPath(std::string_view relative) {
  return std::filesystem::path(TestDataFolder()) / relative;
}
