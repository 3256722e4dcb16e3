// The entity kinds of the store, described once: each kind's number (the `yn` of its
// order entries), its name, its table and count in the exchange object, and the keys of the host's
// lines that can add one. Everything that walks the store or reads and writes entity lines takes
// the kinds from here, so that a new kind is one more entry in kEntityKinds plus the code that
// truly differs per kind: its record's field list (RecordFields.h), its reading, its writer
// (EmissionWriters.cpp) and its shape (preview/Collect.cpp). A kind may share another kind's
// record; its writer and its shape are still its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <tuple>

#include "exchange/JwwGaibu.h"

namespace entity_keys {

// The text command keys, in the order of their number in TJwwEntText::no.
inline constexpr std::u16string_view kText[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                                u"cp", u"ct", u"ck", u"cz", u"c2"};
inline constexpr std::u16string_view kCircle[] = {u"ci"};     // a circle and an arc alike
inline constexpr std::u16string_view kPoint[] = {u"pt"};      // a point and a marker alike
inline constexpr std::u16string_view kDimension[] = {u"cs"};  // the text that completes "msg"
inline constexpr std::u16string_view kBlock[] = {u"BL"};
inline constexpr std::u16string_view kCornerSolid[] = {u"sl"};  // two, three or four corners
inline constexpr std::u16string_view kSolidC[] = {u"sc"};
inline constexpr std::u16string_view kSolidE[] = {u"se"};
inline constexpr std::u16string_view kSolidO[] = {u"so"};
inline constexpr std::u16string_view kSolidG[] = {u"sg"};

// A dimension's value is the text of kind 2, whose key completes the dimension.
inline constexpr int32_t kDimensionTextKind = 2;
static_assert(kText[kDimensionTextKind] == kDimension[0]);

}  // namespace entity_keys

// One kind of stored entity. The kind number is part of the type, so that code which differs per
// kind can choose at compile time.
template <TJwwKind K, typename Record>
struct EntityKind {
  using RecordType = Record;
  static constexpr TJwwKind yn = K;

  const char* name;                     // as the dump names it
  EntityTable<Record> TJGdata::*table;  // the kind's table in the exchange object
  int32_t TJGdata::*count;              // and the count of records in use
  // The keys of the host's lines that can add an entity of this kind; several kinds share a key
  // and the reader tells them apart by the line's field count. A line segment has no key: its
  // first field is already a number.
  std::span<const std::u16string_view> keys;
};

// Every kind, in the order of its number.
inline constexpr std::tuple kEntityKinds{
    EntityKind<kKindLine, TJwwEntLine>{"line", &TJGdata::EntLine, &TJGdata::EntLineN, {}},
    EntityKind<kKindCircle, TJwwEntCircle>{"circle", &TJGdata::EntCirc, &TJGdata::EntCircN,
                                           entity_keys::kCircle},
    EntityKind<kKindArc, TJwwEntArc>{"arc", &TJGdata::EntArc, &TJGdata::EntArcN,
                                     entity_keys::kCircle},
    EntityKind<kKindText, TJwwEntText>{"text", &TJGdata::EntText, &TJGdata::EntTextN,
                                       entity_keys::kText},
    EntityKind<kKindPoint, TJwwEntPnt>{"point", &TJGdata::EntPnt, &TJGdata::EntPntN,
                                       entity_keys::kPoint},
    EntityKind<kKindMark, TJwwEntMark>{"marker", &TJGdata::EntMark, &TJGdata::EntMarkN,
                                       entity_keys::kPoint},
    EntityKind<kKindDim, TJwwEntDim>{"dimension", &TJGdata::EntDim, &TJGdata::EntDimN,
                                     entity_keys::kDimension},
    EntityKind<kKindBlock, TJwwEntBlk>{"block", &TJGdata::EntBlk, &TJGdata::EntBlkN,
                                       entity_keys::kBlock},
    EntityKind<kKindSolid2, TJwwEntSld2>{"solid2", &TJGdata::EntSld2, &TJGdata::EntSld2N,
                                         entity_keys::kCornerSolid},
    EntityKind<kKindSolid3, TJwwEntSld3>{"solid3", &TJGdata::EntSld3, &TJGdata::EntSld3N,
                                         entity_keys::kCornerSolid},
    EntityKind<kKindSolid4, TJwwEntSld4>{"solid4", &TJGdata::EntSld4, &TJGdata::EntSld4N,
                                         entity_keys::kCornerSolid},
    EntityKind<kKindSolidC, TJwwEntSldC>{"solidC", &TJGdata::EntSldC, &TJGdata::EntSldCN,
                                         entity_keys::kSolidC},
    EntityKind<kKindSolidE, TJwwEntSldC>{"solidE", &TJGdata::EntSldE, &TJGdata::EntSldEN,
                                         entity_keys::kSolidE},
    EntityKind<kKindSolidO, TJwwEntSldD>{"solidO", &TJGdata::EntSldO, &TJGdata::EntSldON,
                                         entity_keys::kSolidO},
    EntityKind<kKindSolidG, TJwwEntSldD>{"solidG", &TJGdata::EntSldG, &TJGdata::EntSldGN,
                                         entity_keys::kSolidG},
};

inline constexpr int32_t kEntityKindCount = std::tuple_size_v<decltype(kEntityKinds)>;

// The description of kind K.
template <TJwwKind K>
constexpr const auto& Kind() {
  constexpr size_t index = static_cast<size_t>(K) - 1;
  static_assert(std::tuple_element_t<index, decltype(kEntityKinds)>::yn == K,
                "kEntityKinds lists the kinds in the order of their number");
  return std::get<index>(kEntityKinds);
}

// The key of kind K's lines; for texts the key of kind 0, "ch".
template <TJwwKind K>
constexpr std::u16string_view EntityKey() {
  static_assert(!Kind<K>().keys.empty(), "a line segment has no key");
  return Kind<K>().keys[0];
}

// Calls f(kind) for every kind, in the order of their number.
template <typename F>
constexpr void ForEachKind(F&& f) {
  std::apply([&f](const auto&... kind) { (f(kind), ...); }, kEntityKinds);
}

// The table and the count of a kind in jg (const or not).
template <typename Jg, typename Kind>
auto& TableOf(Jg& jg, const Kind& kind) {
  return jg.*kind.table;
}
template <typename Jg, typename Kind>
auto& CountOf(Jg& jg, const Kind& kind) {
  return jg.*kind.count;
}

// Record `no` of a kind's table, or nullptr when the kind has no such record in use. The order
// table and the counts are public fields that callers may change, so an entry is checked against
// both the count and the table's length before it is followed.
template <typename Jg, typename Kind>
auto* StoredRecordOf(Jg& jg, const Kind& kind, int32_t no) {
  auto& table = TableOf(jg, kind);
  const bool held = no >= 0 && no < CountOf(jg, kind) && static_cast<size_t>(no) < table.size();
  return held ? &table[static_cast<size_t>(no)] : nullptr;
}

// Calls f(kind, record) for the record that the order entry names and returns true; returns false
// without calling f when the entry names no record in use (an unknown kind, an index outside its
// table).
template <typename Jg, typename F>
bool VisitEntity(Jg& jg, const TJwwEntNo& entry, F&& f) {
  bool visited = false;
  ForEachKind([&](const auto& kind) {
    if (entry.yn != kind.yn) return;
    if (auto* record = StoredRecordOf(jg, kind, entry.no)) {
      f(kind, *record);
      visited = true;
    }
  });
  return visited;
}
