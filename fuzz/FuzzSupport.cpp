/*
 * Gives the fuzz targets a per-process folder, whole-file reads and writes by UTF-16 path, and a
 * check of a loaded exchange store. A failed check ends in Fail, which prints its reason and
 * aborts, so control does not come back to the target. CheckStore first goes through the kinds for
 * counts and table lengths, and follows the order entries only once those agree.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "exchange/EntityKinds.h"
#include "util/Utf.h"

namespace fuzzing {

const std::u16string& ScratchDir() {
  static const std::u16string dir = [] {
    // Every run writes and re-reads files, and a save flushes them to the disk: a folder in
    // memory keeps the runs fast where one is available.
    const bool inMemory = access("/dev/shm", W_OK) == 0;
    char pattern[] = "/dev/shm/arcdim-fuzz-XXXXXX";
    char fallback[] = "/tmp/arcdim-fuzz-XXXXXX";
    const char* made = mkdtemp(inMemory ? pattern : fallback);
    if (!made) Fail("cannot create a scratch folder");
    // mkdtemp returns its own argument, an array that dies with this lambda, so the name is copied
    // into a static the exit handler can still read.
    static const std::string created = made;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(created, ignored);
    });
    return Utf8ToUtf16(std::string(made) + "/");
  }();
  return dir;
}

void WriteBytes(const std::u16string& path, const uint8_t* data, size_t size) {
  std::ofstream file(Utf16ToUtf8(path), std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadBytes(const std::u16string& path) {
  std::ifstream file(Utf16ToUtf8(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

namespace {

template <typename T>
void CheckTable(const EntityTable<T>& table, int32_t count, const char* name) {
  // Rounds up to whole blocks: 1 and 1000 both give 1000, 1001 gives 2000.
  const size_t expected = count == 0 ? 0 : ((static_cast<size_t>(count) + 999) / 1000) * 1000;
  if (count < 0 || table.size() != expected) {
    std::fprintf(stderr, "table %s: count %d, length %zu\n", name, count, table.size());
    Fail("table length breaks the blocks-of-1000 rule");
  }
}

}  // namespace

void CheckStore(const TJGdata& jg) {
  // 64 bits wide, so that adding the 32-bit counts cannot overflow.
  int64_t sum = 0;
  ForEachKind([&](const auto& kind) {
    sum += CountOf(jg, kind);
    CheckTable(TableOf(jg, kind), CountOf(jg, kind), kind.name);
  });
  if (sum != jg.EntN) Fail("EntN differs from the sum of the kind counts");
  // Must come before the loop, which indexes EntNo up to EntN.
  CheckTable(jg.EntNo, jg.EntN, "EntNo");
  for (int32_t i = 0; i < jg.EntN; ++i) {
    if (!VisitEntity(jg, jg.EntNo[static_cast<size_t>(i)], [](const auto&, const auto&) {})) {
      Fail("an order entry names no stored record");
    }
  }
  if (jg.IPoints.size() != 100 || jg.LGrpStat.size() != 16 || jg.LayName.size() != 256) {
    Fail("a fixed table changed its length");
  }
}

}  // namespace fuzzing
