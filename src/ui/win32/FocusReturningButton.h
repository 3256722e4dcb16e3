// A push button that, pressed by the mouse or by its Alt key, gives the keyboard focus back to
// the control that had it before the press. The standard button takes the focus when it is
// pressed; the dialog's Enter would then press that button instead of the default one.
// Both presses reach the button as a left button going down and up (the dialog navigation turns
// an Alt key into a click), so the button notes the focus as the button goes down and hands it
// back once the release, and with it the click's handler, is done.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace ui {

void ReturnFocusAfterPress(HWND button);

}  // namespace ui
