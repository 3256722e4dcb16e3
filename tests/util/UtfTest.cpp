/*
 * Checks conversion between UTF-8 and UTF-16 in both directions. Malformed input never fails: the
 * broken part becomes U+FFFD and decoding carries on behind it. A final round trip sends a long
 * text through both converters.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/Utf.h"

namespace {

TEST(Utf8ToUtf16, DecodesValidText) {
  EXPECT_EQ(Utf8ToUtf16(""), u"");
  EXPECT_EQ(Utf8ToUtf16("hq"), u"hq");
  EXPECT_EQ(Utf8ToUtf16("\xC3\xA9"), u"\u00E9");
  EXPECT_EQ(Utf8ToUtf16("\xE6\xBC\xA2\xEF\xBD\x8D"), u"\u6F22\uFF4D");
  EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
  EXPECT_EQ(Utf8ToUtf16("\xF4\x8F\xBF\xBF"), u"\U0010FFFF");
  // The explicit length is needed because a string built from the bare literal would end at the
  // zero character.
  EXPECT_EQ(Utf8ToUtf16(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

// A sequence that starts validly but is cut short gives one U+FFFD for all its bytes. Where the
// second byte is already not allowed after the first, as in E0 80 AF, each byte gives its own.
TEST(Utf8ToUtf16, ReplacesInvalidSequences) {
  struct Case {
    std::string utf8;
    std::u16string expected;
  };
  const Case cases[] = {
      {"\x80", u"\uFFFD"},  // stray continuation byte
      {"a\xFF"
       "b",
       u"a\uFFFD"
       "b"},                                              // byte that never occurs
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong form
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xE6\xBC", u"\uFFFD"},                            // cut off at the end
      {"\xE6\xBC"
       "a",
       u"\uFFFD"
       "a"},  // cut off before another character
      {"\xF0\x9F\x98", u"\uFFFD"},
      {"\xC3\xC3\xA9", u"\uFFFD\u00E9"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected);
}

TEST(Utf16ToUtf8, EncodesAndReplacesLoneSurrogates) {
  EXPECT_EQ(Utf16ToUtf8(u""), "");
  EXPECT_EQ(Utf16ToUtf8(u"hq"), "hq");
  EXPECT_EQ(Utf16ToUtf8(u"\u00E9\u6F22\uFF4D"), "\xC3\xA9\xE6\xBC\xA2\xEF\xBD\x8D");
  EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16ToUtf8(u"\xD83D"), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16ToUtf8(u"\xDE00"
                        u"a"),
            "\xEF\xBF\xBD"
            "a");
  // The first high surrogate is replaced alone; the second must still pair with the low one after
  // it.
  EXPECT_EQ(Utf16ToUtf8(u"\xD83D\xD83D\xDE00"), "\xEF\xBF\xBD\xF0\x9F\x98\x80");
}

// Takes each value from U+0001 to U+FFFF, then every 97th above that.
TEST(Utf, RoundTripsEveryScalarValue) {
  std::u16string all;
  for (char32_t cp = 1; cp <= 0x10FFFF; cp += (cp < 0x10000 ? 1 : 97)) {
    // Surrogates are no scalar values; they would come back as U+FFFD and break the comparison.
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    if (cp < 0x10000) {
      all.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 leaves 0xF600 after the subtraction: the upper bits 0x3D give D83D, the lower ten,
      // 0x200, give DE00.
      all.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      all.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(all)), all);
}

}  // namespace
