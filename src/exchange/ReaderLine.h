// One line of the host's exchange file, split into its fields.
//
// Field 0 is the key; blanks and tabs separate the fields. A double quote or "=" ends the
// separation: the quote is dropped, "=" is kept, and the rest of the line, blanks included, becomes
// the current field, so that texts, font names and file names keep their blanks. A line keeps at
// most kMaxFields fields; whatever follows the last of them is ignored.
//
// A line is split as it comes from the file: as the bytes of a file in a byte encoding (UTF-8 or
// the ANSI code page; Char = char), or as UTF-16 text (Char = char16_t). The separators are ASCII
// and no byte of any other character of these encodings is one of them (platform::ReadFileLines),
// so the bytes split exactly as their text does. Keys are compared and numbers read on the bytes
// (each character beyond ASCII begins with a byte beyond ASCII, where a comparison or a number
// stops); only the fields that become texts are decoded, and a key that is searched for a word
// inside it where its bytes could mislead (SearchWords).
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "util/MyFunc.h"

// The value of a code unit, or of a byte taken unsigned, so that no byte beyond ASCII compares
// equal to an ASCII character.
constexpr uint32_t UnitValue(char16_t unit) {
  return unit;
}
constexpr uint32_t UnitValue(char byte) {
  return static_cast<unsigned char>(byte);
}

template <typename Char>
class ReaderLine {
 public:
  using View = std::basic_string_view<Char>;
  static constexpr int32_t kMaxFields = 400;
  // A line of bytes (Char = char) rather than UTF-16 text: only bytes have splitters of their own
  // (Split, ReaderLine.cpp) and a code page whose bytes can mislead a search (SearchWords).
  static constexpr bool kIsBytes = sizeof(Char) == 1;

  // A splitter for lines of a file in this encoding, which decides how texts are decoded (only
  // byte lines are decoded; UTF-16 lines are text already).
  explicit ReaderLine(platform::TextEncoding encoding = platform::TextEncoding::Utf16LE)
      : encoding_(encoding) {}
  ReaderLine(const ReaderLine&) = delete;
  ReaderLine& operator=(const ReaderLine&) = delete;
  void SetEncoding(platform::TextEncoding encoding) { encoding_ = encoding; }

  // Splits line, replacing the fields of the line before. The fields are views into line (or
  // into this object, for a field that a quote cut in two), valid while line is.
  void Split(View line);

  // The number of fields; a blank at the end of a line leaves an empty last field that counts.
  int32_t Count() const { return count_; }
  // Field k; empty for every k at or beyond Count().
  View Field(int32_t k) const {
    if (k < 0 || k >= count_) return {};
    return {fields_[static_cast<size_t>(k)].data, fields_[static_cast<size_t>(k)].size};
  }
  // Field k read as a real or as an integer; 0 when it does not read. A field that the splitting
  // has read already (SplitPlain) is not read again.
  double Real(int32_t k) const {
    if (static_cast<uint32_t>(k) < kReadReals && (realsRead_ >> k & 1) != 0) {
      return reals_[static_cast<size_t>(k)];
    }
    return ToReal(Field(k));
  }
  int32_t Int(int32_t k) const { return ToInt(Field(k)); }
  // Field k as text, decoded from the file's encoding.
  std::u16string Text(int32_t k) const { return Decoded(Field(k)); }
  // A part of one of this line's fields as text, in a string of its own or, for a look that needs
  // no copy, as a view that the next decoding replaces.
  std::u16string Decoded(View part) const;
  std::u16string_view DecodedView(View part) const;
  // True for an empty or blank line, which the reader ignores.
  bool IsBlank() const { return count_ == 1 && fields_[0].size == 0; }

  // Calls search(text) with the text in which to look for ASCII words inside part (a point
  // marker, "file="), and returns what it returns: part itself where a word found in it is that
  // word of its text, otherwise part decoded. An ASCII word found in UTF-8 or UTF-16 is always
  // the word, since no other character holds an ASCII unit; in the ANSI code page only in bytes
  // that are all ASCII, since the second byte of a double-byte character may be an ASCII letter.
  template <typename Search>
  auto SearchWords(View part, Search&& search) const {
    const bool alike =
        !kIsBytes || encoding_ != platform::TextEncoding::Ansi ||
        std::all_of(part.begin(), part.end(), [](Char c) { return UnitValue(c) < 0x80; });
    if (alike) return search(part);
    const std::u16string text = Decoded(part);
    return search(std::u16string_view(text));
  }

 private:
  // Trivial, so that the array costs nothing per line: only fields below count_ are ever read.
  struct Span {
    const Char* data;
    size_t size;
  };

