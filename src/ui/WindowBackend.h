// The seam between the control model (Controls.h) and whatever shows the window. A backend
// realises a Form's controls and keeps them in step with the model; the Form calls it, and the
// backend reports the user's actions by calling the Form's entry points (Show, Click,
// PressEnter, PressEscape, CloseBox, UserEdited). The headless backend records everything; the
// Win32 backend drives real windows.
#pragma once

#include <string>

#include "ui/Controls.h"

namespace ui {

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;

  // Creates the window and every control of form.Controls() from the model (places, captions,
  // texts, entries, states, fonts, colours), still hidden.
  virtual void Create(Form& form) = 0;

  // Makes the model's state of one control visible: a caption, text, entry list, selection or
  // check state; for the form, its title and position (Left, Top).
  virtual void PushOut(const Control& control) = 0;

  // Copies what the user may have changed into the model: an edit's text, a list's selection, a
  // check state; for the form, its current position (Left, Top).
  virtual void ReadBack(Control& control) = 0;

  // Moves the keyboard focus to the control.
  virtual void SetFocus(const Control& control) = 0;

  // Paints the label now, although the message loop is not running.
  virtual void RepaintNow(const Label& label) = 0;

  // Shows a modal message box with the text and one OK button; returns when it is closed.
  virtual void ShowMessage(const Form& form, const std::u16string& text) = 0;

  // Shows a balloon tip with the text (a line each) pointing at the control, in place of any tip
  // shown before. It stays until HideTip; a backend with a screen also takes it away at the user's
  // next key or click of its own accord.
  virtual void ShowTip(const Control& control, const std::u16string& text) = 0;
  virtual void HideTip() = 0;

  // Destroys the window; a message loop that runs for it ends.
  virtual void Close(const Form& form) = 0;
};

}  // namespace ui
