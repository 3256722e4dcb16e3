#include "ui/win32/EditWindow.h"

#include <imm.h>

#include "platform/win32/WideName.h"
#include "ui/win32/CentredEdit.h"

namespace ui {

HWND EditWindow::Make(const WindowCreation& creation) {
  return MakeChild(creation, ES_AUTOHSCROLL | TabStop(), WS_EX_CLIENTEDGE);
}

void EditWindow::SetUp() {
  CentreEditText(Handle());
  SendMessageW(Handle(), EM_LIMITTEXT, static_cast<WPARAM>(edit_.MaxLength), 0);
  if (edit_.ImeOff) ImmAssociateContext(Handle(), nullptr);
}

void EditWindow::Place() {
  const Rect place = ScaledPlace();
  // The frame holds the margins that centre the text; they follow the font and the height.
  SetWindowPos(Handle(), nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void EditWindow::PushOut() {
  HWND hwnd = Handle();
  SendMessageW(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(edit_.MaxLength), 0);
  if (WindowText(hwnd) == edit_.Text) return;
  // The caret and selection stay where they were (a rule that rewrites a typed character keeps
  // the text's length).
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  SetWindowTextW(hwnd, platform::WideName(edit_.Text));
  SendMessageW(hwnd, EM_SETSEL, start, end);
}

void EditWindow::ReadBack() {
  edit_.Text = WindowText(Handle());
}

void EditWindow::OnCommand(WORD code) {
  if (code != EN_CHANGE) return;
  Form& form = edit_.OwnerForm();
  form.UserEdited(edit_);
  form.UserChanged();
}

void EditWindow::FocusGiven() {
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

}  // namespace ui
