/*
 * Plays a script against the form and reads the outcome from the state it leaves. RunDialog shows
 * the form, sends each input either to the pane or to EnterDialogInput, moves and sizes the
 * window, then presses the ending. The first input that fails stops the run before any ending is
 * pressed. HeadlessPane keeps its own view, so Follow has to come after whatever may open or size
 * the pane and before the next use of that view.
 */
#include "dialogrun/RunFlow.h"

#include <charconv>
#include <string_view>

#include "dialogrun/HeadlessPane.h"
#include "util/OneLine.h"
#include "util/Utf.h"

namespace {

// A decimal index of digits only ("3"), or nothing.
std::optional<int32_t> ParseIndex(std::u16string_view text) {
  // Nine digits reach at most 999999999, which fits an int32_t, so the conversion below cannot
  // overflow and its status needs no check. Leading zeros pass: "003" is 3.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::string digits;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    digits.push_back(static_cast<char>(c));
  }
  int32_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

// The text as typing it into a field of that maximum length leaves it.
std::u16string CutToLength(const std::u16string& text, int32_t maxLength) {
  // A maximum of zero or less means no limit. Lengths count UTF-16 units: with a maximum of 3,
  // "ab" and a surrogate pair make 4 units, the cut would fall inside the pair, and "ab" remains.
  if (maxLength <= 0 || text.size() <= static_cast<size_t>(maxLength)) return text;
  size_t keep = static_cast<size_t>(maxLength);
  const char16_t last = text[keep - 1];
  if (IsHighSurrogate(last)) --keep;  // half a character cannot be typed
  return text.substr(0, keep);
}

std::u16string Quoted(const std::u16string& text) {
  return u"'" + text + u"'";
}

}  // namespace

// The pane's state as the user sets it: by pressing its button when it is not as asked.
constexpr char16_t kPreviewInput[] = u"Preview";

// Preview is handled before the lookup by name, because it stands for the state of the pane and is
// entered through Button3.
std::optional<std::u16string> EnterDialogInput(TForm1& form, const DialogInput& input) {
  if (input.control == kPreviewInput) {
    if (input.value != u"0" && input.value != u"1") {
      return u"bad value " + Quoted(input.value) + u" for " + input.control;
    }
    // The button is pressed only when the state differs, so asking for the same state twice
    // changes nothing the second time.
    if (form.PreviewOpen != (input.value == u"1")) form.Click(form.Button3);
    return std::nullopt;
  }
  ui::Control* control = form.FindControl(input.control);
  // The null test has to come first, as Kind is read right after it. A control that takes no value
  // gives the same fault as a name that is not found.
  if (control == nullptr || !TakesEnteredValue(control->Kind)) {
    return u"unknown control " + Quoted(input.control);
  }
  const std::u16string badValue = u"bad value " + Quoted(input.value) + u" for " + input.control;
  switch (control->Kind) {
    case ui::ControlKind::Edit: {
      auto& edit = static_cast<ui::Edit&>(*control);
      // Line breaks are replaced before the cut, so the maximum applies to the text as the field
      // holds it. The text has to be in place before UserEdited is told of the edit.
      edit.Text = CutToLength(OnOneLine(input.value), edit.MaxLength);
      form.UserEdited(edit);
      return std::nullopt;
    }
    case ui::ControlKind::DropDown: {
      auto& list = static_cast<ui::DropDown&>(*control);
      const std::optional<int32_t> index = ParseIndex(input.value);
      // ParseIndex gives no negative number, so the upper bound is enough: four entries take 0 to
      // 3, and an empty list refuses every index.
      if (!index || *index >= static_cast<int32_t>(list.Items.size())) return badValue;
      list.Select(*index);
      return std::nullopt;
    }
    case ui::ControlKind::CheckBox: {
      if (input.value != u"0" && input.value != u"1") return badValue;
      static_cast<ui::CheckBox&>(*control).Checked = input.value == u"1";
      return std::nullopt;
    }
    case ui::ControlKind::RadioButton: {
      // A radio button is cleared only by checking another one.
      if (input.value != u"1") return badValue;
      static_cast<ui::RadioButton&>(*control).Check();
      return std::nullopt;
    }
    default:
      return u"unknown control " + Quoted(input.control);
  }
}

