// A radio button. The radio buttons of one parent, made one after another, form one group for the
// arrow keys, and Tab enters the group at its checked button.
#pragma once

#include "ui/win32/CheckWindow.h"

namespace ui {

class RadioWindow : public CheckWindow {
 public:
  explicit RadioWindow(RadioButton& button)
      : CheckWindow(button, button.Checked, BS_AUTORADIOBUTTON) {}

  void PushOut() override;
  void OnCommand(WORD code) override;

 protected:
  bool StartsGroupAfter(const Control* previous) const override;

 private:
  // Gives the tab stop to the checked radio button of the parent only.
  void UpdateGroupTabStops() const;
};

}  // namespace ui
