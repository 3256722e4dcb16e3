// Reading the grouping lines of the host's file ("pl" begins a polyline, "msg" a dimension, "#"
// ends either) and the indicated points ("hp" lines, and "hhp" for the next entity).
#include <array>
#include <limits>
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "util/MyFunc.h"

namespace {

// The markers that may follow the number of an "hp" line, with the way of indication each stands
// for. A later marker found overrides an earlier one.
struct PointMarker {
  std::string_view text;
  int32_t sta;
};
constexpr std::array<PointMarker, 4> kPointMarkers = {{{"-", 1}, {"ln", 2}, {"ci", 3}, {"ch", 4}}};

// The number of an "hhp" key: the digits after "hhp", up to the last marker found ("ln", "ci" or
// "ch").
template <typename KeyChar>
int32_t NextEntityPointNumber(std::basic_string_view<KeyChar> key) {
  size_t end = key.size();
  for (const std::string_view marker : {"ln", "ci", "ch"}) {
    const size_t p = FindWord(key, marker);
    if (p != key.npos && p >= 3) end = p - 3;
  }
  return ToInt(key.substr(3, end));
}

// The point number of an "hp" key and the way of indication of its marker, the last one found.
struct PointKey {
  int32_t n;
  int32_t sta;
};

template <typename KeyChar>
PointKey IndicatedPointKey(std::basic_string_view<KeyChar> key) {
  auto number = key.substr(2);
  int32_t sta = 0;
  for (const PointMarker& marker : kPointMarkers) {
    const size_t p = FindWord(key, marker.text);
    if (p == key.npos) continue;
    number = key.substr(2, p - 2);  // the key begins with "hp", where no marker is found
    sta = marker.sta;
  }
  return {ToInt(number), sta};
}

}  // namespace

template <typename Char>
bool TJGdata::ReadGroupingLine(const ReaderLine<Char>& f) {
  const auto key = f.Field(0);
  if (!BeginsWithOneOf(key, "pm#h")) return false;
  if (IsWord(key, "pl")) {
    // Past the largest number every further polyline shares it rather than wrap to negative.
    if (w_CrvNo < std::numeric_limits<int32_t>::max()) ++w_CrvNo;
    w_CrvFl = true;
    w_DimFl = false;
  } else if (IsWord(key, "msg")) {
    w_DimFl = true;
    w_CrvFl = false;
  } else if (IsWord(key, "#")) {
    w_CrvFl = false;
    w_DimFl = false;
  } else if (BeginsWithWord(key, "hp") && f.Count() >= 3) {
    ReadIndicatedPoint(f);
  } else if (BeginsWithWord(key, "hhp")) {
    w_IPNo = f.SearchWords(key, [](auto text) { return NextEntityPointNumber(text); });
  } else {
    return false;
  }
  return true;
}

// "hp", the point number and an optional marker, then x and y. Numbers outside 1 to 99 are ignored.
template <typename Char>
void TJGdata::ReadIndicatedPoint(const ReaderLine<Char>& f) {
  const PointKey key = f.SearchWords(f.Field(0), [](auto text) { return IndicatedPointKey(text); });
  if (key.n < 1 || key.n > 99) return;
  IPoints[static_cast<size_t>(key.n)] = TJwwIndPoint{true, f.Real(1), f.Real(2), key.sta};
  ++IPointN;
}

template bool TJGdata::ReadGroupingLine(const ReaderLine<char>&);
template bool TJGdata::ReadGroupingLine(const ReaderLine<char16_t>&);
