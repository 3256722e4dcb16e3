// Splitting a line of the host's exchange file into fields.
#include "exchange/ReaderLine.h"

#include "util/MyFunc.h"

ReaderLine::ReaderLine(std::u16string_view line) {
  const size_t n = line.size();
  size_t j = 0;
  for (int32_t i = 0;; ++i) {
    // A run of blanks separates once; blanks before the key separate nothing.
    while (j < n && IsSeparator(line[j])) ++j;
    const size_t start = j;
    while (j < n && !EndsField(line[j])) ++j;
    if (j == n || line[j] == u'=') {
      // The line's last field; "=" ends the separation and stays with the rest of the line.
      Set(i, line.substr(start));
      count_ = i + 1;
      return;
    }
    if (line[j] == u'"') {
      // Separation ends: the quote is dropped and the rest of the line joins the current field.
      const std::u16string_view rest = line.substr(j + 1);
      if (j > start) {
        joined_.assign(line.substr(start, j - start));
        joined_.append(rest);
        Set(i, joined_);
      } else {
        Set(i, rest);
      }
      count_ = i + 1;
      return;
    }
    Set(i, line.substr(start, j - start));  // a blank or tab ends the field
    if (i + 1 == kMaxFields) {
      count_ = kMaxFields;
      return;
    }
  }
}

double ReaderLine::Real(int32_t k) const {
  return ToReal(Field(k));
}

int32_t ReaderLine::Int(int32_t k) const {
  return ToInt(Field(k));
}
