// The commonest form of a number in a host's file, such as -1234.567: an optional minus, then
// digits with at most one point, at most 15 digits in all. ToReal reads a text of this form in one
// pass, and the reader's line splitting reads such numbers as it finds its fields; both read them
// here, so that a number has the same value whichever way it was read.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plain_decimal {

// Up to this many decimal digits always form a whole number below 2^53, which a double holds
// exactly; so do the powers of ten up to 10^22.
inline constexpr size_t kExactDigits = 15;

// The value of a code unit, or of a byte taken unsigned, so that no byte beyond ASCII can pass
// for an ASCII character (a digit, a sign, a point).
constexpr uint32_t UnitValue(char16_t unit) {
  return unit;
}
constexpr uint32_t UnitValue(char byte) {
  return static_cast<unsigned char>(byte);
}

// Advances p over a run of digits before end, appending them to whole as decimal places (the sum
// wraps for long runs, where it is not used).
template <typename Char>
const Char* AppendDigits(const Char* p, const Char* end, uint64_t& whole) {
  for (; p != end; ++p) {
    const uint32_t digit = UnitValue(*p) - '0';  // a non-digit wraps above 9
    if (digit > 9) break;
    whole = whole * 10 + digit;
  }
  return p;
}

// The value of a number of at most kExactDigits digits whose point stands decimals places from
// the end: whole / 10^decimals divides two exact doubles, and one division rounds correctly, to
// the same double as a full decimal parse.
inline double ShortDecimal(uint64_t whole, size_t decimals, bool negative) {
  static constexpr double kPowersOfTen[kExactDigits + 1] = {
      1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const double value = static_cast<double>(whole) / kPowersOfTen[decimals];
  return negative ? -value : value;
}

// Reads the plain decimal that begins at p, before end: sets value and returns where its
// characters end (at end, or at the first character that is neither a digit nor its first point).
// Returns nullptr when no plain decimal begins there: no digit, or more than kExactDigits. The
// value is ToReal's for a text that holds this number and nothing else. Always inlined: its
// callers read millions of numbers, and a call would cost a fifth of each.
template <typename Char>
[[gnu::always_inline]] inline const Char* Read(const Char* p, const Char* end, double& value) {
  const bool negative = p != end && UnitValue(*p) == '-';
  if (negative) ++p;
  const Char* const first = p;
  uint64_t whole = 0;
  p = AppendDigits(p, end, whole);
  size_t digits = static_cast<size_t>(p - first);
  size_t decimals = 0;
  if (p != end && UnitValue(*p) == '.') {
    const Char* const point = p;
    p = AppendDigits(p + 1, end, whole);
    decimals = static_cast<size_t>(p - point - 1);
    digits += decimals;
  }
  if (digits == 0 || digits > kExactDigits) return nullptr;
  value = ShortDecimal(whole, decimals, negative);
  return p;
}

}  // namespace plain_decimal
