// The preview pane without a screen, for the headless run: the view the window's pane shows
// (at 96 DPI, fitted when the pane is first shown, at the size the pane then has, as the window's
// pane fits it; sized later, it keeps its middle and scale), and the mouse and keys passed to the
// same grips (PaneGrips) as the window passes them. A drag that starts off every grip pans the
// view, a double-click off them fits it again.
//
// The run script's pane steps, each a DialogInput by name:
//   PaneDrag=FROM:TO[:shift][:esc]  press the left button at FROM, move to TO, release it (with
//                                   esc: press Esc before releasing). FROM is a pixel "X,Y" of
//                                   the pane or a grip's name (direction, text, overshoot, gap:
//                                   where the pane shows it); TO a pixel "X,Y"; shift holds Shift.
//   PaneDoubleClick=AT              a double-click at AT (a pixel or a grip's name)
//   PaneKey=[shift+]KEY             an arrow key (left, right, up, down) with the pane focused
#pragma once

#include <optional>
#include <string>

#include "app/PaneGrips.h"
#include "app/Unit1.h"
#include "preview/PanePicture.h"

class HeadlessPane {
 public:
  explicit HeadlessPane(TForm1& form) : form_(form), grips_(form) {}

  // True when the input is one of the pane's steps.
  static bool Takes(const std::u16string& control);
  // Fits the view when the pane is shown for the first time, and takes the pane's size when the
  // window was sized; call after the window is shown, after each input and after a resize.
  void Follow();
  // Runs a pane step; a description of the fault when it cannot (the pane is not shown, a value
  // that does not read), nothing when it ran.
  std::optional<std::u16string> Enter(const std::u16string& control, const std::u16string& value);

  // The view the pane shows (empty until it was first shown).
  const std::optional<preview::PaneView>& View() const { return view_; }
  PaneGrips& Grips() { return grips_; }

 private:
  // The pane's size now: the room right of the settings in the window's client area.
  PaneSize Size() const;
  std::optional<preview::PaneView> FittedView() const;
  // A pixel "X,Y" or a grip's name where the pane shows it.
  std::optional<preview::Pt> PlaceOf(const std::u16string& text) const;
  std::optional<std::u16string> Drag(const std::u16string& value);
  std::optional<std::u16string> DoubleClick(const std::u16string& value);
  std::optional<std::u16string> Key(const std::u16string& value);

  TForm1& form_;
  PaneGrips grips_;
  std::optional<preview::PaneView> view_;
};
