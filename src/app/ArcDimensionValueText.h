// The dimension's value text: the measured length in millimetres or metres, rounded half up,
// optionally grouped by thousands and followed by the unit, framed by the prefix and suffix.
#pragma once

#include <string>

#include "app/ArcDimension.h"

// The unit texts appended when the unit is asked for: "mm", or "ｍ" (full-width small m) for
// metres.
inline constexpr char16_t kUnitMillimetres[] = u"mm";
inline constexpr char16_t kUnitMetres[] = u"\uFF4D";

// The value text for a dimension line of the given length (drawing units, taken as mm), in the
// fixed order prefix, number, unit, suffix. Reads prefix, suffix, comma, unit, metres and
// precision from the settings.
std::u16string DimensionValueText(double length, const ArcDimensionSettings& settings);
