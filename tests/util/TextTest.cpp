/*
 * Covers the text helpers, which work on UTF-16 code units with indices counted from zero.
 * Searching and cutting take out-of-range arguments without failing and answer with -1, a clamped
 * piece or an empty text. The character tests fix the borders of the half-width and surrogate
 * ranges, and TextWidth is where both distinctions matter together.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/MyFunc.h"

namespace {

TEST(SubTexts, CountAndPickCodeUnits) {
  EXPECT_EQ(StrLen(u""), 0);
  EXPECT_EQ(StrLen(u"abc"), 3);
  EXPECT_EQ(StrLen(u"\U0001F600"), 2);  // a surrogate pair is two code units
  EXPECT_EQ(CharAt(u"abc", 0), u"a");
  EXPECT_EQ(CharAt(u"abc", 2), u"c");
  EXPECT_EQ(CharAt(u"\U0001F600", 1), std::u16string(1, u'\xDE00'));
}

TEST(PosOf, FindsTheFirstOccurrence) {
  EXPECT_EQ(PosOf(u"lg", u"lgn3"), 0);
  EXPECT_EQ(PosOf(u"n3", u"lgn3"), 2);
  EXPECT_EQ(PosOf(u"g", u"lglg"), 1);
  EXPECT_EQ(PosOf(u"zz", u"lgn3"), -1);
  EXPECT_EQ(PosOf(u"lgn3x", u"lgn3"), -1);
  // An empty pattern is never found, not even in an empty text, whereas std::u16string::find would
  // report position 0.
  EXPECT_EQ(PosOf(u"", u"lgn3"), -1);
  EXPECT_EQ(PosOf(u"lg", u""), -1);
  EXPECT_EQ(PosOf(u"", u""), -1);
}

struct SubStrCase {
  std::u16string text;
  int32_t i;
  int32_t n;
  std::u16string expected;
};

// A negative start moves to 0 without shortening the count: start -2 with count 2 still gives
// "ab". With INT32_MAX for both, start plus count would overflow an int32_t, so the end cannot be
// computed that way.
TEST(SubStr, ClampsStartAndCount) {
  const SubStrCase cases[] = {
      {u"abcdef", 4, 10, u"ef"},
      {u"abc", 5, 2, u""},
      {u"abc", 3, 2, u""},
      {u"abc", -2, 2, u"ab"},
      {u"abc", 1, 1, u"b"},
      {u"abc", 0, 0, u""},
      {u"abc", 0, -1, u""},
      {u"abc", -100, INT32_MAX, u"abc"},
      {u"abc", INT32_MAX, INT32_MAX, u""},
      {u"", 0, 5, u""},
  };
  for (const auto& c : cases) EXPECT_EQ(SubStr(c.text, c.i, c.n), c.expected) << c.i << "," << c.n;
}

TEST(TailFrom, TakesTheRestOfTheText) {
  EXPECT_EQ(TailFrom(u"abcdef", 4), u"ef");
  EXPECT_EQ(TailFrom(u"abcdef", 0), u"abcdef");
  EXPECT_EQ(TailFrom(u"abcdef", -3), u"abcdef");
  EXPECT_EQ(TailFrom(u"abcdef", 6), u"");
  EXPECT_EQ(TailFrom(u"abcdef", 9), u"");
}

// Spaces are removed from the middle of the text too, not just trimmed from its ends.
TEST(StripSpaces, DropsBlanksIdeographicSpacesAndControls) {
  EXPECT_EQ(StripSpaces(u"  \u3000\t \u3000\t"), u"");
  EXPECT_EQ(StripSpaces(u"a b\u3000c"), u"abc");
  EXPECT_EQ(StripSpaces(u"\r\n\x1F\x7F"), u"\x7F");  // DEL is not below U+0020
  EXPECT_EQ(StripSpaces(u"\u00A0x"), u"\u00A0x");    // only the two named spaces go
  EXPECT_EQ(StripSpaces(u"\xD83D"), u"\xD83D");      // surrogates stay, even lone ones
  EXPECT_EQ(StripSpaces(u""), u"");
}

// The accepted ranges are U+0020 to U+007E and U+FF61 to U+FF9F, and the cases probe both sides of
// each border. The empty text sorts below a space and so fails.
TEST(IsHalfWidth, CoversPrintableAsciiAndHalfWidthKatakana) {
  struct Case {
    std::u16string ch;
    bool expected;
  };
  const Case cases[] = {
      {u" ", true},       {u"~", true},       {u"A", true},       {u"\x1F", false},
      {u"\x7F", false},   {u"\uFF61", true},  {u"\uFF9F", true},  {u"\uFF60", false},
      {u"\uFFA0", false}, {u"\u3042", false}, {u"\u3000", false}, {u"\xD83D", false},
      {u"", false},       {u"~a", false},  // compared as texts: above "~"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHalfWidth(c.ch), c.expected) << (c.ch.empty() ? 0 : int(c.ch[0]));
  }
}

TEST(SurrogateKind, LooksAtTheFirstCodeUnit) {
  EXPECT_EQ(SurrogateKind(u"\xD800"), 1);
  EXPECT_EQ(SurrogateKind(u"\xDBFF"), 1);
  EXPECT_EQ(SurrogateKind(u"\xDC00"), 2);
  EXPECT_EQ(SurrogateKind(u"\xDFFF"), 2);
  EXPECT_EQ(SurrogateKind(u"\xD7FF"), 0);
  EXPECT_EQ(SurrogateKind(u"\xE000"), 0);
  EXPECT_EQ(SurrogateKind(u"a"), 0);
  EXPECT_EQ(SurrogateKind(u"\U0001F600"), 1);
}

struct WidthCase {
  std::u16string text;
  double w;
  double d;
  double expected;
};

// A full-width character takes w + d and a half-width one half of that. With w 4 and d 2, the
// letter adds 3 and the kana 6, making 9. Each lone surrogate counts as one full-width character.
// The sums are exact in binary, so plain equality works.
TEST(TextWidth, CountsHalfAndFullWidthCharacters) {
  const WidthCase cases[] = {
      {u"", 3, 1, 0},
      {u"AB", 3, 1, 4},
      {u"\u6F22\u5B57", 3, 1, 8},
      {u"\uFF71", 2, 0, 1},      // half-width katakana
      {u"\U0001F600", 2, 1, 3},  // a surrogate pair counts once
      {u"\xD83D"
       u"a",
       2, 0, 3},                   // lone high surrogate, then a letter
      {u"\xDE00\xD83D", 2, 0, 4},  // reversed pair: two lone surrogates
      {u"\t", 2, 1, 3},            // a control character counts full
      {u"a\u3042", 4, 2, 9},
  };
  for (const auto& c : cases) EXPECT_EQ(TextWidth(c.text, c.w, c.d), c.expected);
}

}  // namespace
