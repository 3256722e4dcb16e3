// Bounds-checked reading of the order table for the emission pass: a position beyond the order
// table reads as nothing instead of out of range (records are checked by StoredRecordOf).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"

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
  return StoredRecordOf(jg, Kind<kKindLine>(), e.no);
}
