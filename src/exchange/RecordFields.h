// The fields of each record type, by name, in declaration order: for code that handles every field
// of a record alike, such as the dump. A field added to a record is added to its
// list here as well.
#pragma once

#include <tuple>
#include <type_traits>

#include "exchange/JwwGaibu.h"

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

// True for the types that have a field list: records, and the attribute record inside them.
template <typename T>
concept HasRecordFields = requires {
  FieldsOf(std::type_identity<T>{});
};

// Calls f(field) for every field of Record, in declaration order; the value of a field of record
// r is r.*field.member.
template <HasRecordFields Record, typename F>
constexpr void ForEachField(F&& f) {
  std::apply([&f](const auto&... field) { (f(field), ...); },
             FieldsOf(std::type_identity<Record>{}));
}
