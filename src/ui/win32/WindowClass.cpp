/*
 * Takes a control kind's class name from its traits and registers our own classes under such
 * names, passing over those the instance already has.
 */
#include "ui/win32/WindowClass.h"

#include "ui/ControlKinds.h"

namespace ui {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

const wchar_t* WindowClassOf(ControlKind kind) {
  return reinterpret_cast<const wchar_t*>(TraitsOf(kind).windowClass);
}

bool RegisterOwnClass(HINSTANCE instance, const OwnClass& own) {
  const wchar_t* name = WindowClassOf(own.kind);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (GetClassInfoExW(instance, name, &windowClass)) return true;
  // Drops whatever the query left, so fields not set below are zero.
  windowClass = WNDCLASSEXW{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = own.style;
  windowClass.lpfnWndProc = own.procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, static_cast<LPCWSTR>(own.cursor));
  windowClass.lpszClassName = name;
  // Runs last, so it can also replace fields set above.
  if (own.complete) own.complete(windowClass);
  return RegisterClassExW(&windowClass) != 0;
}

}  // namespace ui
