// Splitting a line of the host's exchange file into fields.
#include "exchange/ReaderLine.h"

template <typename Char>
void ReaderLine<Char>::Split(View line) {
  const size_t n = line.size();
  size_t j = 0;
  for (int32_t i = 0;; ++i) {
    // A run of blanks separates once; blanks before the key separate nothing.
    while (j < n && IsSeparator(line[j])) ++j;
    const size_t start = j;
    while (j < n && !EndsField(line[j])) ++j;
    if (j == n || UnitValue(line[j]) == '=') {
      // The line's last field; "=" ends the separation and stays with the rest of the line.
      Set(i, line.substr(start));
      count_ = i + 1;
      return;
    }
    if (UnitValue(line[j]) == '"') {
      // Separation ends: the quote is dropped and the rest of the line joins the current field.
      const View rest = line.substr(j + 1);
      if (j > start) {
        joined_.assign(line.substr(start, j - start));
        joinedCut_ = joined_.size();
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

template <>
std::u16string ReaderLine<char16_t>::Decoded(View part) const {
  return std::u16string(part);
}

template <>
std::u16string ReaderLine<char>::Decoded(View part) const {
  std::u16string text;
  // A part of the joined field that reaches across its cut is decoded as two parts.
  const bool joinedInUse = count_ > 0 && Field(count_ - 1).data() == joined_.data();
  if (joinedInUse) {
    const auto at = reinterpret_cast<uintptr_t>(part.data());
    const auto cut = reinterpret_cast<uintptr_t>(joined_.data() + joinedCut_);
    if (at < cut && cut < at + part.size()) {
      platform::AppendDecodedBytes(part.substr(0, cut - at), encoding_, text);
      part.remove_prefix(cut - at);
    }
  }
  platform::AppendDecodedBytes(part, encoding_, text);
  return text;
}

template class ReaderLine<char>;
template class ReaderLine<char16_t>;
