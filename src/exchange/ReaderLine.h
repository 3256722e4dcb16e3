// One line of the host's exchange file, split into its fields.
//
// Field 0 is the key; blanks and tabs separate the fields. A double quote or "=" ends the
// separation: the quote is dropped, "=" is kept, and the rest of the line, blanks included, becomes
// the current field, so that texts, font names and file names keep their blanks. A line keeps at
// most kMaxFields fields; whatever follows the last of them is ignored.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class ReaderLine {
 public:
  static constexpr int32_t kMaxFields = 400;

  // Splits line. The fields are views into line (or into this object, for a field that a quote
  // cut in two), so line must outlive this object.
  explicit ReaderLine(std::u16string_view line);
  ReaderLine(const ReaderLine&) = delete;
  ReaderLine& operator=(const ReaderLine&) = delete;

  // The number of fields; a blank at the end of a line leaves an empty last field that counts.
  int32_t Count() const { return count_; }
  // Field k; empty for every k at or beyond Count().
  std::u16string_view Field(int32_t k) const {
    if (k < 0 || k >= count_) return {};
    return {fields_[static_cast<size_t>(k)].data, fields_[static_cast<size_t>(k)].size};
  }
  // Field k read as a real or as an integer; 0 when it does not read.
  double Real(int32_t k) const;
  int32_t Int(int32_t k) const;
  // True for an empty or blank line, which the reader ignores.
  bool IsBlank() const { return count_ == 1 && fields_[0].size == 0; }

 private:
  // Trivial, so that the array costs nothing per line: only fields below count_ are ever read.
  struct Span {
    const char16_t* data;
    size_t size;
  };

  void Set(int32_t k, std::u16string_view v) {
    fields_[static_cast<size_t>(k)] = {v.data(), v.size()};
  }

  std::array<Span, kMaxFields> fields_;
  int32_t count_ = 0;
  std::u16string joined_;  // the field that a quote cut in two, joined without the quote
};

// A blank or a tab: what separates the fields of a line.
inline bool IsSeparator(char16_t c) {
  return c == u' ' || c == u'\t';
}

// Blank, tab, double quote and "=": the code units that end a field's text (one bit test each).
inline bool EndsField(char16_t c) {
  constexpr uint64_t kFieldEnds = 1ull << u' ' | 1ull << u'\t' | 1ull << u'"' | 1ull << u'=';
  return c < 64 && (kFieldEnds >> c & 1) != 0;
}

// True when text begins as a number may: a digit, a sign or a decimal point.
inline bool StartsLikeNumber(std::u16string_view text) {
  if (text.empty()) return false;
  const char16_t c = text.front();
  return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'.';
}
