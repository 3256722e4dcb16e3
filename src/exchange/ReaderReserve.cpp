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

#include "exchange/EntityKeyCodes.h"
#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "platform/LineBreaks.h"
#include "platform/Platform.h"

namespace {

// The line start in which the key is looked for: an entity key has two letters, and there is room
// for a few blanks before it and the separator after it.
constexpr size_t kKeyRoom = 8;

// What the key of a line tells the count: the line's key is the first run of characters of its
// start up to a blank, tab, double quote or "=" (a key cut off by the end of the start is longer
// than any entity key). Only two things matter, and they are told from the key's first three
// characters, without finding where a longer key ends: whether it begins like a number, and the
// code of a key of two characters (0 for any other).
struct LineKey {
  bool number = false;
  uint32_t code = 0;
};

template <typename Char>
LineKey KeyOf(std::basic_string_view<Char> line) {
  const size_t room = std::min(line.size(), kKeyRoom);
  size_t begin = 0;
  while (begin < room && IsSeparator(line[begin])) ++begin;
  if (begin == room) return {};
  if (StartsLikeNumber(std::basic_string_view<Char>(line.data() + begin, 1))) return {true, 0};
  const bool two = begin + 2 <= room && !EndsField(line[begin]) && !EndsField(line[begin + 1]) &&
                   (begin + 2 == room || EndsField(line[begin + 2]));
  return {false, two ? KeyCode(line[begin], line[begin + 1]) : 0};
}

// Upper bounds of the entities that the lines can add: the lines of each entity key, and those
// that begin with a number, counted as they come and turned into counts of kinds at the end.
struct ReadCounts {
  std::array<int64_t, entity_key_codes::kPlaces + 1> byPlace{};  // the last: lines of no entity key
  int64_t segments = 0;

  void Add(LineKey key) {
    // A line segment has no key: its line begins with a number.
    if (key.number) {
      ++segments;
    } else {
      ++byPlace[EntityKeyPlace(key.code)];
    }
  }

  // The lines that may add an entity of each kind, and that may add an entity at all.
  std::array<int64_t, kEntityKindCount + 1> Kinds() const {
    std::array<int64_t, kEntityKindCount + 1> kind{};
    kind[kKindLine] = segments;
    for (size_t p = 0; p < entity_key_codes::kPlaces; ++p) {
      for (uint32_t k = entity_key_codes::kKeyKinds[p].kinds; k != 0; k &= k - 1) {
        kind[static_cast<size_t>(std::countr_zero(k))] += byPlace[p];
      }
    }
    return kind;
  }
  int64_t Entities() const {
    int64_t n = segments;
    for (size_t p = 0; p < entity_key_codes::kPlaces; ++p) n += byPlace[p];
    return n;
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
    void ByteLines(std::string_view lines) override {
      platform::SplitLines(lines, [this](std::string_view line) { ByteLine(line); });
    }
    void TextLine(std::u16string_view line) override { counts.Add(KeyOf(line)); }
    ReadCounts counts;
  } receiver;
  platform::ReadFileLines(fn, receiver);
  const std::array<int64_t, kEntityKindCount + 1> kinds = receiver.counts.Kinds();
  ReserveFor(EntNo, EntN, receiver.counts.Entities());
  ForEachKind([&](const auto& kind) {
    ReserveFor(TableOf(*this, kind), CountOf(*this, kind), kinds[kind.yn]);
  });
}
