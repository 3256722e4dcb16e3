// The keys of the entity lines as numbers. Every entity key has two letters, so a key is told by
// one comparison of its code, the two code units in one number, instead of unit by unit; and
// which kinds a key can add is found in a table made when the program is compiled.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange/EntityKinds.h"
#include "exchange/ReaderLine.h"

// The code of a key of two code units (bytes taken unsigned, so that no byte beyond ASCII gives
// the code of an ASCII key); 0 for a key of any other length, which is no entity key.
template <typename Char>
constexpr uint32_t KeyCode(Char first, Char second) {
  return UnitValue(first) | UnitValue(second) << 16;
}
template <typename Char>
constexpr uint32_t KeyCode(std::basic_string_view<Char> key) {
  return key.size() == 2 ? KeyCode(key[0], key[1]) : 0;
}

namespace entity_key_codes {

// The kinds that a line of one entity key may add, as one bit per kind number, at the place its
// code hashes to or the next free one.
struct KeyKinds {
  uint32_t code = 0;  // 0: a free place
  uint32_t kinds = 0;
};

inline constexpr size_t kPlaces = 64;

constexpr size_t HashPlace(uint32_t code) {
  return (code * 0x9E3779B1u) >> 26;  // the top six bits of a multiplicative hash
}

inline constexpr std::array<KeyKinds, kPlaces> kKeyKinds = [] {
  std::array<KeyKinds, kPlaces> table{};
  ForEachKind([&](const auto& kind) {
    for (std::u16string_view key : kind.keys) {
      size_t p = HashPlace(KeyCode(key));
      while (table[p].code != 0 && table[p].code != KeyCode(key)) p = (p + 1) % kPlaces;
      table[p].code = KeyCode(key);
      table[p].kinds |= uint32_t{1} << kind.yn;
    }
  });
  return table;
}();

static_assert(
    [] {
      bool twoLetters = true;
      size_t keys = 0;
      ForEachKind([&](const auto& kind) {
        for (std::u16string_view key : kind.keys) {
          twoLetters = twoLetters && key.size() == 2;
          ++keys;
        }
      });
      return twoLetters && keys < kPlaces / 2;
    }(),
    "entity keys have two letters and fill the table at most half");

}  // namespace entity_key_codes

// The place of the code in the table of entity keys; kPlaces when it is no entity key.
constexpr size_t EntityKeyPlace(uint32_t code) {
  using namespace entity_key_codes;
  if (code == 0) return kPlaces;
  for (size_t p = HashPlace(code);; p = (p + 1) % kPlaces) {
    if (kKeyKinds[p].code == code) return p;
    if (kKeyKinds[p].code == 0) return kPlaces;
  }
}

constexpr bool IsEntityKeyCode(uint32_t code) {
  return EntityKeyPlace(code) != entity_key_codes::kPlaces;
}

// The code of kind K's key (for texts that of "ch").
template <TJwwKind K>
constexpr uint32_t EntityKeyCode() {
  return KeyCode(EntityKey<K>());
}
