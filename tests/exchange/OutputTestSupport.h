// Helpers for the output command tests: the buffer's lines as UTF-8 for readable comparisons,
// and a scratch folder for saved files.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "util/Utf.h"

namespace output_test {

// The lines in use, t_Mem[0 .. t_MemN), from index `from` on.
inline std::vector<std::string> BufferLines(const TJGdata& jg, int32_t from = 0) {
  std::vector<std::string> lines;
  for (int32_t i = from; i < jg.t_MemN; ++i) lines.push_back(Utf16ToUtf8(jg.t_Mem[i]));
  return lines;
}

// Collects what each step appends to the buffer.
class BufferWatch {
 public:
  explicit BufferWatch(const TJGdata& jg) : jg_(jg), seen_(jg.t_MemN) {}
  // The lines appended since the previous call (or since construction).
  std::vector<std::string> NewLines() {
    std::vector<std::string> lines = BufferLines(jg_, seen_);
    seen_ = jg_.t_MemN;
    return lines;
  }

 private:
  const TJGdata& jg_;
  int32_t seen_;
};

// A fresh, empty folder below the system's temporary folder, removed again on destruction.
class ScratchFolder {
 public:
  ScratchFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The clock's count keeps two programs running the same test (two builds at once) apart.
    std::string name = std::string("arcdim-") + info->test_suite_name() + "-" + info->name() + "-" +
                       std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path Path(const char* leaf) const { return path_ / leaf; }
  std::u16string Name(const char* leaf) const { return Path(leaf).u16string(); }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

}  // namespace output_test
