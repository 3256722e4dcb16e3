// Splitting a line of the host's file into its key and fields, as UTF-16 text and as the bytes of
// a file in UTF-8 or the ANSI code page.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "exchange/ReaderLine.h"
#include "util/Utf.h"

namespace {

using platform::TextEncoding;
using Fields = std::vector<std::u16string>;

Fields FieldsOf(std::u16string_view line) {
  ReaderLine<char16_t> f;
  f.Split(line);
  Fields out;
  for (int32_t k = 0; k < f.Count(); ++k) out.emplace_back(f.Field(k));
  return out;
}

// The fields of a line of bytes, each decoded.
Fields FieldsOfBytes(std::string_view line, TextEncoding encoding) {
  ReaderLine<char> f(encoding);
  f.Split(line);
  Fields out;
  for (int32_t k = 0; k < f.Count(); ++k) out.push_back(f.Text(k));
  return out;
}

bool HasLoneSurrogate(std::u16string_view text) {
  size_t units;
  for (size_t i = 0; i < text.size(); i += units) {
    if (IsSurrogate(CodePointAt(text, i, units))) return true;
  }
  return false;
}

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
      {u"\xDC00 \xD800", {u"\xDC00", u"\xD800"}},  // lone surrogates too (UTF-16 only)
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldsOf(c.line), c.fields);
    // The same line in a UTF-8 file, split on its bytes.
    if (HasLoneSurrogate(c.line)) continue;
    EXPECT_EQ(FieldsOfBytes(Utf16ToUtf8(c.line), TextEncoding::Utf8), c.fields);
  }
}

TEST(ReaderLine, BlankLinesAreRecognised) {
  const auto blank = [](std::u16string_view line) {
    ReaderLine<char16_t> f;
    f.Split(line);
    ReaderLine<char> b(TextEncoding::Utf8);
    const std::string bytes = Utf16ToUtf8(line);
    b.Split(bytes);
    EXPECT_EQ(f.IsBlank(), b.IsBlank());
    return f.IsBlank();
  };
  for (std::u16string_view line : {u"", u" ", u"  \t ", u"\""}) EXPECT_TRUE(blank(line));
  EXPECT_FALSE(blank(u" x"));
  EXPECT_FALSE(blank(u"\"\""));  // the second quote is the key
}

TEST(ReaderLine, FieldsBeyondTheCountAreEmptyAndReadAsZero) {
  ReaderLine<char> f(TextEncoding::Utf8);
  f.Split("hk 12.5 x");
  EXPECT_EQ(f.Count(), 3);
  EXPECT_EQ(f.Real(1), 12.5);
  EXPECT_EQ(f.Real(2), 0.0);
  EXPECT_TRUE(f.Field(3).empty());
  EXPECT_TRUE(f.Field(-1).empty());
  EXPECT_EQ(f.Int(399), 0);
  EXPECT_EQ(f.Text(3), u"");
}

TEST(ReaderLine, KeepsTheFirst400FieldsOfALongerLine) {
  std::u16string line = u"k";
  for (int i = 1; i < 1000; ++i) {
    line += u' ';
    line += static_cast<char16_t>(u'0' + i % 10);
  }
  ReaderLine<char16_t> f;
  f.Split(line);
  EXPECT_EQ(f.Count(), ReaderLine<char16_t>::kMaxFields);
  EXPECT_EQ(f.Field(399), u"9");
  EXPECT_TRUE(f.Field(400).empty());

  // Exactly 400 fields and a trailing blank: the empty 401st field is dropped as well.
  std::u16string exact = u"k";
  for (int i = 1; i < 400; ++i) exact += u" 1";
  f.Split(exact + u" ");
  EXPECT_EQ(f.Count(), 400);
  f.Split(exact + u" \"text");
  EXPECT_EQ(f.Count(), 400);
}

