/*
 * Maps a control's Kind to the window class that realises it and hands the caller ownership of a
 * new object, whose real window does not exist until Create is called on it. The container handler
 * reaches panels only, and the pane host panes only.
 */
#include "ui/win32/ControlWindowFactory.h"

#include "ui/win32/ButtonWindow.h"
#include "ui/win32/CheckWindow.h"
#include "ui/win32/DropDownWindow.h"
#include "ui/win32/EditWindow.h"
#include "ui/win32/LabelWindow.h"
#include "ui/win32/PaneWindow.h"
#include "ui/win32/PanelWindow.h"
#include "ui/win32/RadioWindow.h"

namespace ui {

std::unique_ptr<ControlWindow> MakeControlWindow(Control& control, ContainerMessages& containers,
                                                 PaneHost* pane) {
  // Each cast relies on Kind matching the object's actual type; a mismatch would be undefined
  // behaviour.
  switch (control.Kind) {
    case ControlKind::Form:
      // No window object is made here for a form, so callers must expect null.
      return nullptr;
    case ControlKind::Panel:
      return std::make_unique<PanelWindow>(static_cast<Panel&>(control), containers);
    case ControlKind::Label:
      return std::make_unique<LabelWindow>(static_cast<Label&>(control));
    case ControlKind::Edit:
      return std::make_unique<EditWindow>(static_cast<Edit&>(control));
    case ControlKind::DropDown:
      return std::make_unique<DropDownWindow>(static_cast<DropDown&>(control));
    case ControlKind::RadioButton:
      return std::make_unique<RadioWindow>(static_cast<RadioButton&>(control));
    case ControlKind::CheckBox:
      return std::make_unique<CheckWindow>(static_cast<CheckBox&>(control));
    case ControlKind::PushButton:
      return std::make_unique<ButtonWindow>(static_cast<PushButton&>(control));
    case ControlKind::Pane:
      return std::make_unique<PaneWindow>(static_cast<Pane&>(control), pane);
  }
  // Reached only when Kind holds a value without a case above.
  return nullptr;
}

}  // namespace ui
