// Splitting a line of the host's exchange file into fields.
#include "exchange/ReaderLine.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Finds the blanks and the ends of fields in a line one character at a time.
template <typename Char>
class UnitScanner {
 public:
  explicit UnitScanner(std::basic_string_view<Char> line) : line_(line) {}
  // The position after the blanks at p, and the position of the character that ends the field at
  // p; the line's size when there is none.
  size_t AfterBlanks(size_t p) const {
    while (p < line_.size() && IsSeparator(line_[p])) ++p;
    return p;
  }
  size_t FieldEnd(size_t p) const {
    while (p < line_.size() && !EndsField(line_[p])) ++p;
    return p;
  }

 private:
  std::basic_string_view<Char> line_;
};

#if defined(__SSE2__)
// Finds them in a line of 16 to 64 bytes, the length of most lines of a host's file, from two
// marks made sixteen bytes at a time: bit k stands for byte k, set for a blank or tab and for
// every byte that ends a field. Stepping from mark to mark saves a test and a guess per byte.
class MaskScanner {
 public:
  static constexpr size_t kShortest = 16;
  static constexpr size_t kLongest = 64;

  explicit MaskScanner(std::string_view line) : size_(line.size()) {
    for (size_t at = 0; at < size_; at += 16) {
      const size_t from = std::min(at, size_ - 16);  // the last sixteen end with the line
      Mark(line.data() + from, from);
    }
  }
  size_t AfterBlanks(size_t p) const { return Next(~blanks_, p); }
  size_t FieldEnd(size_t p) const { return Next(fieldEnds_, p); }

 private:
  void Mark(const char* block, size_t at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const auto equal = [&bytes](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    const __m128i blanks = _mm_or_si128(equal(' '), equal('\t'));
    const __m128i ends = _mm_or_si128(blanks, _mm_or_si128(equal('"'), equal('=')));
    blanks_ |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(blanks))} << at;
    fieldEnds_ |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(ends))} << at;
  }
  // The first marked position at or after p; the line's size when there is none.
  size_t Next(uint64_t marks, size_t p) const {
    if (p >= size_) return size_;
    marks &= ~uint64_t{0} << p;
    return marks == 0 ? size_ : std::min(static_cast<size_t>(std::countr_zero(marks)), size_);
  }

  size_t size_;
  uint64_t blanks_ = 0;
  uint64_t fieldEnds_ = 0;
};
#endif

}  // namespace

template <typename Char>
void ReaderLine<Char>::Split(View line) {
#if defined(__SSE2__)
  if constexpr (kMarksBytes) {
    if (line.size() >= MaskScanner::kShortest && line.size() <= MaskScanner::kLongest) {
      return Walk(line, MaskScanner(line));
    }
  }
#endif
  Walk(line, UnitScanner<Char>(line));
}

template <typename Char>
template <typename Scanner>
void ReaderLine<Char>::Walk(View line, const Scanner& scan) {
  const size_t n = line.size();
  size_t p = 0;
  for (int32_t i = 0;; ++i) {
    p = scan.AfterBlanks(p);  // a run of blanks separates once; blanks before the key, nothing
    const size_t start = p;
    p = scan.FieldEnd(p);
    if (p == n || UnitValue(line[p]) == '=') {
      // The line's last field; "=" ends the separation and stays with the rest of the line.
      Set(i, line.substr(start));
      count_ = i + 1;
      return;
    }
    if (UnitValue(line[p]) == '"') {
      // Separation ends: the quote is dropped and the rest of the line joins the current field.
      const View rest = line.substr(p + 1);
      if (p > start) {
        joined_.assign(line.substr(start, p - start));
        joinedCut_ = joined_.size();
        joined_.append(rest);
        Set(i, joined_);
      } else {
        Set(i, rest);
      }
      count_ = i + 1;
      return;
    }
    Set(i, line.substr(start, p - start));  // a blank or tab ends the field
    if (i + 1 == kMaxFields) {
      count_ = kMaxFields;
      return;
    }
  }
}

template <>
std::u16string_view ReaderLine<char16_t>::DecodedView(View part) const {
  return part;
}

template <>
std::u16string_view ReaderLine<char>::DecodedView(View part) const {
  // Decoded into storage kept from line to line first: a text's own string then takes just the
  // room of its code units, not that of its bytes.
  decoded_.clear();
  // A part of the joined field that reaches across its cut is decoded as two parts.
  const bool joinedInUse = count_ > 0 && Field(count_ - 1).data() == joined_.data();
  if (joinedInUse) {
    const auto at = reinterpret_cast<uintptr_t>(part.data());
    const auto cut = reinterpret_cast<uintptr_t>(joined_.data() + joinedCut_);
    if (at < cut && cut < at + part.size()) {
      platform::AppendDecodedBytes(part.substr(0, cut - at), encoding_, decoded_);
      part.remove_prefix(cut - at);
    }
  }
  platform::AppendDecodedBytes(part, encoding_, decoded_);
  return decoded_;
}

template class ReaderLine<char>;
template class ReaderLine<char16_t>;
