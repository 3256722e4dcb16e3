// MyFunc: stateless text, number and plane-geometry routines used by every other module.
//
// Texts are UTF-16 (std::u16string); positions and counts are 0-based code units. Numbers are
// read with "." as the only decimal separator, and reals are always written with "." and grouped
// with ",", because the host reads "." only. No routine throws, keeps state or shows anything.
// The operating-system wrappers of this family (FileThere, RemoveFile, EscapePressed) live in
// platform/Platform.h, one layer up.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Extended precision: the rounding of RoundDecimals and the degree factor rely on an x87 80-bit
// long double, as both supported toolchains (GCC and mingw-w64 GCC on x86-64) provide.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand");

// --- Reading numbers -------------------------------------------------------------------------

// The whole text as a 32-bit integer: optional leading blanks, optional sign, decimal digits, or
// hexadecimal after "$", "x", "X", "0x" or "0X". Anything else, or an overflow, gives 0. The
// signed value must fit into 32 bits in either base: "$7FFFFFFF" is the largest, "-$80000000"
// the smallest, and "$FFFFFFFF" gives 0 rather than wrapping to -1.
int32_t ToInt(std::u16string_view text);

// The whole text as a real: optional leading blanks, sign, digits with an optional "." and an
// optional exponent ("e" or "E", optional sign, at least one digit). At least one digit must
// stand before or after the point, so "1." and ".5" read, while ".", "1e" and "1e+" give 0.
// Anything else gives 0; so does a value beyond the double range, so that no infinity ever
// reaches a file (a value too small for it, such as 1e-400, gives 0 as well).
double ToReal(std::u16string_view text);

// The same two rules on the bytes of a text in a byte encoding (UTF-8 or an ANSI code page). Only
// ASCII characters can be part of a number, and in these encodings every other character begins
// with a byte beyond ASCII, where reading stops: the bytes read exactly as the text they decode
// to.
int32_t ToInt(std::string_view text);
double ToReal(std::string_view text);

// The text as ToReal reads it, or nothing when ToReal gives 0 because the text is no real within
// the double range: "0", " -0.0" and "0e5" read as 0, while "", "abc", "１" and "1e400" give
// nothing.
std::optional<double> ReadReal(std::u16string_view text);

// --- Writing numbers -------------------------------------------------------------------------

// Plain decimal, "-" for negatives.
std::u16string IntStr(int32_t value);

// The exchange file's general form: 15 significant digits rounded with halves away from zero, no
// trailing zeros, fixed notation for 0.0001 <= |v| < 1e15, otherwise d.dddE-n. 0.1 + 0.2 gives
// "0.3", 1e15 gives "1E15". An infinity or NaN is written as "0".
std::u16string RealStr(double value);

// Exactly n decimals, no grouping: FixedStr(0.5, 2) is "0.50". The double's exact value is
// rounded at the n-th decimal with halves away from zero (1.005, held just below, gives "1.00"
// with n = 2). n is clamped to 0..20; a value that rounds to zero has no sign, and an infinity
// or NaN is written as zero.
std::u16string FixedStr(double value, int n);

// As FixedStr, with "," between groups of three integer digits: "1,234,567.50".
std::u16string GroupedStr(double value, int n);

// Rounds |value| at n decimals in extended precision (n outside 1..14 means 0 decimals):
// mode 0 cuts off, mode 1 adds 0.9 before cutting, any other mode adds 0.5 (half up).
double RoundDecimals(double value, int n, int mode);

// --- Plane geometry (degrees, counter-clockwise) ----------------------------------------------

// Rotates (x, y) about (cx, cy) by angle degrees; a positive angle turns counter-clockwise.
void RotatePoint(double x, double y, double cx, double cy, double angle, double& rx, double& ry);

// Direction of (dx, dy) in radians, 0 to below the full turn 6.28318530717958.
double AngleRad(double dx, double dy);

// Direction of (dx, dy) in degrees, 0 to below 360, with pi taken as 3.14159265358979:
// AngleDeg(0, 1) is 90.00000000000009.
double AngleDeg(double dx, double dy);

// Distance of two points, the sum of squares formed in extended precision.
double Distance(double x1, double y1, double x2, double y2);

// The one geometric tolerance: the output commands, the entity store and the dimension's checks
// all measure closeness against it.
inline constexpr double kGeometricTolerance = 1e-10;

// True when |a - b| <= kGeometricTolerance.
bool SameReal(double a, double b);

// --- Text measuring ----------------------------------------------------------------------------

// Length of a text in a style of character width w and spacing d: a half-width character counts
// (w + d) / 2, any other character or surrogate pair w + d.
double TextWidth(std::u16string_view text, double w, double d);

// --- Sub-texts ---------------------------------------------------------------------------------

int32_t StrLen(std::u16string_view text);
// The code unit at position i as a one-character text; i must lie inside the text.
std::u16string CharAt(std::u16string_view text, int32_t i);
// Position of the first occurrence of sub in text; -1 when absent or when either is empty.
int32_t PosOf(std::u16string_view sub, std::u16string_view text);
// The text from position i to its end.
std::u16string TailFrom(std::u16string_view text, int32_t i);
// At most n code units from position i (a negative i starts at 0; past the end gives "").
std::u16string SubStr(std::u16string_view text, int32_t i, int32_t n);
// The text without U+0020, U+3000 and code units below U+0020.
std::u16string StripSpaces(std::u16string_view text);
// True for printable ASCII (U+0020..U+007E) and half-width katakana (U+FF61..U+FF9F).
bool IsHalfWidth(std::u16string_view ch);
// 1 for a high surrogate, 2 for a low surrogate, 0 otherwise (looks at the first code unit).
int32_t SurrogateKind(std::u16string_view ch);

// --- Colours -----------------------------------------------------------------------------------

// r + g * 256 + b * 65536 in 32-bit integers, inputs unmasked.
int32_t MakeRGB(int32_t r, int32_t g, int32_t b);
