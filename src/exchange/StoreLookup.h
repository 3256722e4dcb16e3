// Bounds-checked reading of the entity store for the emission pass. The order table and the
// counts are public fields that callers may change, so an entry naming a record beyond its
// table's count, or a position beyond the order table, reads as nothing instead of out of range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exchange/JwwGaibu.h"

// The record `no` of a table with `count` records in use, or nullptr when there is none.
template <typename T>
const T* StoredRecord(const EntityTable<T>& table, int32_t count, int32_t no) {
  if (no < 0 || no >= count || static_cast<size_t>(no) >= table.size()) return nullptr;
  return &table[static_cast<size_t>(no)];
}

// The order entry at `position`, or kind 0 (no writer) when the position is outside the table.
inline TJwwEntNo StoredEntryAt(const TJGdata& jg, int64_t position) {
  if (position < 0 || position >= jg.EntN || static_cast<size_t>(position) >= jg.EntNo.size()) {
    return TJwwEntNo{0, 0};
  }
  return jg.EntNo[static_cast<size_t>(position)];
}

// The line named by the order entry at `position`, or nullptr when that entry is not a line.
inline const TJwwEntLine* StoredLineAt(const TJGdata& jg, int64_t position) {
  const TJwwEntNo e = StoredEntryAt(jg, position);
  if (e.yn != kKindLine) return nullptr;
  return StoredRecord(jg.EntLine, jg.EntLineN, e.no);
}
