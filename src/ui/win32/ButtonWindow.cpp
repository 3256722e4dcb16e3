/*
 * Turns the model's button into a BUTTON window and passes its clicks to the form. A button marked
 * both default and cancel gets IDOK, as the default flag is tested first; any other keeps the
 * identifier it was given.
 */
#include "ui/win32/ButtonWindow.h"

#include "ui/win32/FocusReturningButton.h"

namespace ui {

HWND ButtonWindow::Make(const WindowCreation& creation) {
  WindowCreation asButton = creation;
  if (button_.IsDefault) {
    asButton.id = IDOK;
  } else if (button_.IsCancel) {
    asButton.id = IDCANCEL;
  }
  const DWORD type = button_.IsDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
  return MakeChild(asButton, type | (button_.WordWrap ? BS_MULTILINE : 0u) | TabStop(),
                   0);
}

void ButtonWindow::SetUp() {
  if (button_.ReturnsFocus) ReturnFocusAfterPress(Handle());
}

std::u16string ButtonWindow::ShownCaption() const {
  std::u16string text = button_.Caption;
  if (!button_.WordWrap) return text;
  // "Save as" becomes "Save", CR LF, "as". The search resumes two places on, just past the
  // inserted pair.
  for (std::size_t blank = text.find(u' '); blank != std::u16string::npos;
       blank = text.find(u' ', blank + 2)) {
    text.replace(blank, 1, u"\r\n");
  }
  return text;
}

void ButtonWindow::PushOut() {
  SetTextIfChanged(Handle(), ShownCaption());
}

void ButtonWindow::OnCommand(WORD code) {
  if (code == BN_CLICKED) button_.OwnerForm().Click(button_);
}

}  // namespace ui
