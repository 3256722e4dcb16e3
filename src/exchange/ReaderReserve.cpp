// Reserving the entity tables' storage before a file is read.
//
// Judged by its key alone, each line of the host's file can add at most one entity, to one of a
// few tables. Counting these lines first lets every table be reserved once, so that a large
// selection is read without moving a table to new storage as it grows: moving would cost time and,
// while the old and the new storage both exist, memory. Only the key of each line is looked at,
// in the file's own bytes where it is in a byte encoding. The counts are upper bounds for the
// lines the host writes (a
// "ci" line may become a circle or an arc); storage that is reserved but never filled stays
// untouched, and a table that receives more than was counted (a line of an unknown key taken for a
// segment) simply grows. The tables' lengths still follow the blocks-of-1000 rule as entities
// arrive.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <new>
#include <string_view>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "platform/Platform.h"

namespace {

// The line start in which the key is looked for: an entity key has two letters, and there is room
// for a few blanks before it and the separator after it.
constexpr size_t kKeyRoom = 8;

// The key of a line, looked for in its start: the first run of characters up to a blank, tab,
// double quote or "=". A key cut off by the end of the start is longer than any entity key.
template <typename Char>
std::basic_string_view<Char> KeyOf(std::basic_string_view<Char> line) {
  line = line.substr(0, kKeyRoom);
  size_t begin = 0;
  while (begin < line.size() && IsSeparator(line[begin])) ++begin;
  size_t end = begin;
  while (end < line.size() && !EndsField(line[end])) ++end;
  return line.substr(begin, end - begin);
}

// Every entity key has two letters: the key's code is the two code units in one number.
template <typename Char>
constexpr uint32_t KeyCode(std::basic_string_view<Char> key) {
  return key.size() == 2 ? UnitValue(key[0]) | UnitValue(key[1]) << 16 : 0;
}

// The kinds that a line of each entity key may add, as one bit per kind number: the keys and
// kinds of kEntityKinds turned around, once, when the program is compiled.
struct KeyKinds {
  uint32_t code;
  uint32_t kinds;
};

constexpr size_t kKeyCount = [] {
  size_t n = 0;
  ForEachKind([&n](const auto& kind) { n += kind.keys.size(); });
  return n;
}();

constexpr std::array<KeyKinds, kKeyCount> kKeyKinds = [] {
  std::array<KeyKinds, kKeyCount> table{};
  size_t used = 0;
  ForEachKind([&](const auto& kind) {
    for (std::u16string_view key : kind.keys) {
      size_t k = 0;
      while (k < used && table[k].code != KeyCode(key)) ++k;
      if (k == used) table[used++].code = KeyCode(key);
      table[k].kinds |= uint32_t{1} << kind.yn;
    }
  });
  return table;
}();

static_assert(
    [] {
      bool twoLetters = true;
      ForEachKind([&](const auto& kind) {
        for (std::u16string_view key : kind.keys) twoLetters = twoLetters && key.size() == 2;
      });
      return twoLetters;
    }(),
    "the line start is searched for keys of two letters");

// Upper bounds of the entities that the lines can add, by the kind of their table.
struct ReadCounts {
  std::array<int64_t, kEntityKindCount + 1> kind{};
  int64_t entities = 0;

  template <typename Char>
  void Add(std::basic_string_view<Char> key) {
    // A line segment has no key: its line begins with a number.
    if (StartsLikeNumber(key)) return Count(uint32_t{1} << kKindLine);
    const uint32_t code = KeyCode(key);
    if (code == 0) return;
    for (const KeyKinds& k : kKeyKinds) {
      if (k.code == code) return Count(k.kinds);
    }
  }

  // One line that may add one entity to any one of the kinds given.
  void Count(uint32_t kinds) {
    ++entities;
    for (; kinds != 0; kinds &= kinds - 1) ++kind[static_cast<size_t>(std::countr_zero(kinds))];
  }
};

// Storage for `extra` more records, rounded up to the table's blocks of 1000. A table that
// already holds records (a further file read into the same drawing) grows by at least half its
// room, so that reading many files moves each table a few times in all, not once per file.
template <typename T>
void ReserveFor(EntityTable<T>& table, int32_t count, int64_t extra) {
  if (extra <= 0) return;
  int64_t wanted = (static_cast<int64_t>(count) + extra + 999) / 1000 * 1000;
  if (static_cast<size_t>(wanted) <= table.capacity()) return;
  const int64_t room = static_cast<int64_t>(table.capacity());
  if (count > 0) wanted = std::max(wanted, room + room / 2);
  try {
    table.reserve(static_cast<size_t>(wanted));
  } catch (const std::bad_alloc&) {
    // The counts are upper bounds; without the room the table still grows as entities arrive.
  }
}

}  // namespace

void TJGdata::ReserveReadTables(const std::u16string& fn) {
  class LinesToCounts final : public platform::LineReceiver {
   public:
    void BeginFile(platform::TextEncoding) override {}
    void ByteLine(std::string_view line) override { counts.Add(KeyOf(line)); }
    void TextLine(std::u16string_view line) override { counts.Add(KeyOf(line)); }
    ReadCounts counts;
  } receiver;
  platform::ReadFileLines(fn, receiver);
  const ReadCounts& c = receiver.counts;
  ReserveFor(EntNo, EntN, c.entities);
  ForEachKind([&](const auto& kind) {
    ReserveFor(TableOf(*this, kind), CountOf(*this, kind), c.kind[kind.yn]);
  });
}
