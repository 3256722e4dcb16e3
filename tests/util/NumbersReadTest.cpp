#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "util/MyFunc.h"
#include "util/Utf.h"

namespace {

struct IntCase {
  std::u16string text;
  int32_t expected;
};

// Each case is read as UTF-16 text and as its UTF-8 bytes, which must read alike.
TEST(ToInt, ReadsWholeTextOrGivesZero) {
  const IntCase cases[] = {
      {u"", 0},
      {u"42", 42},
      {u" 42", 42},
      {u"   -7", -7},
      {u"+15", 15},
      {u"42 ", 0},
      {u"4 2", 0},
      {u"- 4", 0},
      {u"-", 0},
      {u" ", 0},
      {u"12a", 0},
      {u"1.0", 0},
      {u"\t42", 0},
      {u"\uFF14\uFF12", 0},  // full-width digits are not digits
      {u"4\u00B2", 0},       // nor is a superscript two
      {u"$\uFF21", 0},
      {u"007", 7},
      {u"$1F", 31},
      {u"$1f", 31},
      {u"x10", 16},
      {u"X10", 16},
      {u"0x10", 16},
      {u"0X1a", 26},
      {u"-0x10", -16},
      {u"+$10", 16},
      {u"$", 0},
      {u"0x", 0},
      {u"$G", 0},
      {u"0x-1", 0},
      {u"0", 0},
      {u"2147483647", 2147483647},
      {u"-2147483648", INT32_MIN},
      {u"2147483648", 0},
      {u"-2147483649", 0},
      {u"99999999999", 0},
      {u"00000000000000000000012", 12},
      {u"$7FFFFFFF", 2147483647},
      {u"-$80000000", INT32_MIN},
      {u"$80000000", 0},  // hexadecimal obeys the signed range, it does not wrap
      {u"$FFFFFFFF", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToInt(c.text), c.expected) << Utf16ToUtf8(c.text);
    EXPECT_EQ(ToInt(Utf16ToUtf8(c.text)), c.expected) << Utf16ToUtf8(c.text);
  }
}

struct RealCase {
  std::u16string text;
  double expected;
};

TEST(ToReal, FollowsTheNumberGrammar) {
  const RealCase cases[] = {
      {u"", 0},
      {u"1e3", 1000},
      {u"1E3", 1000},
      {u"-2.5", -2.5},
      {u" -2.5", -2.5},
      {u"-2.5 ", 0},
      {u"1,5", 0},
      {u".", 0},
      {u"-.", 0},
      {u"1.", 1},
      {u".5", 0.5},
      {u"+.5", 0.5},
      {u"+1.25e+2", 125},
      {u"2.5e-1", 0.25},
      {u"1e", 0},
      {u"1e+", 0},
      {u"e5", 0},
      {u".e5", 0},
      {u"1.5.2", 0},
      {u"--1", 0},
      {u"inf", 0},
      {u"nan", 0},
      {u"0x10", 0},
      {u"\t1", 0},
      {u"1e400", 0},  // beyond the double range: no infinity
      {u"-1e400", 0},
      {u"1e-400", 0},
      {u"0.1", 0.1},
      {u"123456789012345.6", 123456789012345.6},
      {u"1.7976931348623157e308", 1.7976931348623157e308},
      {u"-.5", -0.5},
      {u"1/2", 0},
      {u"1.2/", 0},
      {u"12345678901234.5", 12345678901234.5},  // sixteen characters, fifteen digits
      {u"-1234567890123.45", -1234567890123.45},
      {u"1234567890123456", 1234567890123456},  // sixteen digits: the full conversion
      {u"1\u30002", 0},                         // an ideographic space is no blank
      {u"\uFF11", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToReal(c.text), c.expected) << Utf16ToUtf8(c.text);
    EXPECT_EQ(ToReal(Utf16ToUtf8(c.text)), c.expected) << Utf16ToUtf8(c.text);
  }
}

// ToReal's 0 for a text that is no real is told apart from a real zero.
TEST(ReadReal, TellsAZeroFromNoNumber) {
  for (const char16_t* zero : {u"0", u" -0.0", u"+.0", u"0e5", u"0.000"}) {
    const std::optional<double> value = ReadReal(zero);
    ASSERT_TRUE(value.has_value()) << Utf16ToUtf8(zero);
    EXPECT_EQ(*value, 0.0);
  }
  for (const char16_t* none : {u"", u" ", u"abc", u"１", u"3ｍｍ", u"1e", u"1e400", u"0x10"}) {
    EXPECT_FALSE(ReadReal(none).has_value()) << Utf16ToUtf8(none);
  }
  EXPECT_EQ(ReadReal(u"2.5e-1"), 0.25);
}

TEST(ToReal, ReadsLongDigitStringsExactly) {
  // Longer than any short buffer: the value must still be the correctly rounded one.
  const std::u16string longText = u"0." + std::u16string(200, u'0') + u"1e201";
  EXPECT_EQ(ToReal(longText), 1.0);
  EXPECT_EQ(ToReal(Utf16ToUtf8(longText)), 1.0);
  EXPECT_EQ(ToReal(u" " + longText + u"x"), 0.0);
}

// Short numbers take a quicker path than long ones; both must give the correctly rounded double
// that a full decimal parse gives, around the length where the paths part.
TEST(ToReal, MatchesAFullDecimalParseAtEveryLength) {
  std::mt19937_64 random(7);
  for (int round = 0; round < 20000; ++round) {
    const int digits = 1 + static_cast<int>(random() % 18);
    std::string text = random() % 2 ? "-" : "";
    const int point = static_cast<int>(random() % static_cast<uint64_t>(digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    const double read = ToReal(std::u16string(text.begin(), text.end()));
    EXPECT_EQ(read, expected) << text;
    EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text;
    const double readBytes = ToReal(text);
    EXPECT_EQ(readBytes, expected) << text;
    EXPECT_EQ(std::signbit(readBytes), std::signbit(expected)) << text;
  }
}

}  // namespace
