// The one place that maps a control's kind to the class of its window: a kind added to the model
// without a case here fails to compile (the switch covers every kind, and warnings are errors).
#pragma once

#include <memory>

#include "ui/win32/ControlWindow.h"
#include "ui/win32/PaneHost.h"

namespace ui {

// The window class for control's kind, not yet created. Panels hand their controls' messages to
// containers; a Pane is realised by pane (none: not shown). The form has none here: its window is
// the backend's own (FormWindow), made before any control's.
std::unique_ptr<ControlWindow> MakeControlWindow(Control& control, ContainerMessages& containers,
                                                 PaneHost* pane);

}  // namespace ui
