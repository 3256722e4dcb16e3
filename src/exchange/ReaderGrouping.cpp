// Reading the grouping lines of the host's file ("pl" begins a polyline, "msg" a dimension, "#"
// ends either) and the indicated points ("hp" lines, and "hhp" for the next entity).
#include <array>
#include <limits>
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "util/MyFunc.h"

using namespace std::string_view_literals;

namespace {

// The markers that may follow the number of an "hp" line, with the way of indication each stands
// for. A later marker found overrides an earlier one.
struct PointMarker {
  std::u16string_view text;
  int32_t sta;
};
constexpr std::array<PointMarker, 4> kPointMarkers = {
    {{u"-", 1}, {u"ln", 2}, {u"ci", 3}, {u"ch", 4}}};

}  // namespace

bool TJGdata::ReadGroupingLine(const ReaderLine& f) {
  const std::u16string_view key = f.Field(0);
  if (key == u"pl"sv) {
    // Past the largest number every further polyline shares it rather than wrap to negative.
    if (w_CrvNo < std::numeric_limits<int32_t>::max()) ++w_CrvNo;
    w_CrvFl = true;
    w_DimFl = false;
  } else if (key == u"msg"sv) {
    w_DimFl = true;
    w_CrvFl = false;
  } else if (key == u"#"sv) {
    w_CrvFl = false;
    w_DimFl = false;
  } else if (key.starts_with(u"hp"sv) && f.Count() >= 3) {
    ReadIndicatedPoint(f);
  } else if (key.starts_with(u"hhp"sv)) {
    // The digits after "hhp", up to the last marker found ("ln", "ci" or "ch").
    int32_t end = StrLen(key);
    for (const std::u16string_view marker : {u"ln", u"ci", u"ch"}) {
      const int32_t p = PosOf(marker, key);
      if (p >= 3) end = p - 3;
    }
    w_IPNo = ToInt(SubStr(key, 3, end));
  } else {
    return false;
  }
  return true;
}

// "hp", the point number and an optional marker, then x and y. Numbers outside 1 to 99 are ignored.
void TJGdata::ReadIndicatedPoint(const ReaderLine& f) {
  const std::u16string_view key = f.Field(0);
  std::u16string number = TailFrom(key, 2);
  int32_t sta = 0;
  for (const PointMarker& marker : kPointMarkers) {
    const int32_t p = PosOf(marker.text, key);
    if (p == -1) continue;
    number = SubStr(key, 2, p - 2);
    sta = marker.sta;
  }
  const int32_t n = ToInt(number);
  if (n < 1 || n > 99) return;
  IPoints[static_cast<size_t>(n)] = TJwwIndPoint{true, f.Real(1), f.Real(2), sta};
  ++IPointN;
}
