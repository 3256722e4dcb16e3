// What each kind of control is, the same for every backend: whether it holds controls of its own
// and which window class realises it on Windows. A kind added to ControlKind fails the build here
// until it has its row, in the native build as in the Windows one.
#pragma once

#include "ui/Controls.h"

namespace ui {

struct ControlKindTraits {
  // The class of the window that shows the control on Windows; ours for the form, a panel and
  // the preview pane, the system's for the rest.
  const char16_t* windowClass;
  // A container: its children are made inside its window, and Tab goes through it to their tab
  // stops in their own order.
  bool holdsControls;
};

constexpr ControlKindTraits TraitsOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Form:
      return {u"ArcDimForm", true};
    case ControlKind::Panel:
      return {u"ArcDimPanel", true};
    case ControlKind::Label:
      return {u"STATIC", false};
    case ControlKind::Edit:
      return {u"EDIT", false};
    case ControlKind::DropDown:
      return {u"COMBOBOX", false};
    case ControlKind::RadioButton:
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
      return {u"BUTTON", false};
    case ControlKind::Pane:
      return {u"ArcDimPreviewPane", false};
  }
  return {u"", false};
}

}  // namespace ui