bool TakesEnteredValue(ui::ControlKind kind) {
  switch (kind) {
    case ui::ControlKind::Edit:
    case ui::ControlKind::DropDown:
    case ui::ControlKind::RadioButton:
    case ui::ControlKind::CheckBox:
      return true;
    case ui::ControlKind::Form:
    case ui::ControlKind::Panel:
    case ui::ControlKind::Label:
    case ui::ControlKind::PushButton:  // pressed by the run's ending or the Preview input
    case ui::ControlKind::Pane:        // takes the pane's steps (HeadlessPane)
      return false;
  }
  // The switch returns for each kind it names, so this is reached only by a value outside them.
  return false;
}

// Asks TakesEnteredValue, as EnterDialogInput does, so the list and what can be entered agree.
// Preview is added by hand because it is not taken from the form's controls.
std::vector<std::u16string> EnterableControls(const TForm1& form) {
  std::vector<std::u16string> names;
  for (const ui::Control* control : form.Controls()) {
    if (TakesEnteredValue(control->Kind)) names.push_back(control->Name);
  }
  names.push_back(kPreviewInput);
  return names;
}

DialogResult RunDialog(TForm1& form, ui::HeadlessBackend& backend, const DialogScript& script) {
  form.Attach(backend);
  form.Show();
  HeadlessPane pane(form);
  // Covers a pane that is already open when the window appears; otherwise this does nothing.
  pane.Follow();
  if (script.afterEachState) script.afterEachState(form);
  for (const DialogInput& input : script.inputs) {
    const std::optional<std::u16string> fault = HeadlessPane::Takes(input.control)
                                                    ? pane.Enter(input.control, input.value)
                                                    : EnterDialogInput(form, input);
    // Inputs entered before the faulty one stay in the form, which is left open.
    if (fault) return {DialogOutcome::BadInput, *fault, {}, {}};
    // An input may just have opened the pane, and a pane step that comes next needs the view this
    // call fits.
    pane.Follow();
    if (script.afterEachState) script.afterEachState(form);
  }
  if (script.moveTo) backend.UserMovesWindow(script.moveTo->first, script.moveTo->second);
  if (script.resizeTo) backend.UserResizesWindow(script.resizeTo->first, script.resizeTo->second);
  if (script.beforeEnding) {
    form.ReadBackAll();
    // Brings a new window size into the view before the hook looks at it.
    pane.Follow();
    script.beforeEnding(form, pane);
  }

  // Messages may already stand here from the steps before, so only a count that grows during the
  // ending shows that the ending brought one up: 2 before and 3 after means a new message.
  const size_t messagesBefore = backend.Messages().size();
  switch (script.ending) {
    case DialogEnding::Ok:
      form.PressEnter();
      break;
    case DialogEnding::Cancel:
      form.PressEscape();
      break;
    case DialogEnding::CloseBox:
      form.CloseBox();
      break;
  }
  const bool messageShown = backend.Messages().size() > messagesBefore;
  // Tested before the message alone, because a window can show a message and still close. That
  // message then becomes the detail of Closed.
  if (form.IsClosed()) {
    return {DialogOutcome::Closed,
            messageShown ? backend.Messages().back() : std::u16string(),
            form.UnwrittenFiles,
            {}};
  }
  if (messageShown) return {DialogOutcome::MessageShown, backend.Messages().back(), {}, {}};
  // Reached when the window stayed open without a new message. The focused control tells which
  // field was refused, and the name is empty when nothing has the focus.
  const ui::Control* focused = backend.Focused();
  return {DialogOutcome::FocusMoved,
          focused != nullptr ? focused->Name : std::u16string(),
          {},
          backend.Tip()};
}
