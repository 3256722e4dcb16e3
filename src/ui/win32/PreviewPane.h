// The dialog's preview pane on Windows: a child window that draws the host's entities, the
// dimension and the four indicated points with GDI+ (anti-aliased lines and texts, part of every
// Windows, no extra file), y axis up. The mouse wheel zooms about the cursor, a drag with the left
// or middle button pans, a double-click fits the view again.
//
// The host's entities are drawn once per view into a cached bitmap (entities outside the view
// skipped, those smaller than a pixel drawn as one); a change of the dialog's values redraws
// only the dimension, the points and the note over that bitmap.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "preview/Preview.h"

namespace ui {

struct PaneMapping;

// What the pane shows at one moment.
struct PaneContent {
  preview::SceneSource host;  // hands the host's entities to a sink; the same while hostVersion is
  int hostVersion = 0;
  preview::Scene overlay;  // the dimension and the pins, drawn over the host's entities
  std::u16string note;     // one line shown in the pane's corner (a refusal); may be empty
  preview::Bounds fit;     // what a fitted view shows
};

class PreviewPane {
 public:
  using Source = std::function<PaneContent()>;

  PreviewPane(HINSTANCE instance, Source source);
  ~PreviewPane();
  PreviewPane(const PreviewPane&) = delete;
  PreviewPane& operator=(const PreviewPane&) = delete;

  // Creates the pane's window as a child of parent at place (client pixels), hidden.
  HWND Create(HWND parent, const RECT& place);
  HWND Window() const { return window_; }

  // The dialog's values changed: takes the content anew and paints it at once.
  void Refresh();
  // Shows or hides the pane; shown for the first time, it fits the view.
  void SetVisible(bool visible);

 private:
  struct View {
    double centreX = 0.0, centreY = 0.0, pxPerUnit = 1.0;
  };
  struct HostCache;

  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC target);
  // Draws the host's entities for the current view into the cached bitmap.
  void DrawHost(HDC like, SIZE size);
  PaneMapping Mapping(SIZE size) const;
  void Fit();
  void ZoomAbout(int x, int y, double factor);
  SIZE ClientSize() const;
  void InvalidateHost();

  HINSTANCE instance_;
  Source source_;
  HWND window_ = nullptr;
  ULONG_PTR gdiplusToken_ = 0;
  PaneContent content_;
  bool haveContent_ = false;
  bool fitted_ = false;
  View view_;
  std::unique_ptr<HostCache> cache_;
  bool dragging_ = false;
  POINT dragFrom_{};
};

}  // namespace ui
