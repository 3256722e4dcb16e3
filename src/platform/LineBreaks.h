// Finding line ends quickly: CR and LF are searched sixteen bytes at a time in bytes (where the
// processor has SSE2, as every x86-64 processor has), a machine word at a time in UTF-16 text.
// Internal to the platform layer.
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
#if defined(__SSE2__)
  if constexpr (sizeof(Char) == 1) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; i + 16 <= n; i += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf));
      const auto found = static_cast<unsigned>(_mm_movemask_epi8(breaks));
      if (found != 0) return i + static_cast<size_t>(std::countr_zero(found));
    }
  }
#endif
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

// Calls onLine for each line of text. Lines end at CR LF, a lone CR or a lone LF; a final line
// break adds no empty line. The views point into text.
template <typename Char, typename OnLine>
void SplitLines(std::basic_string_view<Char> text, OnLine&& onLine) {
  const size_t n = text.size();
  size_t begin = 0;
  for (size_t i = NextBreak(text, 0); i < n; i = NextBreak(text, begin)) {
    onLine(text.substr(begin, i - begin));
    if (text[i] == Char('\r') && i + 1 < n && text[i + 1] == Char('\n')) ++i;
    begin = i + 1;
  }
  if (begin < n) onLine(text.substr(begin));
}

}  // namespace platform
