// What a number field of the window keeps of the text the user types or pastes.
#pragma once

#include <string>
#include <string_view>

// The text with full-width digits (U+FF10 to U+FF19), the full-width full stop (U+FF0E), minus
// (U+FF0D) and plus (U+FF0B) in their ASCII forms; every other character unchanged. Japanese
// text often writes numbers in full width, and the window reads numbers in ASCII only: a pasted
// "２" would otherwise be taken as 0. The text keeps its length.
std::u16string HalfWidthNumberText(std::u16string_view text);
