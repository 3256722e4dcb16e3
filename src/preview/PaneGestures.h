// What the mouse and the keys do in a pane beyond moving its view: the window passes each event
// in, in pixels of the view it shows, and shows what comes back (a cursor, a picture). The
// window pans on a drag that the gestures do not take, zooms on the wheel and fits the view on a
// double-click that they do not take. The dialog's grips are the one implementation
// (app/PaneGrips.h); the Win32 pane and the headless runner both drive it.
#pragma once

#include "preview/PanePicture.h"
#include "preview/Scene.h"

namespace preview {

// The arrow keys, with the pane focused.
enum class PaneKey { Left, Right, Up, Down };

class PaneGestures {
 public:
  virtual ~PaneGestures() = default;

  // The mouse is at pixel px of the view, no drag of the gestures' under way. True when it is
  // over something a press would take: the window shows the grip cursor.
  virtual bool Hover(const PaneView& view, Pt px) = 0;
  // The mouse left the pane.
  virtual void Leave() = 0;
  // The left button went down at px. True when the gestures take the drag that follows;
  // otherwise the window pans.
  virtual bool Press(const PaneView& view, Pt px) = 0;
  // The mouse moved to px during a drag they took; shift: the Shift key is held.
  virtual void DragTo(const PaneView& view, Pt px, bool shift) = 0;
  // The left button went up: the drag ends where it is.
  virtual void Release() = 0;
  // True while a drag they took is under way.
  virtual bool Dragging() const = 0;
  // Esc: a drag under way is undone (everything as before it) and true returned; false when no
  // drag was under way (Esc then means what it means elsewhere).
  virtual bool CancelDrag() = 0;
  // A double-click at px: true when they took it; otherwise the window fits the view.
  virtual bool DoubleClick(const PaneView& view, Pt px) = 0;
  // An arrow key with the pane focused: true when it changed something.
  virtual bool Key(PaneKey key, bool shift) = 0;
  // A number that changes whenever what DrawOverlay draws does (the grip under the mouse, the
  // mouse entering or leaving, the readout moving): the window repaints when it changes.
  virtual int OverlayVersion() const = 0;
  // What they show over the picture in this view.
  virtual void DrawOverlay(const PaneView& view, SceneSink& sink) const = 0;
};

}  // namespace preview
