// Splitting a line of the host's file into its key and fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/ReaderLine.h"

namespace {

std::vector<std::u16string> FieldsOf(std::u16string_view line) {
  const ReaderLine f(line);
  std::vector<std::u16string> out;
  for (int32_t k = 0; k < f.Count(); ++k) out.emplace_back(f.Field(k));
  return out;
}

using Fields = std::vector<std::u16string>;

TEST(ReaderLine, SplitsAtBlanksAndTabsUntilAQuoteOrEquals) {
  const struct {
    std::u16string_view line;
    Fields fields;
  } cases[] = {
      {u"ch 0 0 1 0 \"two words", {u"ch", u"0", u"0", u"1", u"0", u"two words"}},
      {u"  lg1   2", {u"lg1", u"2"}},
      {u"lg1 2 ", {u"lg1", u"2", u""}},  // a trailing blank leaves an empty field that counts
      {u"lg1 2 \t  ", {u"lg1", u"2", u""}},
      {u"a\tb\t\tc", {u"a", u"b", u"c"}},
      // Once separation is off, blanks, tabs, quotes and "=" all stay in the field.
      {u"ch 1 \"x\ty \"z\" =", {u"ch", u"1", u"x\ty \"z\" ="}},
      {u"file=C:\\my drawings\\a b", {u"file=C:\\my drawings\\a b"}},
      {u"x =y z", {u"x", u"=y z"}},
      {u"ab=c d", {u"ab=c d"}},
      // A quote inside a field joins the rest of the line to it, without the quote.
      {u"cn\"$\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF",
       {u"cn$\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF"}},
      {u"cn$\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF",
       {u"cn$\uFF2D\uFF33", u"\u30B4\u30B7\u30C3\u30AF"}},
      {u"ch 1 \"", {u"ch", u"1", u""}},
      // Ideographic spaces, half-width katakana and surrogate pairs are ordinary characters.
      {u"a\u3000b \uFF71\uFF72 \xD840\xDC0Bz", {u"a\u3000b", u"\uFF71\uFF72", u"\xD840\xDC0Bz"}},
      {u"\xDC00 \xD800", {u"\xDC00", u"\xD800"}},  // lone surrogates too
  };
  for (const auto& c : cases) EXPECT_EQ(FieldsOf(c.line), c.fields);
}

TEST(ReaderLine, BlankLinesAreRecognised) {
  for (std::u16string_view line : {u"", u" ", u"  \t ", u"\""}) {
    EXPECT_TRUE(ReaderLine(line).IsBlank());
  }
  EXPECT_FALSE(ReaderLine(u" x").IsBlank());
  EXPECT_FALSE(ReaderLine(u"\"\"").IsBlank());  // the second quote is the key
}

TEST(ReaderLine, FieldsBeyondTheCountAreEmptyAndReadAsZero) {
  const ReaderLine f(u"hk 12.5 x");
  EXPECT_EQ(f.Count(), 3);
  EXPECT_EQ(f.Real(1), 12.5);
  EXPECT_EQ(f.Real(2), 0.0);
  EXPECT_TRUE(f.Field(3).empty());
  EXPECT_TRUE(f.Field(-1).empty());
  EXPECT_EQ(f.Int(399), 0);
}

TEST(ReaderLine, KeepsTheFirst400FieldsOfALongerLine) {
  std::u16string line = u"k";
  for (int i = 1; i < 1000; ++i) {
    line += u' ';
    line += static_cast<char16_t>(u'0' + i % 10);
  }
  const ReaderLine f(line);
  EXPECT_EQ(f.Count(), ReaderLine::kMaxFields);
  EXPECT_EQ(f.Field(399), u"9");
  EXPECT_TRUE(f.Field(400).empty());

  // Exactly 400 fields and a trailing blank: the empty 401st field is dropped as well.
  std::u16string exact = u"k";
  for (int i = 1; i < 400; ++i) exact += u" 1";
  EXPECT_EQ(ReaderLine(exact + u" ").Count(), 400);
  EXPECT_EQ(ReaderLine(exact + u" \"text").Count(), 400);
}

}  // namespace
