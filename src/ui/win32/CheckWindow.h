// A check box: its caption and check mark, drawn on its parent's colour. RadioWindow adds what a
// radio button does beyond it.
#pragma once

#include "ui/win32/ControlWindow.h"

namespace ui {

class CheckWindow : public ControlWindow {
 public:
  explicit CheckWindow(CheckBox& box) : CheckWindow(box, box.Checked, BS_AUTOCHECKBOX) {}

  void PushOut() override;
  void ReadBack() override;
  void OnCommand(WORD code) override;
  bool StandsOnParentColour() const override { return true; }

 protected:
  // control's check state is checked; buttonStyle the BUTTON class's style for its kind.
  CheckWindow(Control& control, bool& checked, DWORD buttonStyle)
      : ControlWindow(control), checked_(checked), buttonStyle_(buttonStyle) {}

  HWND Make(const WindowCreation& creation) override;

 private:
  bool& checked_;
  const DWORD buttonStyle_;
};

}  // namespace ui
