// A single-line edit field draws its text at the top of its client area. CentreEditText makes
// the field's spare height a margin above and below the client area, so that its line of text
// sits in the middle of the field, as in any dialog. The margins follow the field's font and
// height: after changing either, apply them with SetWindowPos(..., SWP_FRAMECHANGED).
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace ui {

void CentreEditText(HWND edit);

}  // namespace ui
