// The window classes the controls are made in: each kind's class name from the kinds' table, and
// the one way our own classes (the form's, a panel's, the preview pane's) are registered.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <functional>

#include "ui/Controls.h"

namespace ui {

// The name of the class a control of this kind is made in.
const wchar_t* WindowClassOf(ControlKind kind);

// What registering one of our own classes needs; the class name comes from the kind.
struct OwnClass {
  ControlKind kind;
  WNDPROC procedure = nullptr;
  UINT style = 0;
  // A system cursor (IDC_...), whichever character width the headers give it.
  const void* cursor = nullptr;
  // Adds what costs something to make (the icons); called only when the class is registered.
  std::function<void(WNDCLASSEXW&)> complete;
};

// Registers the class in instance unless it is registered there already, so a window made twice
// (the dialog shown again, a second pane) registers its class once. False when it cannot be.
bool RegisterOwnClass(HINSTANCE instance, const OwnClass& own);

}  // namespace ui
