// The JSON dump of what the reader read: exact numbers, escaped texts, entities in arrival order
// under their kind names with every field of their records.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>

#include "cli/DumpExchange.h"
#include "cli/DumpJson.h"
#include "exchange/EntityKinds.h"
#include "exchange/ReaderLines.h"

namespace {

TEST(ReaderDump, NumbersAreShortestRoundTripAndNeverNanOrInfinity) {
  EXPECT_EQ(dump_json::Number(0.1), "0.1");
  EXPECT_EQ(dump_json::Number(50.0), "50");
  EXPECT_EQ(dump_json::Number(-2.5), "-2.5");
  EXPECT_EQ(dump_json::Number(int32_t{-7}), "-7");
  // Each value must survive text and back bit for bit, hence the plain == on doubles. 0.1 + 0.2
  // needs 17 digits (0.30000000000000004), and 5e-324 is the smallest double above zero.
  for (double v : {0.1 + 0.2, 1e-300, 123456789.123456789, -1e22, 5e-324}) {
    const std::string s = dump_json::Number(v);
    // A failed from_chars leaves this 0, which equals none of the values above, so unparsable text
    // fails the check too.
    double back = 0;
    std::from_chars(s.data(), s.data() + s.size(), back);
    EXPECT_EQ(back, v) << s;
  }
  // JSON has no literal for NaN or infinity, so null stands in and the file stays parsable.
  EXPECT_EQ(dump_json::Number(std::numeric_limits<double>::quiet_NaN()), "null");
  EXPECT_EQ(dump_json::Number(-std::numeric_limits<double>::infinity()), "null");
}

// A surrogate pair is joined before encoding: D840 DC0B is U+2000B, the four bytes F0 A0 80 8B.
// The text with the zero character passes its length 3, since a view made from the pointer alone
// would stop after "a".
TEST(ReaderDump, StringsAreEscapedAndUtf8) {
  const struct {
    std::u16string_view text;
    std::string json;
  } cases[] = {
      {u"plain", "\"plain\""},
      {u"a\"b\\c", "\"a\\\"b\\\\c\""},
      {u"\t\r\n\x01\x1F", "\"\\t\\r\\n\\u0001\\u001F\""},
      {u"\u660E\u671D", "\"\xE6\x98\x8E\xE6\x9C\x9D\""},
      {u"\xD840\xDC0B", "\"\xF0\xA0\x80\x8B\""},
      {u"\xD840x\xDC0B", "\"\\uD840x\\uDC0B\""},  // lone surrogates stay escapes
      {u"\xD800", "\"\\uD800\""},
      {std::u16string_view(u"a\0b", 3), "\"a\\u0000b\""},
  };
  for (const auto& c : cases) EXPECT_EQ(dump_json::String(c.text), c.json);
}

TEST(ReaderDump, WritesSettingsPointsAndEntitiesInArrivalOrder) {
  TJGdata jg;
  ReadLines(jg, {u"hzs 420 297", u"lg2 1", u"lgnplan \"A\"", u"hp3ci 1.5 -2", u"0 0 10 0",
                 u"ci 1 2 3", u"msg", u"0 0 5 0", u"cs 1 1 1 0 \"5", u"0 1 2 3"});
  std::ostringstream out;
  dump_json::WriteExchange(jg, out);
  const std::string json = out.str();
  EXPECT_NE(json.find("\"ZumenXsize\": 420"), std::string::npos);
  // The name line carries no group number, yet its text lands on group 2, which the line before
  // set. Of its two quotes the first is dropped and the last is kept, escaped.
  EXPECT_NE(json.find("{\"LGrp\": 2, \"state\": 1, \"name\": \"plan A\\\"\"}"), std::string::npos);
  EXPECT_NE(json.find("{\"n\": 3, \"x\": 1.5, \"y\": -2, \"sta\": 3}"), std::string::npos);
  EXPECT_EQ(json.find("\"n\": 1,"), std::string::npos);  // points not sent are left out
  // The index counts within a kind: the second plain line gets 1 though a circle and a dimension
  // came between. The line after msg is taken into the dimension and uses up no line index.
  const size_t line0 = json.find("{\"kind\": \"line\", \"yn\": 1, \"index\": 0");
  const size_t circle = json.find("{\"kind\": \"circle\", \"yn\": 2, \"index\": 0");
  const size_t dim = json.find("{\"kind\": \"dimension\", \"yn\": 7, \"index\": 0");
  const size_t line1 = json.find("{\"kind\": \"line\", \"yn\": 1, \"index\": 1");
  ASSERT_NE(line0, std::string::npos);
  EXPECT_LT(line0, circle);
  EXPECT_LT(circle, dim);
  EXPECT_LT(dim, line1);
  EXPECT_NE(json.find("\"lin\": {\"att\":"), std::string::npos);
  EXPECT_NE(json.find("\"st\": \"5\"}}"), std::string::npos);
  EXPECT_EQ(json.back(), '\n');
}

TEST(ReaderDump, NamesEveryKindAndWritesItsFields) {
  TJGdata jg;
  // How many numbers follow a key picks the kind: ci with 3 is a circle and with 7 an arc, pt with
  // 2 a point and with 5 a marker, sl with 4, 6 or 8 a solid of 2, 3 or 4 corners. The order here
  // must follow the yn numbers, because the loop below searches forward only.
  ReadLines(jg, {u"0 0 1 0", u"ci 0 0 1", u"ci 0 0 1 0 90 1 0", u"ch 0 0 1 0 \"a", u"pt 1 2",
                 u"pt 1 2 1 0 3", u"msg", u"0 0 5 0", u"cs 0 0 1 0 \"5", u"BL 1 2 door",
                 u"sl 0 0 1 1", u"sl 0 0 1 0 1 1", u"sl 0 0 1 0 1 1 0 1", u"sc 0 0 5 1 0 0 90 5",
                 u"se 0 0 5 1 0 0 90 0", u"so 0 0 5 1 0 0 90 4", u"sg 0 0 5 1 0 0 90 4"});
  std::ostringstream out;
  dump_json::WriteExchange(jg, out);
  const std::string json = out.str();
  const char* names[] = {"line",   "circle",    "arc",    "text",   "point",
                         "marker", "dimension", "block",  "solid2", "solid3",
                         "solid4", "solidC",    "solidE", "solidO", "solidG"};
  // A new kind needs its name here and one of its lines above.
  static_assert(std::size(names) == kEntityKindCount);
  size_t from = 0;
  for (int32_t yn = 1; yn <= kEntityKindCount; ++yn) {
    const std::string head = "{\"kind\": \"" + std::string(names[yn - 1]) +
                             "\", \"yn\": " + std::to_string(yn) +
                             ", \"index\": 0, \"att\": {\"IPNo\": 0,";
    const size_t at = json.find(head, from);
    ASSERT_NE(at, std::string::npos) << head;
    // The next search starts past this match, so a kind written out of yn order is not found.
    from = at + 1;
  }
  EXPECT_NE(json.find("\"px\": 1, \"py\": 2, \"nam\": \"door\"}"), std::string::npos);
  EXPECT_NE(json.find("\"Color\": 0, \"cx\": 0, \"cy\": 0, \"cr\": 5, \"he\": 1, \"ka\": 0, "
                      "\"sa\": 0, \"da\": 90, \"fl\": 5}"),
            std::string::npos);
  // The eighth number of so and sg lands in ri, while that of sc lands in fl.
  EXPECT_NE(json.find("\"da\": 90, \"ri\": 4}"), std::string::npos);
}

}  // namespace
