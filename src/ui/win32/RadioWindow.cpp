#include "ui/win32/RadioWindow.h"

namespace ui {

namespace {

// The dialog navigation's own test: a radio button says so when asked for its dialog code.
bool IsRadioButton(HWND hwnd) {
  return (SendMessageW(hwnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

}  // namespace

bool RadioWindow::StartsGroupAfter(const Control* previous) const {
  // Arrow keys move only between the radio buttons of one group: one that follows another joins
  // its group.
  return previous == nullptr || previous->Kind != ControlKind::RadioButton;
}

void RadioWindow::PushOut() {
  CheckWindow::PushOut();
  UpdateGroupTabStops();
}

void RadioWindow::OnCommand(WORD code) {
  CheckWindow::OnCommand(code);
  if (code == BN_CLICKED) UpdateGroupTabStops();
}

void RadioWindow::UpdateGroupTabStops() const {
  // Tab enters a group of radio buttons at its checked button, as the toolkit's window does.
  for (HWND sibling = GetWindow(GetParent(Handle()), GW_CHILD); sibling != nullptr;
       sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (!IsRadioButton(sibling)) continue;
    const LONG_PTR style = GetWindowLongPtrW(sibling, GWL_STYLE);
    const bool checked = SendMessageW(sibling, BM_GETCHECK, 0, 0) == BST_CHECKED;
    SetWindowLongPtrW(sibling, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
}

}  // namespace ui
