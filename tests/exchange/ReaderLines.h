// Feeds lines of the host's language to the exchange object's line parser, without a file.
#pragma once

#include <initializer_list>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "exchange/TestAccess.h"

inline void ReadLines(TJGdata& jg, std::initializer_list<std::u16string_view> lines) {
  TJGdataTestAccess access{jg};
  for (std::u16string_view line : lines) access.ParseLine(line);
}
