// Reading and writing numbers, locale-free, and rounding to decimals in extended precision.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "util/MyFunc.h"
#include "util/PlainDecimal.h"

namespace {

// --- Reading -------------------------------------------------------------------------------------
//
// Numbers are read from UTF-16 text and from the bytes of a text in a byte encoding (UTF-8 or an
// ANSI code page) by the same code: only ASCII characters can be part of a number, and every
// character beyond ASCII, whether one code unit or several bytes, makes the text unreadable.

using plain_decimal::UnitValue;

template <typename Char>
bool IsDigit(Char unit) {
  return UnitValue(unit) - '0' <= 9;
}

template <typename Char>
int HexDigitValue(Char unit) {
  const uint32_t c = UnitValue(unit);
  if (c - '0' <= 9) return static_cast<int>(c - '0');
  if (c - 'a' <= 5) return static_cast<int>(c - 'a' + 10);
  if (c - 'A' <= 5) return static_cast<int>(c - 'A' + 10);
  return -1;
}

template <typename Char>
bool Is(Char unit, char ascii) {
  return UnitValue(unit) == static_cast<uint32_t>(ascii);
}

template <typename Char>
size_t SkipBlanks(std::basic_string_view<Char> text) {
  size_t i = 0;
  while (i < text.size() && Is(text[i], ' ')) ++i;
  return i;
}

using plain_decimal::AppendDigits;
using plain_decimal::kExactDigits;
using plain_decimal::ShortDecimal;

// Advances i over a run of digits of text and returns their count, appending them to whole.
template <typename Char>
size_t ReadDigits(std::basic_string_view<Char> text, size_t& i, uint64_t& whole) {
  const Char* const start = text.data() + i;
  const size_t count =
      static_cast<size_t>(AppendDigits(start, text.data() + text.size(), whole) - start);
  i += count;
  return count;
}

template <typename Char>
int32_t IntOf(std::basic_string_view<Char> text) {
  size_t i = SkipBlanks(text);
  bool negative = false;
  if (i < text.size() && (Is(text[i], '+') || Is(text[i], '-'))) negative = Is(text[i++], '-');
  int base = 10;
  if (i < text.size() && (Is(text[i], '$') || Is(text[i], 'x') || Is(text[i], 'X'))) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && Is(text[i], '0') &&
             (Is(text[i + 1], 'x') || Is(text[i + 1], 'X'))) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return 0;
  // The magnitude may reach 2^31 only for a negative value; hexadecimal obeys the same bound.
  const int64_t limit = negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = base == 16
                          ? HexDigitValue(text[i])
                          : (IsDigit(text[i]) ? static_cast<int>(UnitValue(text[i]) - '0') : -1);
    if (digit < 0) return 0;
    magnitude = magnitude * base + digit;
    if (magnitude > limit) return 0;
  }
  return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

// Most numbers of a host's file are plain decimals (PlainDecimal.h), read in one pass to the value
// the full rules below give them; false for any other text. A text longer than the longest such
// number (a minus, kExactDigits digits and a point) is none, and is not walked for it.
template <typename Char>
bool ReadPlainDecimal(std::basic_string_view<Char> text, double& value) {
  if (text.size() > kExactDigits + 2) return false;
  const Char* const end = text.data() + text.size();
  const Char* const stop = plain_decimal::Read(text.data(), end, value);
  return stop != nullptr && stop == end;  // an empty text has no data: end may be null too
}

