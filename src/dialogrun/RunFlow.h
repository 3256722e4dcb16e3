// The dialog's whole run without a screen: show the window, enter values as a user would, move
// the window, then press OK or Cancel or the close box, and tell how it ended. The console
// companion's "run" command, the end-to-end comparison with the real window and fuzzing all go
// through RunDialog.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "dialogrun/HeadlessPane.h"
#include "ui/headless/HeadlessBackend.h"

// One value entered into a control, by the control's name, or one step in the preview pane.
// EnterableControls lists the names a value can be entered into.
struct DialogInput {
  std::u16string control;  // Edit1..Edit8, ComboBox1..ComboBox4, CheckBox1, CheckBox2,
                           // RadioButton1, RadioButton2, Preview (the pane's state), or a
                           // step in the pane: PaneDrag, PaneDoubleClick, PaneKey
                           // (HeadlessPane.h)
  std::u16string value;
};

enum class DialogEnding { Ok, Cancel, CloseBox };

struct DialogScript {
  std::vector<DialogInput> inputs;  // entered in this order, after the window is shown
  std::optional<std::pair<int32_t, int32_t>> moveTo;  // the user drags the window there
  DialogEnding ending = DialogEnding::Ok;
  // Runs with the window and its pane as they stand when the ending is about to be pressed.
  std::function<void(TForm1&, const HeadlessPane&)> beforeEnding{};
  // Runs with the window as shown and again after each input is entered.
  std::function<void(TForm1&)> afterEachState{};
  // After the move, the user drags the window's border until its client area is this wide and
  // high (units of 96 DPI); the window takes it only while it has a sizing border (the pane open).
  std::optional<std::pair<int32_t, int32_t>> resizeTo{};
};

enum class DialogOutcome {
  Closed,        // the window closed; after OK, unwritten names the files that could not be
                 // saved, and detail is the message box that told it (empty when all were saved)
  FocusMoved,    // OK refused a value: detail is the focused control's name, tip what the
                 // balloon tip at it says
  MessageShown,  // OK refused the points: detail is the message's text
  BadInput,      // an input could not be entered: detail says why; nothing was pressed
};

struct DialogResult {
  DialogOutcome outcome = DialogOutcome::Closed;
  std::u16string detail;
  std::vector<std::u16string> unwritten;  // Closed after OK: the files that could not be saved
  std::u16string tip;                     // FocusMoved: the balloon tip's text, a line each
};

// Enters value into the named control the way a user would: an edit's text on one line (each CR
// or LF a blank), cut at its maximum length (a surrogate pair that no longer fits whole is
// dropped) and then kept as the field keeps what is typed (its OnChange); a list's entry index in
// plain decimal, within its entries; "0" or "1" for a check box; "1" for a radio button, which
// clears the other one; for Preview, "1" or "0": the pane's button is pressed when the pane is not
// already so. Returns a description of the fault, or nothing when the value was entered.
std::optional<std::u16string> EnterDialogInput(TForm1& form, const DialogInput& input);

// True for a kind of control that EnterDialogInput enters a value into. A new kind of control
// does not build until this says whether it takes one.
bool TakesEnteredValue(ui::ControlKind kind);

// The names EnterDialogInput takes, in the window's declaration order: every control of a kind
// that takes a value, then Preview.
std::vector<std::u16string> EnterableControls(const TForm1& form);

// Attaches the form to backend, shows it, enters the script's inputs (the pane's steps through
// a HeadlessPane of the run), moves and sizes the window and ends it as the script says.
DialogResult RunDialog(TForm1& form, ui::HeadlessBackend& backend, const DialogScript& script);
