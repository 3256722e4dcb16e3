/*
 * Fixes the exact text that numbers are written as, and the values that decimal rounding and
 * colour packing return. Most tests run a table of cases through one loop, with the input streamed
 * into the failure message. The writers return UTF-16, which is narrowed where the table holds
 * plain strings. Several cases sit on or just beside a rounding half, where a change of precision
 * or rounding rule shows first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "util/MyFunc.h"

namespace {

// Cuts each code unit down to a char, which loses nothing only while the text is ASCII, as written
// numbers are.
std::string Narrow(const std::u16string& text) {
  return std::string(text.begin(), text.end());
}

TEST(IntStr, WritesPlainDecimal) {
  EXPECT_EQ(IntStr(0), u"0");
  EXPECT_EQ(IntStr(1234567), u"1234567");
  EXPECT_EQ(IntStr(-42), u"-42");
  // The magnitude 2147483648 does not fit an int32_t, so a writer that negates in that type first
  // would overflow.
  EXPECT_EQ(IntStr(INT32_MIN), u"-2147483648");
  EXPECT_EQ(IntStr(INT32_MAX), u"2147483647");
}

struct RealStrCase {
  double value;
  const char* expected;
};

// Plain notation holds from 0.0001 up to but not including 10^15; outside that range the text has
// an E exponent without a plus sign. The choice depends on the rounded digits, so
// 999999999999999.9 becomes 1E15 while 999999999999999.4 stays plain. Trailing zeros are dropped,
// and negative zero loses its sign.
TEST(RealStr, WritesFifteenSignificantDigits) {
  const RealStrCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {3, "3"},
      {0.5, "0.5"},
      {-2.25, "-2.25"},
      {0.1 + 0.2, "0.3"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {1234.5678, "1234.5678"},
      {123456789012345.6, "123456789012346"},
      {1e15, "1E15"},
      {999999999999999.4, "999999999999999"},
      {999999999999999.9, "1E15"},  // reaches 10^15 only by rounding
      {0.00012, "0.00012"},
      {0.000012, "1.2E-5"},
      {1e-12, "1E-12"},
      {0.000099999999999999999, "0.0001"},
      {1.5e20, "1.5E20"},
      {-1.5e-20, "-1.5E-20"},
      {1e100, "1E100"},
      {1.7976931348623157e308, "1.79769313486232E308"},
      {5e-324, "4.94065645841247E-324"},
      {100, "100"},
      {-1e14, "-100000000000000"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {-2.0 / 3, "-0.666666666666667"},
      // Written shortest as ...5, but held a little below the half: rounds down.
      {3.351863535513115, "3.35186353551311"},
      {4.309282642219185, "4.30928264221918"},
      // Exact binary ties at the fifteenth digit go away from zero (ties-to-even would drop them).
      {1234567890123.125, "1234567890123.13"},
      {1234567890123.375, "1234567890123.38"},
      {12345678901234.25, "12345678901234.3"},
      {-12345678901234.25, "-12345678901234.3"},
      {12345678901234.75, "12345678901234.8"},
  };
  for (const auto& c : cases) EXPECT_EQ(Narrow(RealStr(c.value)), c.expected) << c.value;
}

TEST(RealStr, WritesZeroForValuesOutsideTheDoubleRange) {
  EXPECT_EQ(RealStr(std::numeric_limits<double>::infinity()), u"0");
  EXPECT_EQ(RealStr(-std::numeric_limits<double>::infinity()), u"0");
  EXPECT_EQ(RealStr(std::numeric_limits<double>::quiet_NaN()), u"0");
}

TEST(RealStr, RoundTripsThroughToReal) {
  // Fifteen digits always survive a write and a read back.
  const double values[] = {1234.5678, -0.000123456789012345, 98765.4321e10, 6.02214076e23};
  // The last value is written with an exponent, so this also requires ToReal to accept the E form
  // that RealStr produces. Rounding to fifteen digits moves a value by at most 5e-15 of its size,
  // inside the 1e-14 allowed.
  for (double v : values) {
    EXPECT_EQ(RealStr(ToReal(RealStr(v))), RealStr(v));
    EXPECT_NEAR(ToReal(RealStr(v)), v, std::fabs(v) * 1e-14);
  }
}

struct FixedCase {
  double value;
  int n;
  const char* fixed;
  const char* grouped;
};

// One row drives both writers, which may differ only in the commas. Grouping has to follow
// rounding: 999.9996 with three decimals carries into a fourth integer digit and so gains a comma,
// 1,000.000. Halves are judged on the exact binary value, not on the decimal literal.
TEST(FixedStr, WritesExactlyNDecimalsHalvesAwayFromZero) {
  const FixedCase cases[] = {
      {1234567.5, 2, "1234567.50", "1,234,567.50"},
      {0.5, 2, "0.50", "0.50"},
      {0, 3, "0.000", "0.000"},
      {0, 0, "0", "0"},
      {1234.5678, 3, "1234.568", "1,234.568"},
      {1234.5678, 0, "1235", "1,235"},
      {1234.5678, 8, "1234.56780000", "1,234.56780000"},
      {2.5, 0, "3", "3"},
      {-2.5, 0, "-3", "-3"},
      {0.125, 2, "0.13", "0.13"},  // exact binary half
      {-0.125, 2, "-0.13", "-0.13"},
      {0.375, 2, "0.38", "0.38"},
      {1.005, 2, "1.00", "1.00"},  // the double lies below 1.005
      {0.05, 1, "0.1", "0.1"},
      {0.04, 1, "0.0", "0.0"},
      {0.0004, 3, "0.000", "0.000"},
      {0.0005, 3, "0.001", "0.001"},
      {-0.0004, 3, "0.000", "0.000"},  // no sign on a value that rounds to zero
      {999.9996, 3, "1000.000", "1,000.000"},
      {999999.5, 0, "1000000", "1,000,000"},
      {123, 0, "123", "123"},
      {1234, 1, "1234.0", "1,234.0"},
      {-1234567, 0, "-1234567", "-1,234,567"},
      {1e20, 2, "100000000000000000000.00", "100,000,000,000,000,000,000.00"},
      {1.5, -1, "2", "2"},  // a negative count writes no decimals
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Narrow(FixedStr(c.value, c.n)), c.fixed) << c.value << " n=" << c.n;
    EXPECT_EQ(Narrow(GroupedStr(c.value, c.n)), c.grouped) << c.value << " n=" << c.n;
  }
}

TEST(FixedStr, WritesTheExactIntegerDigitsOfLargeValues) {
  // 2^70 is exact in binary; all its decimal digits appear, as they do in the grouped form.
  EXPECT_EQ(FixedStr(1180591620717411303424.0, 1), u"1180591620717411303424.0");
  EXPECT_EQ(GroupedStr(1180591620717411303424.0, 0), u"1,180,591,620,717,411,303,424");
  const std::u16string largest = FixedStr(1.7976931348623157e308, 20);
  // The largest double has 309 integer digits; the point and twenty decimals bring the text to 330
  // characters. A minus sign, or the 102 commas of the grouped form, would come on top of that.
  EXPECT_EQ(largest.size(), 309u + 1 + 20);
  EXPECT_EQ(largest.substr(0, 6), u"179769");
}

TEST(FixedStr, CapsTheNumberOfDecimalsAtTwenty) {
  EXPECT_EQ(FixedStr(0.1, 25), u"0.10000000000000000555");
  EXPECT_EQ(FixedStr(0.1, 20), u"0.10000000000000000555");
  EXPECT_EQ(FixedStr(1, 1000000), u"1.00000000000000000000");
}

// The requested decimals are kept even for the substitute zero, unlike RealStr, which gives a bare
// 0.
TEST(FixedStr, WritesZeroForValuesOutsideTheDoubleRange) {
  EXPECT_EQ(FixedStr(std::numeric_limits<double>::infinity(), 2), u"0.00");
  EXPECT_EQ(GroupedStr(std::numeric_limits<double>::quiet_NaN(), 1), u"0.0");
}

struct RoundCase {
  double value;
  int n;
  int mode;
  double expected;
};

// Mode 0 cuts toward zero and mode 2 rounds halves away from it. Mode 1 moves away from zero only
// when the remainder is large enough: 1234.2 thousandths become 1235, but 1234.1 become 1234. In
// double precision 1.2345 * 1000 would round to exactly 1234.5 and give 1.235; the extended
// product stays just below the half. The last case scales to about 1.2e22, more than a 64-bit
// integer can hold.
TEST(RoundDecimals, RoundsInExtendedPrecision) {
  const RoundCase cases[] = {
      {1.2346, 3, 2, 1.235},
      {1.2345, 3, 2, 1.234},  // the double lies below 1.2345 and the product is not rounded
      {1.2342, 3, 1, 1.235},
      {1.2341, 3, 1, 1.234},
      {1.2349, 3, 0, 1.234},
      {2.5, 0, 2, 3},
      {-1.5, 0, 2, -2},
      {0.125, 2, 2, 0.13},
      {1234.5678, 3, 2, 1234.568},
      {1.2345678, 3, 2, 1.235},
      {1234.5678, 0, 2, 1235},
      {1234.5678, 8, 2, 1234.5678},
      {7.25, 15, 2, 7},  // the factor for 15 decimals is 1
      {7.75, -1, 0, 7},
      {7.75, 99, 5, 8},  // any mode other than 0 and 1 rounds half up
      {-1.2349, 3, 0, -1.234},
      {-1.2341, 3, 1, -1.234},
      {-1.2342, 3, 1, -1.235},
      {0, 3, 2, 0},
      {123456789.123456789, 14, 2, 123456789.123456789},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundDecimals(c.value, c.n, c.mode), c.expected)
        << c.value << " n=" << c.n << " mode=" << c.mode;
  }
}

// Red counts 1, green 256 and blue 65536, so (1, 2, 3) gives 197121.
TEST(MakeRGB, CombinesChannelsUnmasked) {
  EXPECT_EQ(MakeRGB(0, 0, 0), 0);
  EXPECT_EQ(MakeRGB(255, 0, 0), 255);
  EXPECT_EQ(MakeRGB(0, 255, 0), 65280);
  EXPECT_EQ(MakeRGB(0, 0, 255), 16711680);
  EXPECT_EQ(MakeRGB(1, 2, 3), 1 + 512 + 196608);
  EXPECT_EQ(MakeRGB(256, 0, 0), 256);  // no masking: spills into green
  EXPECT_EQ(MakeRGB(-1, 0, 0), -1);
}

}  // namespace