// The full rules of RealIn, for every text that is no plain decimal; kept out of line, so that
// reading a plain decimal costs no more than its own loop.
template <typename Char>
[[gnu::noinline]] std::optional<double> RealBeyondPlain(std::basic_string_view<Char> text) {
  size_t i = SkipBlanks(text);
  const size_t numberStart = i;
  if (i < text.size() && (Is(text[i], '+') || Is(text[i], '-'))) ++i;
  uint64_t whole = 0;
  size_t decimals = 0;
  size_t mantissaDigits = ReadDigits(text, i, whole);
  if (i < text.size() && Is(text[i], '.')) {
    ++i;
    decimals = ReadDigits(text, i, whole);
    mantissaDigits += decimals;
  }
  if (mantissaDigits == 0) return std::nullopt;
  const bool hasExponent = i < text.size() && (Is(text[i], 'e') || Is(text[i], 'E'));
  if (hasExponent) {
    ++i;
    if (i < text.size() && (Is(text[i], '+') || Is(text[i], '-'))) ++i;
    uint64_t exponent = 0;
    if (ReadDigits(text, i, exponent) == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  if (!hasExponent && mantissaDigits <= kExactDigits) {
    return ShortDecimal(whole, decimals, Is(text[numberStart], '-'));
  }

  // from_chars takes no "+" sign; everything left is ASCII, so it narrows unit by unit.
  const size_t from = Is(text[numberStart], '+') ? numberStart + 1 : numberStart;
  char shortText[128];
  std::string longText;
  char* narrow = shortText;
  const size_t length = text.size() - from;
  if (length > sizeof shortText) {
    longText.resize(length);
    narrow = longText.data();
  }
  for (size_t k = 0; k < length; ++k) narrow[k] = static_cast<char>(text[from + k]);
  double value = 0;
  const auto result = std::from_chars(narrow, narrow + length, value);
  if (result.ec != std::errc() || result.ptr != narrow + length) return std::nullopt;
  return value;
}

// The text as a real, or nothing when it is no real within the double range (ToReal reads that
// as 0).
template <typename Char>
std::optional<double> RealIn(std::basic_string_view<Char> text) {
  if (double value; ReadPlainDecimal(text, value)) return value;
  return RealBeyondPlain(text);
}

// --- Writing -------------------------------------------------------------------------------------

// Scientific digits after the point that hold the exact decimal expansion of any double (the
// longest has 767 significant digits).
constexpr int kExactPrecision = 770;
// Digits fetched beyond the rounding place; only an apparent exact half needs the exact digits.
constexpr int kGuardDigits = 4;
// FixedStr and GroupedStr write at most this many decimals.
constexpr int kMaxDecimals = 20;

// Decimal digits of a positive magnitude: value = d[0].d[1]d[2]... x 10^exp10; digits past len
// are zero. len == 0 stands for zero.
struct DecimalDigits {
  char d[kExactPrecision + 2];
  int len = 0;
  int exp10 = 0;

  char At(int index) const { return index >= 0 && index < len ? d[index] : '0'; }
  // The digit that stands for 10^place.
  char AtPlace(int place) const { return At(exp10 - place); }
};

// Where a rounding cuts: after a number of significant digits, or after a number of decimals.
struct RoundingPlace {
  bool significant;
  int count;
  int KeptDigits(int exp10) const { return significant ? count : exp10 + 1 + count; }
};

// The first precision + 1 significant digits of a, correctly rounded (exact for kExactPrecision).
void FetchDigits(double a, int precision, DecimalDigits& out) {
  char text[kExactPrecision + 16];
  const auto result =
      std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, precision);
  const char* p = text;
  out.len = 0;
  for (; p < result.ptr && *p != 'e'; ++p) {
    if (*p != '.') out.d[out.len++] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), result.ptr, exponent);
  out.exp10 = exponent;
}

bool AllZeros(const DecimalDigits& digits, int from) {
  for (int i = from; i < digits.len; ++i) {
    if (digits.d[i] != '0') return false;
  }
  return true;
}

// Rounds the positive finite a at the given place, halves away from zero. The digits come from
// a fetch with guard digits; only when they show an exact half is the exact expansion fetched,
// since the true value may then lie just below the half.
void RoundMagnitude(double a, RoundingPlace place, DecimalDigits& out) {
  const int estimatedExp10 = static_cast<int>(std::floor(std::log10(a))) + 1;
  int precision = std::clamp(place.KeptDigits(estimatedExp10) + kGuardDigits, 0, kExactPrecision);
  FetchDigits(a, precision, out);
  int keep = place.KeptDigits(out.exp10);
  if (keep < 0) {
    out.len = 0;
    return;
  }
  if (keep >= out.len) return;
  if (out.d[keep] == '5' && AllZeros(out, keep + 1) && precision < kExactPrecision) {
    precision = kExactPrecision;
    FetchDigits(a, precision, out);
    keep = place.KeptDigits(out.exp10);
    if (keep >= out.len) return;
  }
  const bool up = out.d[keep] >= '5';
  out.len = keep;
  if (!up) return;
  int i = keep - 1;
  while (i >= 0 && out.d[i] == '9') out.d[i--] = '0';
  if (i >= 0) {
    ++out.d[i];
  } else {
    out.d[0] = '1';
    out.len = 1;
    ++out.exp10;
  }
}

