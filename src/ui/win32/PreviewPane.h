// The dialog's preview pane on Windows: a child window that shows the picture the preview module
// renders (the host's entities, the dimension, the four indicated points, y axis up) and handles
// the mouse. The wheel zooms about the cursor, a drag with the left or middle button pans, a
// double-click fits the view again. The grips on the dimension (PaneGestures) take the mouse
// first: the pane passes them its mouse events, its arrow keys (a click focuses the pane) and
// Esc during a drag, shows the grip cursor over them and draws what they draw over the picture.
//
// The host's entities are drawn muted on a worker thread; the window never waits for them. Until
// the layer for the current view is finished, what there is of it stands in (the layer under way
// as far as it has come, or the last finished one moved and scaled) with the drawing bar along
// the bottom edge, and the dimension is drawn over it at once. The pane answers
// kPaneDrawingQuery (PaneMessages.h) for whoever waits for its picture.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "preview/PaneGestures.h"
#include "preview/PanePicture.h"
#include "preview/Preview.h"
#include "ui/win32/PaneHost.h"

namespace ui {

// What the pane shows at one moment.
struct PaneContent {
  preview::PanePicture::HostSource host;  // the host's entities; the same while hostVersion is
  int hostVersion = 0;
  preview::Scene overlay;  // the dimension and the pins, drawn over the host's entities
  std::u16string note;     // one line shown in the pane's corner (a refusal); may be empty
  preview::Bounds fit;     // what a fitted view shows
};

class PreviewPane : public PaneHost {
 public:
  using Source = std::function<PaneContent()>;

  // gestures (may be null) take the mouse and keys before the view does; they outlive the pane.
  PreviewPane(HINSTANCE instance, Source source, preview::PaneGestures* gestures = nullptr);
  ~PreviewPane() override;
  PreviewPane(const PreviewPane&) = delete;
  PreviewPane& operator=(const PreviewPane&) = delete;

  // Creates the pane's window as a child of parent at place (client pixels), hidden.
  HWND Create(HWND parent, const RECT& place) override;
  // Shows or hides the pane; shown for the first time, it fits the view.
  void SetVisible(bool visible) override;
  // The wheel turns the pane under the cursor, wherever the keyboard focus is.
  void ClaimMessage(MSG& msg) const override;
  // A change of density rescales the view with the window, so that the pane keeps showing the
  // same drawing points; marks and margins take their size at dpi.
  void SetDensity(int dpi) override;
  // Esc undoes a drag of a grip under way.
  bool TakeEscape() override;

  // The dialog's values changed: takes the content anew and paints it at once.
  void Refresh();
  // Stops drawing the host's entities and waits until nothing reads them any more: the window's
  // logic calls it before it lets the exchange object go.
  void StopDrawing();

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // The mouse and the keys, passed to the gestures first.
  LRESULT HandleInput(UINT message, WPARAM wParam, LPARAM lParam);
  void MouseMove(POINT at, bool shift);
  void ButtonDown(UINT message, POINT at);
  void EndGripDrag(bool cancelled);
  // Asks to hear when the mouse leaves the pane.
  void TrackLeave();
  // Repaints when what the gestures draw changed.
  void FollowGestures();
  void TakeContent();
  void Paint(HDC target);
  // The current view at the window's present size and density.
  preview::PaneView CurrentView() const;
  void SetView(const preview::PaneView& view);
  void Fit();

  HINSTANCE instance_;
  Source source_;
  HWND window_ = nullptr;
  std::atomic<HWND> notify_{nullptr};  // the window the worker tells of a finished layer
  PaneContent content_;
  bool haveContent_ = false;
  bool fitted_ = false;
  int dpi_ = 0;  // the density the window is laid out at (0 until the backend tells it)
  preview::Pt centre_;
  double pxPerUnit_ = 1.0;
  bool dragging_ = false;  // the view is being panned
  POINT dragFrom_{};
  preview::PaneGestures* gestures_;
  bool gripDrag_ = false;       // a grip is being dragged
  bool overGrip_ = false;       // the mouse is over a grip: the grip cursor
  bool trackingLeave_ = false;  // WM_MOUSELEAVE is asked for
  bool inInput_ = false;        // an input event is being handled: Refresh only invalidates
  int paintedOverlay_ = -1;     // the gestures' overlay version painted last
  std::unique_ptr<preview::PanePicture> picture_;
};

}  // namespace ui
