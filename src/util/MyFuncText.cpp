// Sub-texts, blank stripping, character classes and text measuring.
#include <algorithm>

#include "util/MyFunc.h"
#include "util/Utf.h"

namespace {

bool IsHalfWidthUnit(char16_t unit) {
  return (unit >= u' ' && unit <= u'~') || (unit >= 0xFF61 && unit <= 0xFF9F);
}

}  // namespace

int32_t StrLen(std::u16string_view text) {
  return static_cast<int32_t>(text.size());
}

std::u16string CharAt(std::u16string_view text, int32_t i) {
  return std::u16string(1, text[static_cast<size_t>(i)]);
}

int32_t PosOf(std::u16string_view sub, std::u16string_view text) {
  if (sub.empty() || text.empty()) return -1;
  const size_t found = text.find(sub);
  return found == std::u16string_view::npos ? -1 : static_cast<int32_t>(found);
}

std::u16string SubStr(std::u16string_view text, int32_t i, int32_t n) {
  if (n <= 0) return {};
  const size_t start = i < 0 ? 0 : std::min(static_cast<size_t>(i), text.size());
  return std::u16string(text.substr(start, static_cast<size_t>(n)));
}

std::u16string TailFrom(std::u16string_view text, int32_t i) {
  return SubStr(text, i, StrLen(text));
}

std::u16string StripSpaces(std::u16string_view text) {
  std::u16string kept;
  for (const char16_t unit : text) {
    if (unit != u' ' && unit != 0x3000 && unit >= 0x20) kept.push_back(unit);
  }
  return kept;
}

// Compared as texts, so that a longer text starting with "~" lies above the range, as the
// callers' one-character contract implies.
bool IsHalfWidth(std::u16string_view ch) {
  return (ch >= u" " && ch <= u"~") || (ch >= u"\uFF61" && ch <= u"\uFF9F");
}

int32_t SurrogateKind(std::u16string_view ch) {
  if (ch.empty()) return 0;
  if (IsHighSurrogate(ch[0])) return 1;
  if (IsLowSurrogate(ch[0])) return 2;
  return 0;
}

// The spacing follows every character, the last one included; a surrogate pair counts as one
// full-width character, while a lone surrogate counts as any other full-width character.
double TextWidth(std::u16string_view text, double w, double d) {
  double width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsHalfWidthUnit(text[i])) {
      width += w / 2;
      width += d / 2;
      continue;
    }
    if (IsHighSurrogate(text[i]) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
    width += w;
    width += d;
  }
  return width;
}
