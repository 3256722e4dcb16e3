// The dump of an exchange object as JSON. Entities and the state the reader filled are written
// field by field from their field lists (RecordFields.h), entities under the kind names of the
// entity-kind table.
#include "cli/DumpExchange.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "cli/DumpJson.h"
#include "exchange/EntityKinds.h"
#include "exchange/RecordFields.h"

namespace dump_json {

namespace {

template <typename Record>
Object RecordObject(const Record& r);

// One value: a nested record as an object, a text as a string, a flag as true or false, a number
// as a number.
template <typename Value>
std::string Json(const Value& v) {
  if constexpr (HasRecordFields<Value>) {
    return RecordObject(v).Str();
  } else if constexpr (std::is_convertible_v<const Value&, std::u16string_view>) {
    return String(v);
  } else if constexpr (std::is_same_v<Value, bool>) {
    return v ? "true" : "false";
  } else {
    return Number(v);
  }
}

// Adds every field of r to o, except the one that skip names.
template <typename Record, typename Skip = std::nullptr_t>
void AddFields(Object& o, const Record& r, Skip skip = nullptr) {
  ForEachField<Record>([&](const auto& field) {
    if constexpr (std::is_same_v<decltype(field.member), Skip>) {
      if (field.member == skip) return;
    }
    o.Add(field.name, Json(r.*field.member));
  });
}

template <typename Record>
Object RecordObject(const Record& r) {
  Object o;
  AddFields(o, r);
  return o;
}

// The stored entity an order entry names: "kind", "yn" and "index" first, then the record's own
// fields. Empty when the entry names no record in use.
std::string EntityJson(const TJGdata& jg, const TJwwEntNo& entry) {
  std::string json;
  VisitEntity(jg, entry, [&](const auto& kind, const auto& record) {
    const std::string fields = RecordObject(record).Str();
    json = "{\"kind\": \"" + std::string(kind.name) + "\", \"yn\": " + Number(entry.yn) +
           ", \"index\": " + Number(entry.no) + (fields.size() > 2 ? ", " + fields.substr(1) : "}");
  });
  return json;
}

void WriteList(std::ostream& out, std::string_view key, const std::vector<std::string>& items,
               bool last = false) {
  out << "  \"" << key << "\": [";
  for (size_t i = 0; i < items.size(); ++i) out << (i ? ",\n    " : "\n    ") << items[i];
  out << (items.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

void WriteValue(std::ostream& out, std::string_view key, const std::string& json) {
  out << "  \"" << key << "\": " << json << ",\n";
}

// ---- The tables of the state: each written its own way, into its part's object or as an entry of
// the document of its own after that object ------------------------------------------------------

template <typename Number, size_t N>
std::string Numbers(const std::array<Number, N>& numbers, size_t count = N) {
  std::string json = "[";
  for (size_t k = 0; k < count; ++k) json += (k ? ", " : "") + dump_json::Number(numbers[k]);
  return json + "]";
}

// The "hrgb" numbers up to the last one that is not 0.
void WriteRgb(const TJGdata& jg, Object& object, std::ostream&) {
  size_t count = jg.RGB.size();
  while (count > 0 && jg.RGB[count - 1] == 0) --count;
  object.Add("RGB", Numbers(jg.RGB, count));
}

void WriteLayerGroupScales(const TJGdata& jg, Object&, std::ostream& out) {
  WriteValue(out, "LGrpScale", Numbers(jg.LGrpScale));
}

// Text styles 1 to 10, each with its number.
void WriteTextStyles(const TJGdata& jg, Object&, std::ostream& out) {
  std::vector<std::string> styles;
  for (int32_t k = 1; k <= 10; ++k) {
    Object style;
    style.Add("no", k);
    AddFields(style, jg.Mojisyu[static_cast<size_t>(k)]);
    styles.push_back(style.Str());
  }
  WriteList(out, "Mojisyu", styles);
}

// The layer groups and the layers that have a state or a name, from their states' and names'
// tables together.
void WriteLayerGroups(const TJGdata& jg, Object&, std::ostream& out) {
  std::vector<std::string> groups;
  for (size_t g = 0; g < jg.LGrpStat.size() && g < jg.LGrpName.size(); ++g) {
    if (jg.LGrpStat[g] == 0 && jg.LGrpName[g].empty()) continue;
    groups.push_back(Object()
                         .Add("LGrp", static_cast<int32_t>(g))
                         .Add("state", jg.LGrpStat[g])
                         .Add("name", std::u16string_view(jg.LGrpName[g]))
                         .Str());
  }
  WriteList(out, "layerGroups", groups);
}

void WriteLayers(const TJGdata& jg, Object&, std::ostream& out) {
  std::vector<std::string> layers;
  for (size_t i = 0; i < jg.LayStat.size() && i < jg.LayName.size(); ++i) {
    if (jg.LayStat[i] == 0 && jg.LayName[i].empty()) continue;
    layers.push_back(Object()
                         .Add("LGrp", static_cast<int32_t>(i / 16))
                         .Add("Lay", static_cast<int32_t>(i % 16))
                         .Add("state", jg.LayStat[i])
                         .Add("name", std::u16string_view(jg.LayName[i]))
                         .Str());
  }
  WriteList(out, "layers", layers);
}

void WrittenWithTheStates(const TJGdata&, Object&, std::ostream&) {}

// The points the host sent, each with its number and without its flag.
void WritePoints(const TJGdata& jg, Object&, std::ostream& out) {
  std::vector<std::string> points;
  for (size_t n = 1; n < jg.IPoints.size(); ++n) {
    const TJwwIndPoint& p = jg.IPoints[n];
    if (!p.flg) continue;
    Object point;
    point.Add("n", static_cast<int32_t>(n));
    AddFields(point, p, &TJwwIndPoint::flg);
    points.push_back(point.Str());
  }
  WriteList(out, "points", points);
}

// The writer of each table, by the name its field list gives it.
struct TableWriter {
  std::string_view name;
  void (*write)(const TJGdata& jg, Object& object, std::ostream& entries);
};

constexpr TableWriter kTableWriters[] = {
    {"RGB", WriteRgb},
    {"LGrpScale", WriteLayerGroupScales},
    {"Mojisyu", WriteTextStyles},
    {"LGrpStat", WriteLayerGroups},
    {"LGrpName", WrittenWithTheStates},
    {"LayStat", WriteLayers},
    {"LayName", WrittenWithTheStates},
    {"IPoints", WritePoints},
};

constexpr const TableWriter* TableWriterOf(std::string_view name) {
  for (const TableWriter& writer : kTableWriters) {
    if (writer.name == name) return &writer;
  }
  return nullptr;
}

// A number, a flag or a text: written as it is. Anything else is a table of the state.
template <typename Value>
constexpr bool kIsSingleValue =
    std::is_arithmetic_v<Value> || std::is_convertible_v<const Value&, std::u16string_view>;

template <typename Part>
constexpr bool EveryTableHasAWriter() {
  bool every = true;
  std::apply(
      [&every](const auto&... field) {
        ((every = every && (kIsSingleValue<typename std::decay_t<decltype(field)>::ValueType> ||
                            TableWriterOf(field.name) != nullptr)),
         ...);
      },
      FieldsOf(std::type_identity<Part>{}));
  return every;
}

// One part of the state, every field from its list: the single values into the part's object
// under objectKey, or as entries of their own when the part has none; the tables as kTableWriters
// says, their entries after the object.
template <typename Part>
void WritePart(std::ostream& out, const TJGdata& jg, const char* objectKey) {
  static_assert(EveryTableHasAWriter<Part>(), "a table of the state has no writer in the dump");
  const Part& part = jg;
  Object object;
  std::ostringstream entries;
  ForEachField<Part>([&](const auto& field) {
    const auto& value = part.*field.member;
    if constexpr (kIsSingleValue<std::decay_t<decltype(value)>>) {
      if (objectKey != nullptr) {
        object.Add(field.name, Json(value));
      } else {
        WriteValue(entries, field.name, Json(value));
      }
    } else {
      TableWriterOf(field.name)->write(jg, object, entries);
    }
  });
  if (objectKey != nullptr) WriteValue(out, objectKey, object.Str());
  out << entries.str();
}

}  // namespace

void WriteExchange(const TJGdata& jg, std::ostream& out) {
  // What the host sent: every part of the exchange settings but the store's own state, which is
  // not the reader's (a part added to them fails here until the dump shows it or says why not).
  static_assert(kFieldCount<TJwwExchangeSettings> == 5,
                "a part of the exchange settings that the dump does not know");
  out << "{\n";
  WritePart<TJwwDrawingSettings>(out, jg, "settings");
  WritePart<TJwwCurrentSettings>(out, jg, "current");
  WritePart<TJwwLayerTables>(out, jg, nullptr);
  WritePart<TJwwIndicatedPoints>(out, jg, nullptr);

  std::vector<std::string> entities;
  for (int32_t e = 0; e < jg.EntN && static_cast<size_t>(e) < jg.EntNo.size(); ++e) {
    std::string entity = EntityJson(jg, jg.EntNo[static_cast<size_t>(e)]);
    if (!entity.empty()) entities.push_back(std::move(entity));
  }
  WriteValue(out, "EntN", Number(jg.EntN));
  WriteList(out, "entities", entities, true);
  out << "}\n";
}

}  // namespace dump_json
