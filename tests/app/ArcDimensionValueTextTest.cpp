// The dimension's value text: rounding, grouping, unit, metres and the framing texts.
#include <gtest/gtest.h>

#include <string>

#include "app/ArcDimensionValueText.h"

namespace {

// One row of the table: a length, the seven settings that shape its text, and the exact text they
// must give.
struct ValueCase {
  // Becomes part of the generated test's name, so it must be unique in the table and hold only
  // letters, digits or underscores.
  const char* name;
  double length;
  // Number of decimals, padded with zeros; 0 leaves out the decimal point too, and -1 (nothing
  // selected) gives three.
  int precision;
  bool comma;
  bool unit;
  // Divides by 1000 before rounding, so 1234.5678 at three decimals gives 1.235; with the unit on,
  // a full-width m replaces mm.
  bool metres;
  // Kept with its blanks when it holds other characters, but dropped when it is nothing but
  // blanks; the suffix follows the same rule.
  std::u16string prefix;
  std::u16string suffix;
  std::u16string expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the struct's raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << c.name;
}

class DimensionValue : public ::testing::TestWithParam<ValueCase> {};

// UnitBeforeSuffix shows the order: R, then 1234.6, then mm, then x.
TEST_P(DimensionValue, IsBuiltInTheFixedOrder) {
  const ValueCase& c = GetParam();
  ArcDimensionSettings settings;
  settings.precision = c.precision;
  settings.comma = c.comma;
  settings.unit = c.unit;
  settings.metres = c.metres;
  settings.prefix = c.prefix;
  settings.suffix = c.suffix;
  // Compares whole strings, so a stray blank or a half-width unit letter fails too.
  EXPECT_EQ(DimensionValueText(c.length, settings), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DimensionValue,
    ::testing::Values(
        ValueCase{"Thousandths", 1234.5678, 3, false, false, false, u"", u"", u"1234.568"},
        ValueCase{"Grouped", 1234.5678, 3, true, false, false, u"", u"", u"1,234.568"},
        ValueCase{"GroupedWithUnit", 1234.5678, 3, true, true, false, u"", u"", u"1,234.568mm"},
        ValueCase{"MetresWithUnit", 1234.5678, 3, false, true, true, u"", u"", u"1.235\uFF4D"},
        ValueCase{"MetresWithoutUnit", 1234.5678, 3, false, false, true, u"", u"", u"1.235"},
        ValueCase{"Whole", 1234.5678, 0, false, false, false, u"", u"", u"1235"},
        ValueCase{"WholeGrouped", 1234.5678, 0, true, false, false, u"", u"", u"1,235"},
        ValueCase{"EightDecimals", 1234.5678, 8, false, false, false, u"", u"", u"1234.56780000"},
        ValueCase{"NoSelectionGivesThree", 1234.5678, -1, false, false, false, u"", u"",
                  u"1234.568"},
        ValueCase{"PrefixAndSuffixKeepTheirBlanks", 1234.5678, 3, false, false, false, u"R=",
                  u" (typ)", u"R=1234.568 (typ)"},
        ValueCase{"UnitBeforeSuffix", 1234.5678, 1, false, true, false, u"R", u"x", u"R1234.6mmx"},
        ValueCase{"BlankPrefixDropped", 1234.5678, 3, false, false, false, u"  ", u"", u"1234.568"},
        ValueCase{"IdeographicSpaceSuffixDropped", 1234.5678, 3, false, false, false, u"",
                  u"\u3000", u"1234.568"},
        ValueCase{"ZeroLength", 0, 3, false, false, false, u"", u"", u"0.000"},
        // The double nearest to 1.2345 lies below it: half up in extended precision rounds down.
        ValueCase{"JustBelowAStep", 1.2345, 3, false, false, false, u"", u"", u"1.234"},
        ValueCase{"HalfUp", 0.125, 2, false, false, false, u"", u"", u"0.13"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

}  // namespace
