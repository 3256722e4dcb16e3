// The fields of each record type and of the state that the reader fills, by name: for code that
// handles every field of a struct alike, such as the dump. A field added to one of these structs
// is added to its list here as well, or ForEachField does not compile.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "exchange/JwwGaibu.h"

namespace record_fields {

// Stands for a value of any type, to count the fields of an aggregate: T{AnyValue{}, ...} is well
// formed for as many values as T has fields and no more.
struct AnyValue {
  template <typename T>
  operator T() const;  // only named, never called
};

template <typename T, typename... Values>
constexpr size_t CountFields() {
  if constexpr (requires { T{std::declval<Values>()..., AnyValue{}}; }) {
    return CountFields<T, Values..., AnyValue>();
  } else {
    return sizeof...(Values);
  }
}

}  // namespace record_fields

// The number of fields of an aggregate without base classes.
template <typename T>
inline constexpr size_t kFieldCount = record_fields::CountFields<T>();

// One field: its name and the member it names.
template <typename Record, typename Value>
struct RecordField {
  using ValueType = Value;
  const char* name;
  Value Record::*member;
};

template <typename Record, typename Value>
constexpr RecordField<Record, Value> Field(const char* name, Value Record::*member) {
  return {name, member};
}

// ---- The records (EntityRecords.h), in declaration order
// ------------------------------------------

