// Reserving the entity tables' storage before a file is read.
//
// Judged by its key alone, each line of the host's file can add at most one entity, to one of a
// few tables. Counting these lines first lets every table be reserved once, so that a large
// selection is read without moving a table to new storage as it grows: moving would cost time and,
// while the old and the new storage both exist, memory. Only the start of each line is looked at,
// and the file is not decoded for it. The counts are upper bounds for the lines the host writes (a
// "ci" line may become a circle or an arc); storage that is reserved but never filled stays
// untouched, and a table that receives more than was counted (a line of an unknown key taken for a
// segment) simply grows. The tables' lengths still follow the blocks-of-1000 rule as entities
// arrive.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "platform/Platform.h"

using namespace std::string_view_literals;

namespace {

// The line start in which the key is looked for: an entity key has two letters, and there is room
// for a few blanks before it and the separator after it.
constexpr size_t kKeyRoom = 8;

// The key of a line: the first run of characters up to a blank, tab, double quote or "=".
std::u16string_view KeyOf(std::u16string_view line) {
  size_t begin = 0;
  while (begin < line.size() && IsSeparator(line[begin])) ++begin;
  size_t end = begin;
  while (end < line.size() && !EndsField(line[end])) ++end;
  return line.substr(begin, end - begin);
}

bool IsTextKey(std::u16string_view key) {
  static constexpr std::array<std::u16string_view, 10> kKeys = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                                u"cp", u"ct", u"ck", u"cz", u"c2"};
  for (std::u16string_view k : kKeys) {
    if (key == k) return true;
  }
  return false;
}

// Upper bounds of the entities that the lines can add, by the kind of their table.
struct ReadCounts {
  std::array<int64_t, 16> kind{};
  int64_t entities = 0;

  void Add(std::u16string_view key) {
    if (StartsLikeNumber(key)) {
      Count({kKindLine});
      return;
    }
    if (key.size() != 2) return;  // every other entity key has two letters
    if (key == u"ci"sv) {
      Count({kKindCircle, kKindArc});
    } else if (IsTextKey(key)) {
      Count({kKindText, key == u"cs"sv ? kKindDim : kKindText});
    } else if (key == u"pt"sv) {
      Count({kKindPoint, kKindMark});
    } else if (key == u"BL"sv) {
      Count({kKindBlock});
    } else if (key == u"sl"sv) {
      Count({kKindSolid2, kKindSolid3, kKindSolid4});
    } else if (key == u"sc"sv || key == u"se"sv || key == u"so"sv || key == u"sg"sv) {
      Count({key == u"sc"sv   ? kKindSolidC
             : key == u"se"sv ? kKindSolidE
             : key == u"so"sv ? kKindSolidO
                              : kKindSolidG});
    }
  }

  // One line that may add one entity to any one of the kinds given.
  void Count(std::initializer_list<TJwwKind> kinds) {
    ++entities;
    TJwwKind last{};
    for (TJwwKind k : kinds) {
      if (k != last) ++kind[static_cast<size_t>(k)];
      last = k;
    }
  }
};

// Storage for `extra` more records, rounded up to the table's blocks of 1000.
template <typename T>
void ReserveFor(EntityTable<T>& table, int32_t count, int64_t extra) {
  if (extra <= 0) return;
  const int64_t wanted = (static_cast<int64_t>(count) + extra + 999) / 1000 * 1000;
  if (static_cast<size_t>(wanted) <= table.capacity()) return;
  try {
    table.reserve(static_cast<size_t>(wanted));
  } catch (const std::bad_alloc&) {
    // The counts are upper bounds; without the room the table still grows as entities arrive.
  }
}

}  // namespace

void TJGdata::ReserveReadTables(const std::u16string& fn) {
  ReadCounts c;
  platform::ReadLineStarts(fn, kKeyRoom, [&c](std::u16string_view start) { c.Add(KeyOf(start)); });
  ReserveFor(EntNo, EntN, c.entities);
  ReserveFor(EntLine, EntLineN, c.kind[kKindLine]);
  ReserveFor(EntCirc, EntCircN, c.kind[kKindCircle]);
  ReserveFor(EntArc, EntArcN, c.kind[kKindArc]);
  ReserveFor(EntText, EntTextN, c.kind[kKindText]);
  ReserveFor(EntPnt, EntPntN, c.kind[kKindPoint]);
  ReserveFor(EntMark, EntMarkN, c.kind[kKindMark]);
  ReserveFor(EntDim, EntDimN, c.kind[kKindDim]);
  ReserveFor(EntBlk, EntBlkN, c.kind[kKindBlock]);
  ReserveFor(EntSld2, EntSld2N, c.kind[kKindSolid2]);
  ReserveFor(EntSld3, EntSld3N, c.kind[kKindSolid3]);
  ReserveFor(EntSld4, EntSld4N, c.kind[kKindSolid4]);
  ReserveFor(EntSldC, EntSldCN, c.kind[kKindSolidC]);
  ReserveFor(EntSldE, EntSldEN, c.kind[kKindSolidE]);
  ReserveFor(EntSldO, EntSldON, c.kind[kKindSolidO]);
  ReserveFor(EntSldG, EntSldGN, c.kind[kKindSolidG]);
}
