/*
 * Carries the check state between the model's flag, held by reference, and the window. A click
 * only notifies the form; ReadBack is what copies the new state.
 */
#include "ui/win32/CheckWindow.h"

namespace ui {

HWND CheckWindow::Make(const WindowCreation& creation) {
  return MakeChild(creation, buttonStyle_ | TabStop(), 0);
}

void CheckWindow::PushOut() {
  SetTextIfChanged(Handle(), Model().Caption);
  SendMessageW(Handle(), BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CheckWindow::ReadBack() {
  checked_ = SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void CheckWindow::OnCommand(WORD code) {
  if (code == BN_CLICKED) Model().OwnerForm().UserChanged();
}

}  // namespace ui
