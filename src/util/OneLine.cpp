/*
 * Blanks line breaks in a copy, so CR LF becomes two blanks.
 */
#include "util/OneLine.h"

std::u16string OnOneLine(std::u16string_view text) {
  std::u16string line(text);
  for (char16_t& c : line) {
    if (c == u'\r' || c == u'\n') c = u' ';
  }
  return line;
}
