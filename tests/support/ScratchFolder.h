// A fresh folder under the system's temporary folder for one test, removed with everything in it
// at the end, and helpers to put bytes into files and take them out again.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// The mark that opens a UTF-8 file.
inline const std::string kUtf8Mark = "\xEF\xBB\xBF";

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ScratchFolder {
 public:
  ScratchFolder() {
    // The test's name tells a left-over folder's origin; the clock and the counter keep two
    // programs running the same test at once (the native and sanitizer builds) and two folders
    // of one test apart.
    static std::atomic<unsigned> counter{0};
    std::string name = "arcdim-";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
      name += std::string(info->test_suite_name()) + "-" + info->name() + "-";
    }
    name += std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()) + "-" +
            std::to_string(++counter);
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised tests carry a slash in their names
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path Path(const std::filesystem::path& entry) const { return path_ / entry; }
  // The full name of an entry, as the program's own file routines take it.
  std::u16string Name(const std::filesystem::path& entry) const { return Path(entry).u16string(); }

  void Write(const std::filesystem::path& entry, const std::string& bytes) const {
    WriteBytes(Path(entry), bytes);
  }
  std::string Read(const std::filesystem::path& entry) const { return ReadBytes(Path(entry)); }
  bool Exists(const std::filesystem::path& entry) const {
    return std::filesystem::exists(Path(entry));
  }

  // The names of the entries in the folder, to show that nothing else was left behind.
  std::set<std::u16string> Entries() const {
    std::set<std::u16string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.insert(entry.path().filename().u16string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};
