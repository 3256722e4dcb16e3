// What the Windows backend needs of the window that realises the form's Pane control: it makes
// the window at its place, shows or hides it, and lets it claim the messages that belong to it
// although Windows sends them elsewhere. What the pane draws and how it answers the mouse stay
// behind this face (PreviewPane is the dialog's one).
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace ui {

class PaneHost {
 public:
  virtual ~PaneHost() = default;

  // Creates the pane's window as a child of parent at place (client pixels), hidden; null when
  // it cannot be made.
  virtual HWND Create(HWND parent, const RECT& place) = 0;
  // Shows or hides the pane.
  virtual void SetVisible(bool visible) = 0;
  // The window is laid out at dpi (at its creation and after each change of density), before
  // the pane's window takes its place at that density.
  virtual void SetDensity(int dpi) = 0;
  // Called by the message loop for every message before it is dispatched: points msg at the pane
  // when the pane should have it instead of the window Windows chose.
  virtual void ClaimMessage(MSG& msg) const = 0;
  // Esc was pressed: true when the pane took it (a drag in it was undone), so that it does not
  // cancel the dialog.
  virtual bool TakeEscape() { return false; }
};

}  // namespace ui