  // The three splitters, which find the same fields; Split chooses among them (ReaderLine.cpp).
  // Splits any line with the scanner that finds its blanks and the ends of its fields.
  template <typename Scanner>
  void Walk(View line, const Scanner& scan);
  // Bytes only: splits a line of the commonest shape and reads its numbers in one pass; false for
  // any other.
  bool SplitPlain(View line);
  // Bytes only: splits a line of 16 to 64 bytes from the marks of its blanks, quotes and "=".
  void SplitMarked(View line);
  // Sets field i, the line's last, from start on: to the line's end when stop is the end or an
  // "=", otherwise (a quote at stop) without the quote. The count becomes i + 1.
  void SetLast(int32_t i, View line, size_t start, size_t stop);
  void Set(int32_t k, View v) { fields_[static_cast<size_t>(k)] = {v.data(), v.size()}; }

  std::array<Span, kMaxFields> fields_;
  int32_t count_ = 0;
  // The values of the fields that SplitPlain read as numbers: bit k of realsRead_ for field k.
  static constexpr int32_t kReadReals = 64;
  std::array<double, kReadReals> reals_;
  uint64_t realsRead_ = 0;
  // The field that a quote cut in two, joined without the quote, and where its second part begins:
  // bytes on either side of the quote belong to different characters, so each part is decoded on
  // its own.
  std::basic_string<Char> joined_;
  size_t joinedCut_ = 0;
  platform::TextEncoding encoding_;
  mutable std::u16string decoded_;  // bytes only: the last text decoded
};

template <>
bool ReaderLine<char>::SplitPlain(View line);
template <>
void ReaderLine<char>::SplitMarked(View line);
template <>
std::u16string ReaderLine<char>::Decoded(View part) const;
template <>
std::u16string ReaderLine<char16_t>::Decoded(View part) const;
template <>
std::u16string_view ReaderLine<char>::DecodedView(View part) const;
template <>
std::u16string_view ReaderLine<char16_t>::DecodedView(View part) const;

// Both kinds of line are made once, in ReaderLine.cpp.
extern template class ReaderLine<char>;
extern template class ReaderLine<char16_t>;

// The characters that split a line: a blank or a tab separates fields (kSeparates), and these
// two, a double quote and "=" end a field's text (kEndsField).
inline constexpr uint8_t kSeparates = 1;
inline constexpr uint8_t kEndsField = 2;
inline constexpr auto kSplitClass = [] {
  std::array<uint8_t, 128> table{};
  table[' '] = table['\t'] = kSeparates | kEndsField;
  table['"'] = table['='] = kEndsField;
  return table;
}();

template <typename Char>
constexpr uint8_t SplitClass(Char c) {
  return UnitValue(c) < kSplitClass.size() ? kSplitClass[UnitValue(c)] : 0;
}

// A blank or a tab: what separates the fields of a line.
template <typename Char>
constexpr bool IsSeparator(Char c) {
  return (SplitClass(c) & kSeparates) != 0;
}

// Blank, tab, double quote and "=": the characters that end a field's text.
template <typename Char>
constexpr bool EndsField(Char c) {
  return (SplitClass(c) & kEndsField) != 0;
}

// True when text begins as a number may: a digit, a sign or a decimal point.
template <typename Char>
constexpr bool StartsLikeNumber(std::basic_string_view<Char> text) {
  if (text.empty()) return false;
  const uint32_t c = UnitValue(text.front());
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}

// Comparisons of a line's text with ASCII words, given as char literals or as the u16 keys of the
// entity-kind table; a byte beyond ASCII never equals a character of a word.

// True when text is the word, character by character.
template <typename Char, typename WordChar>
constexpr bool SameUnits(std::basic_string_view<Char> text, std::basic_string_view<WordChar> word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    if (UnitValue(text[i]) != UnitValue(word[i])) return false;
  }
  return true;
}

template <typename Char>
constexpr bool IsWord(std::basic_string_view<Char> text, std::string_view word) {
  return SameUnits(text, word);
}
template <typename Char>
constexpr bool IsWord(std::basic_string_view<Char> text, std::u16string_view word) {
  return SameUnits(text, word);
}

// True when text begins with the word.
template <typename Char>
constexpr bool BeginsWithWord(std::basic_string_view<Char> text, std::string_view word) {
  return text.size() >= word.size() && SameUnits(text.substr(0, word.size()), word);
}

// The position of the first occurrence of the word in text; npos when there is none.
template <typename Char>
constexpr size_t FindWord(std::basic_string_view<Char> text, std::string_view word) {
  for (size_t i = 0; i + word.size() <= text.size(); ++i) {
    if (SameUnits(text.substr(i, word.size()), word)) return i;
  }
  return std::basic_string_view<Char>::npos;
}

// True when text begins with one of the letters: the quick test of a group of rules whose keys
// all begin with one of them.
template <typename Char>
constexpr bool BeginsWithOneOf(std::basic_string_view<Char> text, std::string_view letters) {
  if (text.empty()) return false;
  for (const char letter : letters) {
    if (UnitValue(text[0]) == UnitValue(letter)) return true;
  }
  return false;
}
