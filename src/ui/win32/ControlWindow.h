// One control of the form realised as a real window. Each kind of control has a class of its own
// (FormWindow, PanelWindow, LabelWindow, EditWindow, DropDownWindow, CheckWindow, RadioWindow,
// ButtonWindow, PaneWindow) that owns what differs between kinds: how its window is made, how the
// model's state is shown and read back, what its notifications mean to the form, where it stands
// at a density and the colour it stands on. The backend keeps one per control and reaches them
// only through this face; MakeControlWindow (ControlWindowFactory.h) picks the class for a kind.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/Controls.h"
#include "ui/win32/Win32Dpi.h"

namespace ui {

// Where a window that holds controls (the form, a panel) hands the messages its controls send
// it (commands, colour requests) and the painting of its own background.
class ContainerMessages {
 public:
  // True when the message was handled; result then holds the answer.
  virtual bool HandleContainerMessage(HWND container, UINT message, WPARAM wParam, LPARAM lParam,
                                      LRESULT& result) = 0;

 protected:
  ~ContainerMessages() = default;
};

// What a control's window is made with.
struct WindowCreation {
  HINSTANCE instance = nullptr;
  HWND parent = nullptr;       // the parent control's window (null for the form)
  int id = 0;                  // the identifier its notifications carry
  int dpi = 96;                // the density it is laid out at
  HFONT windowFont = nullptr;  // the form's font at that density
  // The control made just before it in the same parent, or null: it decides whether the control
  // starts a group of its own for the arrow keys.
  const Control* previous = nullptr;
};

class ControlWindow {
 public:
  virtual ~ControlWindow() = default;
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  Control& Model() const { return control_; }
  HWND Handle() const { return hwnd_; }

  // Makes the window at the control's place, in its font, and sets it up; null (and nothing
  // made) when it cannot be made.
  HWND Create(const WindowCreation& creation);
  // Lays the window out at dpi: its font there (its own, or the form's windowFont) and its place.
  void SetDensity(int dpi, HFONT windowFont);
  // Puts the window at its place again, at the same density: its parent changed size.
  void PlaceAgain() { Place(); }

  // Makes the model's state visible: caption, text, entries, selection or check state.
  virtual void PushOut() {}
  // Copies what the user may have changed into the model.
  virtual void ReadBack() {}
  // The window sent the notification code (of WM_COMMAND): tells the form of the user's change
  // or press. Not called while the backend pushes the model's values out.
  virtual void OnCommand(WORD code) { (void)code; }
  // True for a control drawn on its parent's colour rather than on a colour of its own.
  virtual bool StandsOnParentColour() const { return false; }
  // The colour the window's background is filled with and its children stand on.
  virtual int32_t BackgroundColor() const;
  // The program has just given the control the keyboard focus.
  virtual void FocusGiven() {}
  // True while the control takes Enter and Esc for itself (an open drop-down list).
  virtual bool KeepsEnterAndEsc() const { return false; }

 protected:
  explicit ControlWindow(Control& control) : control_(control) {}

  // Makes the kind's window in creation.parent with the creation's id, not yet in its font.
  virtual HWND Make(const WindowCreation& creation) = 0;
  // Sets the new window up once it has its font, before it is placed.
  virtual void SetUp() {}
  // Puts the window at its place at the current density: by default the designed place, scaled.
  virtual void Place();
  // A font of the control's own, or null for the form's.
  virtual const Font* OwnFont() const { return nullptr; }
  // The text the window shows for the control's caption.
  virtual std::u16string ShownCaption() const { return control_.Caption; }
  // True when the control starts a new group for the arrow keys after previous (null: none).
  virtual bool StartsGroupAfter(const Control* previous) const {
    (void)previous;
    return true;
  }

  // A child window of the class its kind is made in (WindowClassOf), visible, showing ShownCaption(), at the
  // designed place scaled to the creation's density.
  HWND MakeChild(const WindowCreation& creation, DWORD style,
                 DWORD exStyle, void* createParam = nullptr) const;
  // WS_TABSTOP for a control with a place in the tab order.
  DWORD TabStop() const { return control_.TabOrder >= 0 ? WS_TABSTOP : 0; }
  // The designed place at the density the window is laid out at.
  Rect ScaledPlace() const;
  int Dpi() const { return dpi_; }
  HFONT CurrentFont() const { return font_; }

 private:
  Control& control_;
  HWND hwnd_ = nullptr;
  int dpi_ = 96;
  HFONT font_ = nullptr;  // the font the window is drawn in: ownFont_'s or the form's
  ScaledFont ownFont_;
};

// The window's text.
std::u16string WindowText(HWND hwnd);
// Sets a window's text only when it differs, so that an edit keeps its caret and selection.
void SetTextIfChanged(HWND hwnd, const std::u16string& text);

}  // namespace ui
