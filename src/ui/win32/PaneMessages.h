// The window messages of the preview pane's window beyond the system's own.
#pragma once

#include <windows.h>

namespace ui {

// Posted by the pane's worker whenever there is more of the host's layer to show.
inline constexpr UINT kPaneHostChanged = WM_APP + 1;
// Answered 1 while the pane's picture is not yet the finished one for its view (the host's layer
// is still being drawn, or a paint is due), 0 once it is. Sent by whoever waits for the picture.
inline constexpr UINT kPaneDrawingQuery = WM_APP + 2;

}  // namespace ui