std::u16string Widen(const char* text, size_t length) {
  return std::u16string(text, text + length);
}

// Integer digits (at least one), grouped by three when asked, then exactly n decimals.
std::u16string FixedDigits(double value, int n, bool grouped) {
  n = std::clamp(n, 0, kMaxDecimals);
  DecimalDigits digits;
  if (std::isfinite(value) && value != 0) {
    RoundMagnitude(std::fabs(value), RoundingPlace{false, n}, digits);
  }
  // A value that rounds to zero is written without a sign.
  const bool negative = value < 0 && digits.len > 0;
  const int top = digits.len > 0 ? std::max(digits.exp10, 0) : 0;
  char text[512];
  size_t length = 0;
  if (negative) text[length++] = '-';
  for (int place = top; place >= 0; --place) {
    text[length++] = digits.AtPlace(place);
    if (grouped && place > 0 && place % 3 == 0) text[length++] = ',';
  }
  if (n > 0) text[length++] = '.';
  for (int place = -1; place >= -n; --place) text[length++] = digits.AtPlace(place);
  return Widen(text, length);
}

}  // namespace

int32_t ToInt(std::u16string_view text) {
  return IntOf(text);
}

int32_t ToInt(std::string_view text) {
  return IntOf(text);
}

std::optional<double> ReadReal(std::u16string_view text) {
  return RealIn(text);
}

double ToReal(std::u16string_view text) {
  return RealIn(text).value_or(0.0);
}

double ToReal(std::string_view text) {
  if (double value; ReadPlainDecimal(text, value)) return value;
  return RealBeyondPlain(text).value_or(0.0);
}

std::u16string IntStr(int32_t value) {
  char text[16];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return Widen(text, static_cast<size_t>(result.ptr - text));
}

std::u16string RealStr(double value) {
  if (!std::isfinite(value) || value == 0) return u"0";
  DecimalDigits digits;
  RoundMagnitude(std::fabs(value), RoundingPlace{true, 15}, digits);
  while (digits.len > 1 && digits.d[digits.len - 1] == '0') --digits.len;

  char text[64];
  size_t length = 0;
  if (value < 0) text[length++] = '-';
  if (digits.exp10 >= -4 && digits.exp10 < 15) {
    const int top = std::max(digits.exp10, 0);
    for (int place = top; place >= 0; --place) text[length++] = digits.AtPlace(place);
    const int lowest = digits.exp10 - (digits.len - 1);
    if (lowest < 0) {
      text[length++] = '.';
      for (int place = -1; place >= lowest; --place) text[length++] = digits.AtPlace(place);
    }
  } else {
    text[length++] = digits.d[0];
    if (digits.len > 1) {
      text[length++] = '.';
      for (int k = 1; k < digits.len; ++k) text[length++] = digits.d[k];
    }
    text[length++] = 'E';
    const auto result = std::to_chars(text + length, text + sizeof text, digits.exp10);
    length = static_cast<size_t>(result.ptr - text);
  }
  return Widen(text, length);
}

std::u16string FixedStr(double value, int n) {
  return FixedDigits(value, n, false);
}

std::u16string GroupedStr(double value, int n) {
  return FixedDigits(value, n, true);
}

double RoundDecimals(double value, int n, int mode) {
  long double factor = 1;
  if (n >= 1 && n <= 14) {
    for (int k = 0; k < n; ++k) factor *= 10;  // exact: 10^14 needs 33 bits
  }
  long double a = std::fabs(static_cast<long double>(value)) * factor;
  if (mode == 0) {
    a = std::trunc(a);
  } else if (mode == 1) {
    a = std::trunc(a + 0.9L);
  } else {
    a = std::trunc(a + 0.5L);
  }
  a /= factor;
  return static_cast<double>(value < 0 ? -a : a);
}

int32_t MakeRGB(int32_t r, int32_t g, int32_t b) {
  // Unsigned arithmetic wraps instead of overflowing; the inputs are not masked.
  const uint32_t sum = static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u +
                       static_cast<uint32_t>(b) * 65536u;
  return static_cast<int32_t>(sum);
}
