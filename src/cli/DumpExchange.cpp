// The dump of an exchange object as JSON. Entities are written field by field from their field
// lists (RecordFields.h), under the kind names of the entity-kind table.
#include "cli/DumpExchange.h"

#include <ostream>
#include <string>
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

// One field: a nested record as an object, a text as a string, a number as a number.
template <typename Value>
void AddField(Object& o, const char* name, const Value& v) {
  if constexpr (HasRecordFields<Value>) {
    o.Add(name, RecordObject(v).Str());
  } else if constexpr (std::is_convertible_v<const Value&, std::u16string_view>) {
    o.Add(name, std::u16string_view(v));
  } else {
    o.Add(name, v);
  }
}

template <typename Record>
Object RecordObject(const Record& r) {
  Object o;
  ForEachField<Record>([&](const auto& field) { AddField(o, field.name, r.*field.member); });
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

void WriteList(std::ostream& out, const char* key, const std::vector<std::string>& items,
               bool last = false) {
  out << "  \"" << key << "\": [";
  for (size_t i = 0; i < items.size(); ++i) out << (i ? ",\n    " : "\n    ") << items[i];
  out << (items.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

}  // namespace

void WriteExchange(const TJGdata& jg, std::ostream& out) {
  Object settings;
  settings.Add("MojiCode", jg.MojiCode)
      .Add("ZumenFile", std::u16string_view(jg.ZumenFile))
      .Add("Jikukaku", jg.Jikukaku)
      .Add("ZumenXsize", jg.ZumenXsize)
      .Add("ZumenYsize", jg.ZumenYsize)
      .Add("Zusun", jg.Zusun)
      .Add("AreaX1", jg.AreaX1)
      .Add("AreaY1", jg.AreaY1)
      .Add("AreaX2", jg.AreaX2)
      .Add("AreaY2", jg.AreaY2)
      .Add("WidF", jg.WidF);
  // The "hrgb" numbers up to the last one that is not 0.
  size_t rgbCount = jg.RGB.size();
  while (rgbCount > 0 && jg.RGB[rgbCount - 1] == 0) --rgbCount;
  std::string rgb = "[";
  for (size_t k = 0; k < rgbCount; ++k) rgb += (k ? ", " : "") + Number(jg.RGB[k]);
  settings.Add("RGB", rgb + "]");

  std::string scales = "[";
  for (size_t g = 0; g < jg.LGrpScale.size(); ++g)
    scales += (g ? ", " : "") + Number(jg.LGrpScale[g]);
  scales += "]";

  std::vector<std::string> styles;
  for (int32_t k = 1; k <= 10; ++k) {
    const TJwwMojisyu& m = jg.Mojisyu[static_cast<size_t>(k)];
    styles.push_back(
        Object().Add("no", k).Add("w", m.w).Add("h", m.h).Add("d", m.d).Add("c", m.c).Str());
  }

  Object current;
  current.Add("CurLGrp", jg.CurLGrp)
      .Add("CurLay", jg.CurLay)
      .Add("CurCol", jg.CurCol)
      .Add("CurLtp", jg.CurLtp)
      .Add("CurWid", jg.CurWid)
      .Add("CurMjs", jg.CurMjs)
      .Add("CurMjsW", jg.CurMjsW)
      .Add("CurMjsH", jg.CurMjsH)
      .Add("CurMjsD", jg.CurMjsD)
      .Add("CurMjsC", jg.CurMjsC)
      .Add("CurFont", std::u16string_view(jg.CurFont));

  std::vector<std::string> groups, layers, points, entities;
  for (size_t g = 0; g < jg.LGrpStat.size() && g < jg.LGrpName.size(); ++g) {
    if (jg.LGrpStat[g] == 0 && jg.LGrpName[g].empty()) continue;
    groups.push_back(Object()
                         .Add("LGrp", static_cast<int32_t>(g))
                         .Add("state", jg.LGrpStat[g])
                         .Add("name", std::u16string_view(jg.LGrpName[g]))
                         .Str());
  }
  for (size_t i = 0; i < jg.LayStat.size() && i < jg.LayName.size(); ++i) {
    if (jg.LayStat[i] == 0 && jg.LayName[i].empty()) continue;
    layers.push_back(Object()
                         .Add("LGrp", static_cast<int32_t>(i / 16))
                         .Add("Lay", static_cast<int32_t>(i % 16))
                         .Add("state", jg.LayStat[i])
                         .Add("name", std::u16string_view(jg.LayName[i]))
                         .Str());
  }
  for (size_t n = 1; n < jg.IPoints.size(); ++n) {
    const TJwwIndPoint& p = jg.IPoints[n];
    if (!p.flg) continue;
    points.push_back(Object()
                         .Add("n", static_cast<int32_t>(n))
                         .Add("x", p.x)
                         .Add("y", p.y)
                         .Add("sta", p.sta)
                         .Str());
  }
  for (int32_t e = 0; e < jg.EntN && static_cast<size_t>(e) < jg.EntNo.size(); ++e) {
    std::string entity = EntityJson(jg, jg.EntNo[static_cast<size_t>(e)]);
    if (!entity.empty()) entities.push_back(std::move(entity));
  }

  out << "{\n  \"settings\": " << settings.Str() << ",\n";
  out << "  \"LGrpScale\": " << scales << ",\n";
  WriteList(out, "Mojisyu", styles);
  out << "  \"current\": " << current.Str() << ",\n";
  WriteList(out, "layerGroups", groups);
  WriteList(out, "layers", layers);
  out << "  \"IPointN\": " << jg.IPointN << ",\n";
  WriteList(out, "points", points);
  out << "  \"EntN\": " << jg.EntN << ",\n";
  WriteList(out, "entities", entities, true);
  out << "}\n";
}

}  // namespace dump_json