// Byte runs for lines of a UTF-8 or ANSI file: the separators, characters of several bytes whole
// and cut short, lead bytes of code page 932 before a separator, double-byte characters whose
// second byte is ASCII, bytes that are invalid in either encoding, digits and number signs.
const std::vector<std::string> kRuns = {
    " ",
    "\t",
    "\"",
    "=",
    "a",
    "1",
    "-",
    ".",
    "e",
    "$",
    "x",
    "\x82\xA0",
    "\x83\x5C",
    "\x81\x40",
    "\xB1",
    "\x82",
    "\x81",
    "\x80",
    "\xFF",
    "\xE3\x81\x82",
    "\xE3\x81",
    "\xE3",
    "\xC0\xA0",
    "\xED\xA0\x80",
    "\xF0\x9F\x98\x80",
    "\xEF\xBC\x91",
    std::string(1, '\0'),
};

// The splitting of a line's bytes and the reading of its fields give what splitting and reading
// its decoded text gives: texts, numbers and the count alike. This is what lets the reader work on
// the file's own bytes.
TEST(ReaderLine, BytesSplitAndReadAsTheirDecodedText) {
  std::mt19937 random(28);
  ReaderLine<char> bytes(TextEncoding::Utf8);
  ReaderLine<char16_t> text;
  for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Ansi}) {
    bytes.SetEncoding(encoding);
    for (int round = 0; round < 4000; ++round) {
      std::string line;
      const int runs = static_cast<int>(random() % 40);
      for (int i = 0; i < runs; ++i) line += kRuns[random() % kRuns.size()];
      std::u16string decoded;
      platform::AppendDecodedBytes(line, encoding, decoded);
      bytes.Split(line);
      text.Split(decoded);
      ASSERT_EQ(bytes.Count(), text.Count()) << line;
      for (int32_t k = 0; k < text.Count(); ++k) {
        EXPECT_EQ(bytes.Text(k), text.Field(k)) << line;
        EXPECT_EQ(bytes.Int(k), text.Int(k)) << line;
        const double a = bytes.Real(k), b = text.Real(k);
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << line;
      }
    }
  }
}

// Lines of the commonest shape, a key or a first number and then numbers one blank apart, are
// split and their numbers read in one pass; lines that only nearly have that shape (two blanks,
// a tab, a blank at the end or before the key, "=" or a quote in the key, numbers that are no
// plain decimals) must still split and read as their decoded text does.
TEST(ReaderLine, LinesOfNumbersSplitAndReadAsTheirDecodedText) {
  const std::vector<std::string> keys = {"",    "",     "ci", "cs", "lc1", "\xE3\x81\x82",
                                         "k=y", "a\"b", " ci"};
  const std::vector<std::string> numbers = {"0",
                                            "-0",
                                            "1.",
                                            "-.5",
                                            ".",
                                            "-",
                                            "123456789012345",
                                            "1234567890123456",
                                            "-8129.237",
                                            "0.000000000000001",
                                            "1.2.3",
                                            "+1",
                                            "1e3",
                                            "12a",
                                            "$1F",
                                            "\xEF\xBC\x91"};
  const std::vector<std::string> separators = {" ", " ", " ", " ", "  ", "\t"};
  const std::vector<std::string> tails = {"", "", " ", " \"two words\t= \"x", "\"x", " \""};
  std::mt19937 random(17);
  const auto pick = [&random](const std::vector<std::string>& from) {
    return from[random() % from.size()];
  };
  ReaderLine<char> bytes(TextEncoding::Utf8);
  ReaderLine<char16_t> text;
  for (int round = 0; round < 4000; ++round) {
    std::string line = pick(keys);
    const int count = static_cast<int>(random() % 10);
    for (int i = 0; i < count; ++i) {
      if (!line.empty()) line += pick(separators);
      line += random() % 4 == 0
                  ? pick(numbers)
                  : std::to_string(random() % 20000) + "." + std::to_string(random() % 1000);
    }
    line += pick(tails);
    const std::u16string decoded = Utf8ToUtf16(line);
    bytes.Split(line);
    text.Split(decoded);
    ASSERT_EQ(bytes.Count(), text.Count()) << line;
    for (int32_t k = 0; k < text.Count() + 1; ++k) {
      EXPECT_EQ(bytes.Text(k), text.Field(k)) << line;
      const double a = bytes.Real(k), b = text.Real(k);
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << line << " field " << k;
    }
  }
}

}  // namespace
