// Finding line ends quickly: in bytes the CRs and LFs of 64 bytes at a time are marked, sixteen
// at a time (where the processor has SSE2, as every x86-64 processor has), and the lines are taken
// from mark to mark; in UTF-16 text they are searched a machine word at a time. The platform layer
// splits its files with it, and so do receivers of runs of lines (LineReceiver::ByteLines).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// True when one of the lanes of word is below 0x0E, which takes in CR (0x0D) and LF (0x0A). The
// lanes are bytes (ones = 0x0101...) or UTF-16 code units (ones = 0x00010001...).
constexpr bool HasLaneBelowCr(uint64_t word, uint64_t ones) {
  const uint64_t highBits = ones << (ones == 0x0101010101010101ull ? 7 : 15);
  return ((word - 0x0E * ones) & ~word & highBits) != 0;
}

// The position of the next CR or LF at or after from; the text's size when there is none.
template <typename Char>
size_t NextBreak(std::basic_string_view<Char> text, size_t from) {
  constexpr size_t kLanes = sizeof(uint64_t) / sizeof(Char);
  constexpr uint64_t kOnes = sizeof(Char) == 1 ? 0x0101010101010101ull : 0x0001000100010001ull;
  const size_t n = text.size();
  size_t i = from;
  for (; i + kLanes <= n; i += kLanes) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    if (HasLaneBelowCr(word, kOnes)) break;
  }
  for (; i < n; ++i) {
    if (text[i] == Char('\r') || text[i] == Char('\n')) return i;
  }
  return n;
}

#if defined(__SSE2__)
// The CRs and the LFs among 64 bytes of a text: bit k stands for byte at + k.
struct BreakMarks {
  uint64_t cr = 0;
  uint64_t lf = 0;
};

// Marks the CRs and LFs of bytes at + 0 to at + 63; bytes past the end count as neither.
inline BreakMarks BreaksOf64(std::string_view bytes, size_t at) {
  if (at + 64 > bytes.size()) {
    // The last bytes are marked from a copy, so that nothing past them is read.
    alignas(16) char tail[64] = {};
    std::memcpy(tail, bytes.data() + at, bytes.size() - at);
    return BreaksOf64(std::string_view(tail, sizeof tail), 0);
  }
  const char* const block = bytes.data() + at;
  BreakMarks marks;
  for (int k = 0; k < 64; k += 16) {
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + k));
    const auto marked = [&b](char c) {
      return uint64_t{
          static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, _mm_set1_epi8(c))))};
    };
    marks.cr |= marked('\r') << k;
    marks.lf |= marked('\n') << k;
  }
  return marks;
}
#endif

// Calls onLine for each line of text. Lines end at CR LF, a lone CR or a lone LF; a final line
// break adds no empty line. The views point into text.
template <typename Char, typename OnLine>
void SplitLines(std::basic_string_view<Char> text, OnLine&& onLine) {
  const size_t n = text.size();
  size_t begin = 0;
#if defined(__SSE2__)
  if constexpr (sizeof(Char) == 1) {
    uint64_t crBefore = 0;  // 1 when the byte before this block is a CR
    for (size_t at = 0; at < n; at += 64) {
      const BreakMarks marks = BreaksOf64(text, at);
      // The LF of a CR LF ends no line of its own: the line ends at the CR and takes both.
      uint64_t breaks = marks.cr | (marks.lf & ~(marks.cr << 1 | crBefore));
      crBefore = marks.cr >> 63;
      for (; breaks != 0; breaks &= breaks - 1) {
        size_t i = at + static_cast<size_t>(std::countr_zero(breaks));
        onLine(text.substr(begin, i - begin));
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        begin = i + 1;
      }
    }
    if (begin < n) onLine(text.substr(begin));
    return;
  }
#endif
  for (size_t i = NextBreak(text, 0); i < n; i = NextBreak(text, begin)) {
    onLine(text.substr(begin, i - begin));
    if (text[i] == Char('\r') && i + 1 < n && text[i + 1] == Char('\n')) ++i;
    begin = i + 1;
  }
  if (begin < n) onLine(text.substr(begin));
}

}  // namespace platform
