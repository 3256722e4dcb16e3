// What a number field of the window accepts, and the words in which the window says why it
// refuses a value: the balloon tip at the refused field and the preview pane's note show the same
// text, made here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// One end of the numbers a field accepts: the value itself is accepted or not.
struct RangeEnd {
  double value = 0.0;
  bool included = false;
};

// The numbers a field accepts: a range, each end open or closed; a missing end leaves that side
// unbounded (without either end, every number).
struct AcceptedNumbers {
  std::optional<RangeEnd> low;
  std::optional<RangeEnd> high;

  bool Holds(double value) const;
};

constexpr AcceptedNumbers AnyNumber() {
  return {};
}
constexpr AcceptedNumbers Above(double low) {
  return {RangeEnd{low, false}, std::nullopt};
}
constexpr AcceptedNumbers AtLeast(double low) {
  return {RangeEnd{low, true}, std::nullopt};
}
constexpr AcceptedNumbers AboveAndUpTo(double low, double high) {
  return {RangeEnd{low, false}, RangeEnd{high, true}};
}
constexpr AcceptedNumbers AboveAndBelow(double low, double high) {
  return {RangeEnd{low, false}, RangeEnd{high, false}};
}

// The numbers in words: "0 より大きく 1000 以下の数", "0 以上の数", "数".
std::u16string AcceptedWording(const AcceptedNumbers& accepted);

// A field whose text gives a value it does not accept, labelled label. The first line says what
// the field accepts: 「長さ」は 0 より大きく 1000 以下の数にしてください. When the text is no
// number, and so was read as 0, a second line says so: the field is blank, the text holds
// full-width characters, or it is no number at all.
std::u16string NotAcceptedNote(std::u16string_view label, std::u16string_view text,
                               const AcceptedNumbers& accepted);

// A field whose value it accepts, but so large that the dimension cannot be drawn with it.
std::u16string TooLargeNote(std::u16string_view label);
