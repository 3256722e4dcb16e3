// Splitting a line of the host's exchange file into fields.
#include "exchange/ReaderLine.h"

#include "util/MyFunc.h"

ReaderLine::ReaderLine(std::u16string_view line) {
  int32_t i = 0;         // the current field
  size_t start = 0;      // where the current field's text begins
  bool inField = false;  // the current field has text
  for (size_t j = 0; j < line.size(); ++j) {
    const char16_t c = line[j];
    if (c == u' ' || c == u'\t') {
      // A run of blanks separates once; blanks before the key separate nothing.
      if (!inField) continue;
      Set(i, line.substr(start, j - start));
      inField = false;
      if (++i == kMaxFields) {
        count_ = kMaxFields;
        return;
      }
      continue;
    }
    if (c == u'"') {
      // Separation ends: the quote is dropped and the rest of the line joins the current field.
      const std::u16string_view rest = line.substr(j + 1);
      if (inField) {
        joined_.assign(line.substr(start, j - start));
        joined_.append(rest);
        Set(i, joined_);
      } else {
        Set(i, rest);
      }
      count_ = i + 1;
      return;
    }
    if (!inField) {
      start = j;
      inField = true;
    }
    if (c == u'=') {
      // Separation ends: "=" stays, and the rest of the line joins the current field.
      Set(i, line.substr(start));
      count_ = i + 1;
      return;
    }
  }
  Set(i, inField ? line.substr(start) : std::u16string_view());
  count_ = i + 1;
}

double ReaderLine::Real(int32_t k) const {
  return ToReal(Field(k));
}

int32_t ReaderLine::Int(int32_t k) const {
  return ToInt(Field(k));
}
