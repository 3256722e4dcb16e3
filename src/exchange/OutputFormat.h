// Text forms shared by the output commands: fields of a command line are separated by exactly
// one blank, reals are written with RealStr and integers with IntStr.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "util/MyFunc.h"

namespace output_format {

// The values as reals, each preceded by one blank: " 1 2.5 -3".
inline std::u16string BlankReals(std::initializer_list<double> values) {
  std::u16string fields;
  for (double v : values) {
    fields += u' ';
    fields += RealStr(v);
  }
  return fields;
}

// A command line of a key and reals: "ci 0 0 5".
inline std::u16string KeyedReals(std::u16string_view key, std::initializer_list<double> values) {
  return std::u16string(key) + BlankReals(values);
}

// The values as reals separated by single blanks, with none in front: "1 2.5 -3".
inline std::u16string JoinedReals(std::initializer_list<double> values) {
  std::u16string fields = BlankReals(values);
  if (!fields.empty()) fields.erase(0, 1);
  return fields;
}

}  // namespace output_format
