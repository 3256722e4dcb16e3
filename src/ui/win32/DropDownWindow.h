// A drop-down list that accepts no typed text. Its closed height is the designed height; open,
// it shows every entry. A push refills the entries only when they changed.
#pragma once

#include <string>
#include <vector>

#include "ui/win32/ControlWindow.h"

namespace ui {

class DropDownWindow : public ControlWindow {
 public:
  explicit DropDownWindow(DropDown& list) : ControlWindow(list), list_(list) {}

  void PushOut() override;
  void ReadBack() override;
  void OnCommand(WORD code) override;
  // An open list takes Enter and Esc itself: they choose or drop the entry and close the list.
  bool KeepsEnterAndEsc() const override;

 protected:
  HWND Make(const WindowCreation& creation) override;
  void SetUp() override;
  void Place() override;

 private:
  DropDown& list_;
  std::vector<std::u16string> shownItems_;  // the entries last put into the list
};

}  // namespace ui
