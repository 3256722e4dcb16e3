#include "app/NumberFieldRules.h"

#include "util/MyFunc.h"

bool AcceptedNumbers::Holds(double value) const {
  if (low && !(low->included ? value >= low->value : value > low->value)) return false;
  if (high && !(high->included ? value <= high->value : value < high->value)) return false;
  return true;
}

std::u16string AcceptedWording(const AcceptedNumbers& accepted) {
  const auto& [low, high] = accepted;
  std::u16string words;
  if (low) {
    words += RealStr(low->value);
    if (low->included) {
      words += u" 以上";
    } else if (high) {
      words += u" より大きく";  // joined to the upper end: "0 より大きく 1000 以下"
    } else {
      // "より大きい" qualifies the noun itself; every other end takes "の": "0 以上の数".
      words += u" より大きい数";
      return words;
    }
  }
  if (high) {
    if (low) words += u' ';
    words += RealStr(high->value);
    words += high->included ? u" 以下" : u" 未満";
  }
  words += low || high ? u"の数" : u"数";
  return words;
}

namespace {

// The text in corner brackets, as the window quotes what the user entered.
std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted(u"「");
  quoted += text;
  quoted += u'」';
  return quoted;
}

// A control character (C0, DEL or C1) takes no width: it is neither half nor full width.
bool IsControlCharacter(char16_t c) {
  return c < u' ' || (c >= u'\x7F' && c <= u'\x9F');
}

// Why a text that is no number was read as 0, or nothing when it is a number.
std::u16string ReadAsZeroLine(std::u16string_view text) {
  if (ReadReal(text)) return {};
  if (StripSpaces(text).empty()) return u"空欄は 0 とみなされます";
  std::u16string line = Quoted(text);
  bool fullWidth = false;
  for (const char16_t& c : text) {
    fullWidth = fullWidth || (!IsControlCharacter(c) && !IsHalfWidth(std::u16string_view(&c, 1)));
  }
  line += fullWidth ? u"は全角の文字を含むので、0 とみなされます"
                    : u"は数として読めないので、0 とみなされます";
  return line;
}

}  // namespace

std::u16string NotAcceptedNote(std::u16string_view label, std::u16string_view text,
                               const AcceptedNumbers& accepted) {
  std::u16string note = Quoted(label);
  // A number after the label stands apart from it: 「長さ」は 0 より大きく…
  note += accepted.low || accepted.high ? u"は " : u"は";
  note += AcceptedWording(accepted);
  note += u"にしてください";
  const std::u16string readAsZero = ReadAsZeroLine(text);
  if (!readAsZero.empty()) {
    note += u'\n';
    note += readAsZero;
  }
  return note;
}

std::u16string TooLargeNote(std::u16string_view label) {
  std::u16string note = Quoted(label);
  note += u"の値が大きすぎて、寸法を作図できません";
  return note;
}