constexpr auto FieldsOf(std::type_identity<TJwwEntAttr>) {
  using R = TJwwEntAttr;
  return std::tuple{Field("IPNo", &R::IPNo), Field("LGrp", &R::LGrp), Field("Lay", &R::Lay),
                    Field("Col", &R::Col),   Field("Ltp", &R::Ltp),   Field("Wid", &R::Wid),
                    Field("Attr", &R::Attr)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntLine>) {
  using R = TJwwEntLine;
  return std::tuple{Field("att", &R::att), Field("CrvNo", &R::CrvNo), Field("x1", &R::x1),
                    Field("y1", &R::y1),   Field("x2", &R::x2),       Field("y2", &R::y2)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntCircle>) {
  using R = TJwwEntCircle;
  return std::tuple{Field("att", &R::att), Field("cx", &R::cx), Field("cy", &R::cy),
                    Field("cr", &R::cr)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntArc>) {
  using R = TJwwEntArc;
  return std::tuple{Field("att", &R::att), Field("cx", &R::cx), Field("cy", &R::cy),
                    Field("cr", &R::cr),   Field("sa", &R::sa), Field("ea", &R::ea),
                    Field("he", &R::he),   Field("ka", &R::ka)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntText>) {
  using R = TJwwEntText;
  return std::tuple{Field("att", &R::att), Field("no", &R::no), Field("cc", &R::cc),
                    Field("cn", &R::cn),   Field("mw", &R::mw), Field("mh", &R::mh),
                    Field("md", &R::md),   Field("x1", &R::x1), Field("y1", &R::y1),
                    Field("x2", &R::x2),   Field("y2", &R::y2), Field("fo", &R::fo),
                    Field("st", &R::st)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntPnt>) {
  using R = TJwwEntPnt;
  return std::tuple{Field("att", &R::att), Field("px", &R::px), Field("py", &R::py)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntMark>) {
  using R = TJwwEntMark;
  return std::tuple{Field("att", &R::att), Field("px", &R::px),   Field("py", &R::py),
                    Field("bai", &R::bai), Field("ang", &R::ang), Field("cod", &R::cod)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntDim>) {
  using R = TJwwEntDim;
  return std::tuple{Field("att", &R::att), Field("lin", &R::lin), Field("txt", &R::txt)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntBlk>) {
  using R = TJwwEntBlk;
  return std::tuple{Field("att", &R::att), Field("px", &R::px), Field("py", &R::py),
                    Field("nam", &R::nam)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntSld2>) {
  using R = TJwwEntSld2;
  return std::tuple{Field("att", &R::att), Field("Color", &R::Color), Field("x1", &R::x1),
                    Field("y1", &R::y1),   Field("x2", &R::x2),       Field("y2", &R::y2)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntSld3>) {
  using R = TJwwEntSld3;
  return std::tuple{Field("att", &R::att), Field("Color", &R::Color), Field("x1", &R::x1),
                    Field("y1", &R::y1),   Field("x2", &R::x2),       Field("y2", &R::y2),
                    Field("x3", &R::x3),   Field("y3", &R::y3)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntSld4>) {
  using R = TJwwEntSld4;
  return std::tuple{Field("att", &R::att), Field("Color", &R::Color), Field("x1", &R::x1),
                    Field("y1", &R::y1),   Field("x2", &R::x2),       Field("y2", &R::y2),
                    Field("x3", &R::x3),   Field("y3", &R::y3),       Field("x4", &R::x4),
                    Field("y4", &R::y4)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntSldC>) {
  using R = TJwwEntSldC;
  return std::tuple{Field("att", &R::att), Field("Color", &R::Color), Field("cx", &R::cx),
                    Field("cy", &R::cy),   Field("cr", &R::cr),       Field("he", &R::he),
                    Field("ka", &R::ka),   Field("sa", &R::sa),       Field("da", &R::da),
                    Field("fl", &R::fl)};
}

constexpr auto FieldsOf(std::type_identity<TJwwEntSldD>) {
  using R = TJwwEntSldD;
  return std::tuple{Field("att", &R::att), Field("Color", &R::Color), Field("cx", &R::cx),
                    Field("cy", &R::cy),   Field("cr", &R::cr),       Field("he", &R::he),
                    Field("ka", &R::ka),   Field("sa", &R::sa),       Field("da", &R::da),
                    Field("ri", &R::ri)};
}

// ---- The state the reader fills (ExchangeState.h), in the order the dump shows it
// ------------------

constexpr auto FieldsOf(std::type_identity<TJwwMojisyu>) {
  using R = TJwwMojisyu;
  return std::tuple{Field("w", &R::w), Field("h", &R::h), Field("d", &R::d), Field("c", &R::c)};
}

constexpr auto FieldsOf(std::type_identity<TJwwIndPoint>) {
  using R = TJwwIndPoint;
  return std::tuple{Field("flg", &R::flg), Field("x", &R::x), Field("y", &R::y),
                    Field("sta", &R::sta)};
}

constexpr auto FieldsOf(std::type_identity<TJwwDrawingSettings>) {
  using R = TJwwDrawingSettings;
  return std::tuple{Field("MojiCode", &R::MojiCode),
                    Field("ZumenFile", &R::ZumenFile),
                    Field("Jikukaku", &R::Jikukaku),
                    Field("ZumenXsize", &R::ZumenXsize),
                    Field("ZumenYsize", &R::ZumenYsize),
                    Field("Zusun", &R::Zusun),
                    Field("AreaX1", &R::AreaX1),
                    Field("AreaY1", &R::AreaY1),
                    Field("AreaX2", &R::AreaX2),
                    Field("AreaY2", &R::AreaY2),
                    Field("WidF", &R::WidF),
                    Field("RGB", &R::RGB),
                    Field("LGrpScale", &R::LGrpScale),
                    Field("Mojisyu", &R::Mojisyu)};
}

constexpr auto FieldsOf(std::type_identity<TJwwCurrentSettings>) {
  using R = TJwwCurrentSettings;
  return std::tuple{
      Field("CurLGrp", &R::CurLGrp), Field("CurLay", &R::CurLay),   Field("CurCol", &R::CurCol),
      Field("CurLtp", &R::CurLtp),   Field("CurWid", &R::CurWid),   Field("CurMjs", &R::CurMjs),
      Field("CurMjsW", &R::CurMjsW), Field("CurMjsH", &R::CurMjsH), Field("CurMjsD", &R::CurMjsD),
      Field("CurMjsC", &R::CurMjsC), Field("CurFont", &R::CurFont)};
}

constexpr auto FieldsOf(std::type_identity<TJwwLayerTables>) {
  using R = TJwwLayerTables;
  return std::tuple{Field("LGrpStat", &R::LGrpStat), Field("LGrpName", &R::LGrpName),
                    Field("LayStat", &R::LayStat), Field("LayName", &R::LayName)};
}

constexpr auto FieldsOf(std::type_identity<TJwwIndicatedPoints>) {
  using R = TJwwIndicatedPoints;
  return std::tuple{Field("IPointN", &R::IPointN), Field("IPoints", &R::IPoints)};
}

// True for the types that have a field list: records, the attribute record inside them, and the
// parts of the state.
template <typename T>
concept HasRecordFields = requires {
  FieldsOf(std::type_identity<T>{});
};

// Calls f(field) for every field of Record, in the order of its list; the value of a field of
// record r is r.*field.member.
template <typename Record, typename F>
constexpr void ForEachField(F&& f) {
  static_assert(HasRecordFields<Record>, "this struct has no field list in RecordFields.h");
  if constexpr (HasRecordFields<Record>) {
    constexpr auto fields = FieldsOf(std::type_identity<Record>{});
    static_assert(std::tuple_size_v<decltype(fields)> == kFieldCount<Record>,
                  "a field of this struct is missing from its list in RecordFields.h");
    std::apply([&f](const auto&... field) { (f(field), ...); }, fields);
  }
}
