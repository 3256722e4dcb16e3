#include "ui/win32/DropDownWindow.h"

#include <imm.h>

#include <algorithm>

#include "platform/win32/WideName.h"

namespace ui {

HWND DropDownWindow::Make(const WindowCreation& creation) {
  return MakeChild(creation, CBS_DROPDOWNLIST | WS_VSCROLL | TabStop(), 0);
}

void DropDownWindow::SetUp() {
  if (list_.ImeOff) ImmAssociateContext(Handle(), nullptr);
}

void DropDownWindow::Place() {
  HWND hwnd = Handle();
  const Rect place = ScaledPlace();
  // The window's height includes the open list, a row for each entry, so that a list that grows
  // (a new end marker) still opens whole; the closed list keeps the designed height.
  const int droppedRows = std::max(1, static_cast<int>(list_.Items.size()));
  SetWindowPos(hwnd, nullptr, place.left, place.top, place.width, place.height * (1 + droppedRows),
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The closed height is the selection field's height plus the list's frame: size the field so
  // that the whole is the designed height. Lists differ in how the height asked for relates to
  // the height they report and take, so each correction is made on the last height asked for,
  // and the result is measured again.
  int asked = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, -1, 0));
  for (int attempt = 0; attempt < 4; ++attempt) {
    RECT closed{};
    GetWindowRect(hwnd, &closed);
    const int missing = place.height - (closed.bottom - closed.top);
    if (missing == 0 || asked + missing <= 0) break;
    asked += missing;
    SendMessageW(hwnd, CB_SETITEMHEIGHT, -1, asked);
  }
}

void DropDownWindow::PushOut() {
  HWND hwnd = Handle();
  if (shownItems_ != list_.Items) {
    const bool rowsChange = shownItems_.size() != list_.Items.size();
    SendMessageW(hwnd, CB_RESETCONTENT, 0, 0);
    for (const std::u16string& item : list_.Items) {
      SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::WideName(item)));
    }
    shownItems_ = list_.Items;
    if (rowsChange) Place();  // the open list's height follows the number of entries
  }
  const int32_t index = list_.Selected() ? list_.ItemIndex : -1;
  if (SendMessageW(hwnd, CB_GETCURSEL, 0, 0) != index) {
    SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

void DropDownWindow::ReadBack() {
  list_.ItemIndex = static_cast<int32_t>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
}

void DropDownWindow::OnCommand(WORD code) {
  if (code == CBN_SELCHANGE) list_.OwnerForm().UserChanged();
}

bool DropDownWindow::KeepsEnterAndEsc() const {
  return SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != 0;
}

}  // namespace ui
