#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/NumberFieldRules.h"
#include "util/Utf.h"

namespace {

// Each kind of range holds at an end exactly when its words say so.
TEST(NumberFieldRules, TheWordsSayWhereTheRangeEnds) {
  const struct {
    AcceptedNumbers accepted;
    const char* words;
    std::vector<double> held;
    std::vector<double> refused;
  } cases[] = {
      {Above(0), "0 より大きい数", {1e-300, 5}, {0, -1}},
      {AtLeast(0), "0 以上の数", {0, 2}, {-1e-300}},
      {AboveAndUpTo(0, 1000), "0 より大きく 1000 以下の数", {1000, 0.5}, {0, 1000.001}},
      {AboveAndBelow(0, 180), "0 より大きく 180 未満の数", {179.9999, 1}, {180, 0}},
      {AnyNumber(), "数", {-1e300, 0, 1e300}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(AcceptedWording(c.accepted)), c.words);
    for (double v : c.held) EXPECT_TRUE(c.accepted.Holds(v)) << c.words << " " << v;
    for (double v : c.refused) EXPECT_FALSE(c.accepted.Holds(v)) << c.words << " " << v;
  }
}

// A text that is no number was read as 0; the note names why: a blank field, full-width
// characters, or no number at all (control characters among the rest). A number, 0 among them,
// needs no such line.
TEST(NumberFieldRules, ANoteNamesATextThatWasReadAsZero) {
  const struct {
    std::u16string text;
    const char* secondLine;  // empty: the note is one line
  } cases[] = {
      {u"-3", ""},
      {u"0.0", ""},
      {u"", "空欄は 0 とみなされます"},
      {u" \u3000", "空欄は 0 とみなされます"},
      {u"１．５", "「１．５」は全角の文字を含むので、0 とみなされます"},
      {u"3ｍｍ", "「3ｍｍ」は全角の文字を含むので、0 とみなされます"},
      {u"1,5", "「1,5」は数として読めないので、0 とみなされます"},
      {u"1e400", "「1e400」は数として読めないので、0 とみなされます"},
      // A control character takes no width: it is no full-width character.
      {u"\t3", "「\t3」は数として読めないので、0 とみなされます"},
      {u"3\x7F", "「3\x7F」は数として読めないので、0 とみなされます"},
      {u"\u00853", "「\u00853」は数として読めないので、0 とみなされます"},
      {u"\t３", "「\t３」は全角の文字を含むので、0 とみなされます"},
  };
  const std::string first = "「長さ」は 0 より大きく 1000 以下の数にしてください";
  for (const auto& c : cases) {
    const std::string note = Utf16ToUtf8(NotAcceptedNote(u"長さ", c.text, AboveAndUpTo(0, 1000)));
    EXPECT_EQ(note, *c.secondLine ? first + "\n" + c.secondLine : first);
  }
}

}  // namespace
