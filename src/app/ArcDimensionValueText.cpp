// Builds the dimension's value text.
#include "app/ArcDimensionValueText.h"

#include "util/MyFunc.h"

namespace {

// Decimals shown when the precision list has no selection.
constexpr int kDefaultDecimals = 3;

// RoundDecimals mode that adds one half before cutting off: rounding half up.
constexpr int kRoundHalfUp = 2;

// A framing text counts only when it holds something besides blanks and control characters;
// then it is kept exactly as typed, its blanks included.
std::u16string FramingText(const std::u16string& typed) {
  return StripSpaces(typed).empty() ? std::u16string() : typed;
}

}  // namespace

std::u16string DimensionValueText(double length, const ArcDimensionSettings& settings) {
  double value = settings.metres ? length / 1000 : length;
  const int decimals = settings.precision < 0 ? kDefaultDecimals : settings.precision;
  value = RoundDecimals(value, decimals, kRoundHalfUp);

  std::u16string text = FramingText(settings.prefix);
  text += settings.comma ? GroupedStr(value, decimals) : FixedStr(value, decimals);
  if (settings.unit) text += settings.metres ? kUnitMetres : kUnitMillimetres;
  text += FramingText(settings.suffix);
  return text;
}
