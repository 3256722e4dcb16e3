#include "app/NumberFieldText.h"

std::u16string HalfWidthNumberText(std::u16string_view text) {
  // The full-width forms, by code point: digits FF10..FF19, full stop FF0E, minus FF0D, plus
  // FF0B.
  std::u16string out(text);
  for (char16_t& c : out) {
    if (c >= u'\uFF10' && c <= u'\uFF19') {
      c = static_cast<char16_t>(u'0' + (c - u'\uFF10'));
    } else if (c == u'\uFF0E') {
      c = u'.';
    } else if (c == u'\uFF0D') {
      c = u'-';
    } else if (c == u'\uFF0B') {
      c = u'+';
    }
  }
  return out;
}
