// A single-line edit field: its text centred in its height, limited to the model's length, the
// input method off where the model says so. A text the program sets keeps the caret and the
// selection where they were; the user's changes reach the form as edits.
#pragma once

#include "ui/win32/ControlWindow.h"

namespace ui {

class EditWindow : public ControlWindow {
 public:
  explicit EditWindow(Edit& edit) : ControlWindow(edit), edit_(edit) {}

  void PushOut() override;
  void ReadBack() override;
  void OnCommand(WORD code) override;
  // A field that gets the focus from the program has its whole text selected, ready to be
  // replaced.
  void FocusGiven() override;

 protected:
  HWND Make(const WindowCreation& creation) override;
  void SetUp() override;
  void Place() override;

 private:
  Edit& edit_;
};

}  // namespace ui
