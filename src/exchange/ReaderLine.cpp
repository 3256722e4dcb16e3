// Splitting a line of the host's exchange file into fields.
#include "exchange/ReaderLine.h"

#include <algorithm>
#include <bit>

#include "util/PlainDecimal.h"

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

// The marks of a line of 16 to 64 bytes, the length of most lines of a host's file: bit k stands
// for byte k, set in blanks for a blank or tab and in stops for a double quote or "=". Where SSE2
// is at hand they are made sixteen bytes at a time, elsewhere byte by byte, to the same marks.
struct LineMarks {
  static constexpr size_t kShortest = 16;
  static constexpr size_t kLongest = 64;
  static bool Fit(std::string_view line) {
    return line.size() >= kShortest && line.size() <= kLongest;
  }

  explicit LineMarks(std::string_view line) {
#if defined(__SSE2__)
    for (size_t at = 0; at < line.size(); at += 16) {
      const size_t from = std::min(at, line.size() - 16);  // the last sixteen end with the line
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + from));
      const auto equal = [&bytes](char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
      const __m128i blank = _mm_or_si128(equal(' '), equal('\t'));
      const __m128i stop = _mm_or_si128(equal('"'), equal('='));
      blanks |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(blank))} << from;
      stops |= uint64_t{static_cast<uint16_t>(_mm_movemask_epi8(stop))} << from;
    }
#else
    for (size_t k = 0; k < line.size(); ++k) {
      if (IsSeparator(line[k])) blanks |= uint64_t{1} << k;
      if (line[k] == '"' || line[k] == '=') stops |= uint64_t{1} << k;
    }
#endif
  }

  uint64_t blanks = 0;
  uint64_t stops = 0;
};

}  // namespace

// The one choice of splitter. The three find the same fields; a line takes the quickest that can
// split it: a line of bytes of the commonest shape the plain splitting, which reads its numbers
// on the way; any other line of 16 to 64 bytes the splitting from its marks; every other line,
// and every line of UTF-16 text, the walk unit by unit.
template <typename Char>
void ReaderLine<Char>::Split(View line) {
  if constexpr (kIsBytes) {
    if (SplitPlain(line)) return;
    realsRead_ = 0;
    if (LineMarks::Fit(line)) return SplitMarked(line);
  } else {
    realsRead_ = 0;
  }
  Walk(line, UnitScanner<Char>(line));
}

// Most lines of a host's file are a key (or a first number) followed by plain decimals one blank
// apart (PlainDecimal.h), perhaps with a blank and a double quote before a text: "ci 1.5 -2 3",
// "-10.5 0 10 7.25", "ch 1 2 1 0 \"text". Such a line is split and its numbers read in one pass
// over its bytes. Up to the quote it holds no tab, no second blank in a row and no "=", so its
// fields are the runs between single blanks and the text after the quote, as the general
// splitting finds them; any other line is left to that splitting, with nothing kept.
template <>
bool ReaderLine<char>::SplitPlain(View line) {
  const char* p = line.data();
  const char* const end = p + line.size();
  if (p == end) return false;
  int32_t i = 0;
  uint64_t read = 0;
  if (!StartsLikeNumber(line)) {
    const char* key = p;
    for (; p != end && *p != ' '; ++p) {
      if (EndsField(*p)) return false;  // a tab, a quote or "=" in the key
    }
    if (p == key) return false;  // a blank before the key
    Set(i++, View(key, static_cast<size_t>(p - key)));
  }
  while (i == 0 || p != end) {
    if (i > 0 && ++p == end) return false;  // a blank at the end leaves an empty last field
    if (i > 0 && *p == '"') {
      Set(i++, View(p + 1, static_cast<size_t>(end - p - 1)));
      break;
    }
    if (i == kReadReals) return false;
    const char* const number = p;
    p = plain_decimal::Read(number, end, reals_[static_cast<size_t>(i)]);
    if (p == nullptr || (p != end && *p != ' ')) return false;
    Set(i, View(number, static_cast<size_t>(p - number)));
    read |= uint64_t{1} << i++;
  }
  count_ = i;
  realsRead_ = read;
  return true;
}

// The fields of a line of 16 to 64 bytes, from its marks: up to the first quote or "=", where
// separation ends, every run of other bytes than blanks is a field; the last run, or the stop
// itself when blanks come before it, begins the line's last field. The fields are those that
// walking the line finds, with fewer steps and guesses per field.
template <>
void ReaderLine<char>::SplitMarked(View line) {
  const LineMarks marks(line);
  const size_t stop =
      marks.stops == 0 ? line.size() : static_cast<size_t>(std::countr_zero(marks.stops));
  const uint64_t beforeStop = stop == 64 ? ~uint64_t{0} : (uint64_t{1} << stop) - 1;
  const uint64_t blanks = marks.blanks & beforeStop;
  const uint64_t filled = ~marks.blanks & beforeStop;
  uint64_t starts = filled & (blanks << 1 | 1);  // a byte of a field after a blank or first
  uint64_t ends = blanks & filled << 1;          // a blank after a byte of a field
  // At most 32 fields end in 64 bytes, far fewer than kMaxFields.
  int32_t i = 0;
  for (; ends != 0; ++i) {
    const auto start = static_cast<size_t>(std::countr_zero(starts));
    Set(i, line.substr(start, static_cast<size_t>(std::countr_zero(ends)) - start));
    starts &= starts - 1;
    ends &= ends - 1;
  }
  SetLast(i, line, starts != 0 ? static_cast<size_t>(std::countr_zero(starts)) : stop, stop);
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
    if (p == n || UnitValue(line[p]) == '=' || UnitValue(line[p]) == '"') {
      SetLast(i, line, start, p);
      return;
    }
    Set(i, line.substr(start, p - start));  // a blank or tab ends the field
    if (i + 1 == kMaxFields) {
      count_ = kMaxFields;
      return;
    }
  }
}

template <typename Char>
void ReaderLine<Char>::SetLast(int32_t i, View line, size_t start, size_t stop) {
  if (stop == line.size() || UnitValue(line[stop]) == '=') {
    // "=" ends the separation and stays with the rest of the line.
    Set(i, line.substr(start));
  } else if (stop > start) {
    // Separation ends: the quote is dropped and the rest of the line joins the current field.
    joined_.assign(line.substr(start, stop - start));
    joinedCut_ = joined_.size();
    joined_.append(line.substr(stop + 1));
    Set(i, joined_);
  } else {
    Set(i, line.substr(stop + 1));
  }
  count_ = i + 1;
}

template <>
std::u16string ReaderLine<char16_t>::Decoded(View part) const {
  return std::u16string(part);
}

template <>
std::u16string ReaderLine<char>::Decoded(View part) const {
  // ASCII, the bulk of a drawing's texts (dimension values among them), stands for itself in
  // UTF-8 and in every ANSI code page: it is widened as it is, with no decoding on the way.
  const bool byteEncoding =
      encoding_ == platform::TextEncoding::Utf8 || encoding_ == platform::TextEncoding::Ansi;
  unsigned char bits = 0;
  for (const char byte : part) bits |= static_cast<unsigned char>(byte);
  if (byteEncoding && bits < 0x80) return std::u16string(part.begin(), part.end());
  return std::u16string(DecodedView(part));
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
