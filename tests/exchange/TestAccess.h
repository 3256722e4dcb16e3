// Read and write access to the exchange object's private attribute state, for tests only.
#pragma once

#include <string_view>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"

struct TJGdataTestAccess {
  TJGdata& jg;
  // w_Col.value, w_Col.force, w_CrvNo and the rest, by their own names
  TJwwAttributeState& st = jg;
  int32_t MapColor(int32_t col) const { return jg.MapColor(col); }
  int32_t MapLineType(int32_t ltp) const { return jg.MapLineType(ltp); }
  void ParseLine(std::u16string_view line) { jg.ParseLine(line); }
  // True when a setting, attribute or grouping rule takes the line.
  bool TakenBeforeEntityRules(std::u16string_view line) {
    ReaderLine<char16_t> f;
    f.Split(line);
    return jg.ReadSettingLine(f) || jg.ReadAttributeLine(f) || jg.ReadGroupingLine(f);
  }
};
