/*
 * Shows the source's content in a child window and turns mouse and keys into view changes or
 * gestures. Proc hands the window's messages to Handle, which paints or passes input on to
 * HandleInput. Only the view's centre and scale are kept; CurrentView joins them with the window's
 * present size each time. A paint requests the host's layer from a worker, composes what there is
 * with the overlay and the gestures' marks, and is repeated when the worker posts
 * kPaneHostChanged.
 */
#include "ui/win32/PreviewPane.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>

#include "preview/PaneDensity.h"
#include "preview/Style.h"
#include "preview/font/SystemFont.h"
#include "ui/DpiScale.h"
#include "ui/win32/PaneMessages.h"
#include "ui/win32/WindowClass.h"

namespace ui {

namespace {

constexpr double kFitMarginPx = preview::style::kPaneFitMarginPx;  // at 96 DPI
constexpr double kWheelStep = 1.25;                                // zoom factor per wheel notch

// The mouse's place as the gestures take it: client coordinates as they are, so that a pixel
// given to the headless run ("X,Y") is the mouse's place in the window.
preview::Pt PanePixel(POINT at) {
  return {static_cast<double>(at.x), static_cast<double>(at.y)};
}

}  // namespace

PreviewPane::PreviewPane(HINSTANCE instance, Source source, preview::PaneGestures* gestures)
    : instance_(instance), source_(std::move(source)), gestures_(gestures) {
  // The second callback is the worker's notice. Posting returns at once, so the worker does not
  // wait for the window's thread; while notify_ is null, before creation and after destruction,
  // the notice is dropped.
  picture_ = std::make_unique<preview::PanePicture>([] { return preview::OpenJapaneseFont(); },
                                                    [this] {
                                                      if (HWND to = notify_.load())
                                                        PostMessageW(to, kPaneHostChanged, 0, 0);
                                                    });
}

PreviewPane::~PreviewPane() {
  // The order matters: notices and drawing end before the window goes, and picture_ goes last,
  // because DestroyWindow sends WM_DESTROY, whose handler still calls picture_->Stop().
  notify_ = nullptr;
  picture_->Stop();
  if (window_ != nullptr) DestroyWindow(window_);
  window_ = nullptr;
  picture_.reset();
}

HWND PreviewPane::Create(HWND parent, const RECT& place) {
  RegisterOwnClass(instance_, {ControlKind::Pane, Proc, CS_DBLCLKS, IDC_CROSS, {}});
  window_ = CreateWindowExW(0, WindowClassOf(ControlKind::Pane), L"", WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, parent, nullptr,
                            instance_, this);
  // Until window_ is set, Proc leaves the messages sent during creation to the default procedure;
  // notices can be posted from here on.
  notify_ = window_;
  return window_;
}

// Only the first content fits the view; later content keeps the centre and scale the user has
// chosen.
void PreviewPane::TakeContent() {
  content_ = source_();
  haveContent_ = true;
  if (!fitted_) Fit();
}

void PreviewPane::SetVisible(bool visible) {
  if (window_ == nullptr) return;
  if (visible == (IsWindowVisible(window_) != FALSE)) return;
  if (visible) {
    // Taken before the window shows, so that its first paint already has the present content.
    TakeContent();
  } else {
    // Hiding ends a grip's drag as a release does, not as a cancel.
    if (gripDrag_) EndGripDrag(false);
    if (gestures_ != nullptr) gestures_->Leave();
    picture_->Stop();
  }
  ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  if (visible) UpdateWindow(window_);  // the first picture at once, not when the queue gets to it
}

void PreviewPane::ClaimMessage(MSG& msg) const {
  // Windows sends the wheel to the window with the focus. The pane claims it only when it is the
  // topmost window under the mouse; the position stays in screen coordinates, and HandleInput
  // converts it.
  if (msg.message != WM_MOUSEWHEEL || window_ == nullptr || !IsWindowVisible(window_)) return;
  const POINT at{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  if (WindowFromPoint(at) == window_) msg.hwnd = window_;
}

void PreviewPane::SetDensity(int dpi) {
  if (dpi == dpi_) return;
  if (dpi_ > 0 && fitted_) {
    // The pane's window takes its place at the new density after this, so the view's size is
    // not read from it: the rescaled view keeps the centre and only the scale is taken.
    const preview::PaneView kept = preview::RescaledForDensity(CurrentView(), dpi_, dpi);
    centre_ = kept.centre;
    pxPerUnit_ = kept.pxPerUnit;
  }
  // Set only now, because CurrentView above still needs the old density for its mark scale.
  dpi_ = dpi;
  if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

void PreviewPane::Refresh() {
  // A hidden pane skips the fetch, since SetVisible takes the content when it shows the pane.
  if (window_ == nullptr || !IsWindowVisible(window_)) return;
  TakeContent();
  // A value changed by the pane's own mouse or keys is painted once the event is handled.
  if (inInput_) {
    InvalidateRect(window_, nullptr, FALSE);
  } else {
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
}

bool PreviewPane::TakeEscape() {
  if (!gripDrag_) return false;
  EndGripDrag(true);
  return true;
}

void PreviewPane::StopDrawing() {
  picture_->Stop();
  content_.host = nullptr;
  // Makes the next paint fetch the content again; until then no host is left to request a layer
  // from.
  haveContent_ = false;
}

preview::PaneView PreviewPane::CurrentView() const {
  RECT rect{};
  GetClientRect(window_, &rect);
  preview::PaneView view;
  view.centre = centre_;
  view.pxPerUnit = pxPerUnit_;
  // An empty client area counts as one pixel each way, so the view's size is never zero.
  view.width = std::max<LONG>(1, rect.right - rect.left);
  view.height = std::max<LONG>(1, rect.bottom - rect.top);
  // Pane pixels per designed pixel (a pixel at 96 DPI): the size of the marks and margins.
  view.markScale = dpi_ > 0 ? static_cast<double>(dpi_) / kDesignDpi : 1.0;
  return view;
}

void PreviewPane::SetView(const preview::PaneView& view) {
  centre_ = view.centre;
  pxPerUnit_ = view.pxPerUnit;
  if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

void PreviewPane::Fit() {
  const preview::PaneView current = CurrentView();
  // The margin grows with the density: at 144 DPI the mark scale is 1.5, so it is one and a half
  // times its 96 DPI width.
  SetView(preview::FitPaneView(content_.fit, current.width, current.height,
                               kFitMarginPx * current.markScale, current.markScale));
  fitted_ = true;
}

void PreviewPane::Paint(HDC target) {
  const preview::PaneView view = CurrentView();
  // The host's layer for this view, if it is not there yet: drawn meanwhile on the worker.
  if (content_.host) picture_->RequestHost(content_.host, content_.hostVersion, view);
  preview::SceneCollector marks;
  if (gestures_ != nullptr) {
    gestures_->DrawOverlay(view, marks);
    // Remembers which state of the marks this picture shows; FollowGestures compares against it to
    // tell whether another paint is needed.
    paintedOverlay_ = gestures_->OverlayVersion();
  }
  const preview::Image& image =
      picture_->Compose(view, content_.hostVersion, content_.overlay, content_.note, marks.scene);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // rows top to bottom
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(target, 0, 0, image.width, image.height, 0, 0, 0, image.height,
                    image.pixels.data(), &info, DIB_RGB_COLORS);
}

LRESULT CALLBACK PreviewPane::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<PreviewPane*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages that come before WM_NCCREATE has stored the pane, or before Create has set window_,
  // get the default handling.
  if (self == nullptr || self->window_ != hwnd)
    return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT PreviewPane::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      if (!haveContent_) TakeContent();
      Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case kPaneHostChanged:
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case kPaneDrawingQuery:
      // Finished means all three: the last composed picture was whole, the worker is idle and no
      // part of the window still waits for a paint.
      return !picture_->ComposedWhole() || picture_->Drawing() ||
                     GetUpdateRect(window_, nullptr, FALSE)
                 ? 1
                 : 0;
    case WM_MOUSEWHEEL:
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDBLCLK:
    case WM_KEYDOWN:
      return HandleInput(message, wParam, lParam);
    case WM_SETCURSOR:
      if (LOWORD(lParam) != HTCLIENT) break;
      SetCursor(LoadCursorW(nullptr, overGrip_ || gripDrag_ ? IDC_SIZEALL : IDC_CROSS));
      return TRUE;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;  // the arrow keys turn the dimension, not the dialog's focus
    case WM_SIZE:
      InvalidateRect(window_, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      notify_ = nullptr;
      picture_->Stop();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT PreviewPane::HandleInput(UINT message, WPARAM wParam, LPARAM lParam) {
  // Values the gestures change repaint once, after the event (Refresh sees inInput_).
  inInput_ = true;
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_MOUSEWHEEL: {
      POINT screen = at;
      ScreenToClient(window_, &screen);
      // One notch forward zooms by 1.25, two by 1.5625 and one back by 0.8; a finer wheel's half
      // notch gives about 1.118. The place under the mouse is the zoom's fixed point.
      const double notches = GET_WHEEL_DELTA_WPARAM(wParam) / static_cast<double>(WHEEL_DELTA);
      SetView(
          preview::ZoomedAbout(CurrentView(), screen.x, screen.y, std::pow(kWheelStep, notches)));
      break;
    }
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
      ButtonDown(message, at);
      break;
    case WM_MOUSEMOVE:
      MouseMove(at, (wParam & MK_SHIFT) != 0);
      break;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_CAPTURECHANGED:
      // A lost capture ends a grip's drag where it is, as a release does.
      if (gripDrag_ && message != WM_MBUTTONUP) EndGripDrag(false);
      // The flag is cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back into this
      // function at once; that inner call then finds no drag to end.
      if (dragging_) {
        dragging_ = false;
        if (message != WM_CAPTURECHANGED) ReleaseCapture();
      }
      break;
    case WM_MOUSELEAVE:
      // Windows reports the leaving once per request, so the next move has to ask again through
      // TrackLeave.
      trackingLeave_ = false;
      overGrip_ = false;
      // A grip's drag holds the capture and goes on outside the window, so the gestures are not
      // told of the leaving.
      if (gestures_ != nullptr && !gripDrag_) gestures_->Leave();
      break;
    case WM_LBUTTONDBLCLK:
      // A double click that the gestures do not take fits the whole content again.
      if (gestures_ == nullptr || !gestures_->DoubleClick(CurrentView(), PanePixel(at))) Fit();
      break;
    case WM_KEYDOWN: {
      static constexpr std::pair<WPARAM, preview::PaneKey> kArrows[] = {
          {VK_LEFT, preview::PaneKey::Left},
          {VK_RIGHT, preview::PaneKey::Right},
          {VK_UP, preview::PaneKey::Up},
          {VK_DOWN, preview::PaneKey::Down}};
      for (const auto& [key, paneKey] : kArrows) {
        if (wParam == key && gestures_ != nullptr)
          gestures_->Key(paneKey, GetKeyState(VK_SHIFT) < 0);
      }
      break;
    }
    default:
      break;
  }
  inInput_ = false;
  // Marks can change without any value changing, as when hovering, so the overlay's version is
  // checked after each input.
  FollowGestures();
  return 0;
}

void PreviewPane::ButtonDown(UINT message, POINT at) {
  SetFocus(window_);  // the arrow keys then turn the dimension
  const preview::Pt px = PanePixel(at);
  // gripDrag_ is set only here, with gestures_ present, which is why MouseMove and EndGripDrag use
  // gestures_ unchecked. Any other press, the middle button's included, pans the view.
  if (message == WM_LBUTTONDOWN && gestures_ != nullptr && gestures_->Press(CurrentView(), px)) {
    gripDrag_ = true;
  } else {
    dragging_ = true;
    dragFrom_ = at;
  }
  // With the capture, moves and the release reach the pane even when the mouse is outside it.
  SetCapture(window_);
}

void PreviewPane::MouseMove(POINT at, bool shift) {
  TrackLeave();
  const preview::Pt px = PanePixel(at);
  if (gripDrag_) {
    gestures_->DragTo(CurrentView(), px, shift);
  } else if (dragging_) {
    SetView(preview::Panned(CurrentView(), at.x - dragFrom_.x, at.y - dragFrom_.y));
    // Each move pans by its own step: from 100 to 110 and then 115 pans by 10 and by 5, not by 10
    // and 15.
    dragFrom_ = at;
  } else if (gestures_ != nullptr) {
    overGrip_ = gestures_->Hover(CurrentView(), px);
  }
}

void PreviewPane::EndGripDrag(bool cancelled) {
  // Cleared first, so that the WM_CAPTURECHANGED sent by ReleaseCapture below does not end the
  // drag a second time.
  gripDrag_ = false;
  if (cancelled) {
    gestures_->CancelDrag();
  } else {
    gestures_->Release();
  }
  // After a lost capture another window may hold it, and it must not be taken from that one.
  if (GetCapture() == window_) ReleaseCapture();
}

void PreviewPane::TrackLeave() {
  if (trackingLeave_) return;
  TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window_, 0};
  // A failed request leaves the flag false, so the next move tries again.
  trackingLeave_ = TrackMouseEvent(&track) != FALSE;
}

void PreviewPane::FollowGestures() {
  if (gestures_ != nullptr && gestures_->OverlayVersion() != paintedOverlay_)
    InvalidateRect(window_, nullptr, FALSE);
}

}  // namespace ui
