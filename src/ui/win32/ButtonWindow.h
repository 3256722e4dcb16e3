// A push button. The form's default and cancel buttons carry the dialog's OK and Cancel
// identifiers, so that the dialog navigation presses them. A wrapping button's caption breaks at
// its blanks only: Windows would break Japanese text between any two characters, in the middle of
// a word.
#pragma once

#include "ui/win32/ControlWindow.h"

namespace ui {

class ButtonWindow : public ControlWindow {
 public:
  explicit ButtonWindow(PushButton& button) : ControlWindow(button), button_(button) {}

  void PushOut() override;
  void OnCommand(WORD code) override;

 protected:
  HWND Make(const WindowCreation& creation) override;
  void SetUp() override;
  const Font* OwnFont() const override { return button_.OwnFont ? &*button_.OwnFont : nullptr; }
  std::u16string ShownCaption() const override;

 private:
  PushButton& button_;
};

}  // namespace ui
