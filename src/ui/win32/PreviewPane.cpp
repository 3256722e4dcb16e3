#include "ui/win32/PreviewPane.h"

#include <windowsx.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/DpiScale.h"
#include "ui/win32/PaneCanvas.h"
#include "ui/win32/PaneDrawing.h"
#include "ui/win32/Win32Dpi.h"

namespace ui {

namespace gp = Gdiplus;

namespace {

constexpr wchar_t kPaneClass[] = L"ArcDimPreviewPane";
constexpr double kFitMarginPx = 24.0;  // at 96 DPI
constexpr double kWheelStep = 1.25;    // zoom factor per wheel notch
// The pane is drawn at this many pixels per pane pixel along each axis and each block averaged
// into one: GDI+ under Wine draws lines and fills without smoothing, and where it smooths them
// itself the finer drawing costs little.
constexpr int kFineness = 2;

bool Same(SIZE a, SIZE b) {
  return a.cx == b.cx && a.cy == b.cy;
}

// Pane pixels per designed pixel (a pixel at 96 DPI) on the window's monitor.
double PerDesignPixel(HWND window) {
  return static_cast<double>(DpiOfWindow(window)) / kDesignDpi;
}

SIZE Fine(SIZE paneSize) {
  return SIZE{std::max<LONG>(1, paneSize.cx) * kFineness,
              std::max<LONG>(1, paneSize.cy) * kFineness};
}

// A font for the pane's texts: a Japanese face where there is one.
std::unique_ptr<gp::FontFamily> TextFamily() {
  for (const wchar_t* name : {L"MS Gothic", L"IPAGothic", L"Noto Sans CJK JP"}) {
    auto family = std::make_unique<gp::FontFamily>(name);
    if (family->GetLastStatus() == gp::Ok) return family;
  }
  return std::unique_ptr<gp::FontFamily>(gp::FontFamily::GenericSansSerif()->Clone());
}

std::wstring FaceName(const gp::FontFamily& family) {
  WCHAR name[LF_FACESIZE] = {};
  family.GetFamilyName(name);
  return name;
}

void Smooth(gp::Graphics& g) {
  g.SetSmoothingMode(gp::SmoothingModeAntiAlias);
  g.SetTextRenderingHint(gp::TextRenderingHintAntiAlias);
  g.SetPixelOffsetMode(gp::PixelOffsetModeHalf);
}

}  // namespace

// The host's entities drawn for one view and one version of the host's entities.
struct PreviewPane::HostCache {
  std::unique_ptr<PaneCanvas> canvas;
  // The host's picture with the dimension over it, and that averaged to the pane's pixels.
  std::unique_ptr<PaneCanvas> frame, shown;
  int version = -1;
  View view;
  std::unique_ptr<gp::FontFamily> family;
  std::unique_ptr<PaneTextWriter> texts;
};

PreviewPane::PreviewPane(HINSTANCE instance, Source source)
    : instance_(instance), source_(std::move(source)), cache_(std::make_unique<HostCache>()) {
  gp::GdiplusStartupInput input;
  gp::GdiplusStartup(&gdiplusToken_, &input, nullptr);
  cache_->family = TextFamily();
  cache_->texts = std::make_unique<PaneTextWriter>(FaceName(*cache_->family));
}

PreviewPane::~PreviewPane() {
  if (window_ != nullptr) DestroyWindow(window_);
  cache_.reset();
  if (gdiplusToken_ != 0) gp::GdiplusShutdown(gdiplusToken_);
}

HWND PreviewPane::Create(HWND parent, const RECT& place) {
  WNDCLASSEXW paneClass{};
  paneClass.cbSize = sizeof(paneClass);
  paneClass.style = CS_DBLCLKS;
  paneClass.lpfnWndProc = Proc;
  paneClass.hInstance = instance_;
  paneClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_CROSS));
  paneClass.lpszClassName = kPaneClass;
  RegisterClassExW(&paneClass);
  window_ = CreateWindowExW(0, kPaneClass, L"", WS_CHILD | WS_CLIPSIBLINGS, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, parent, nullptr,
                            instance_, this);
  return window_;
}

void PreviewPane::SetVisible(bool visible) {
  if (window_ == nullptr) return;
  if (visible == (IsWindowVisible(window_) != FALSE)) return;
  if (visible) {
    content_ = source_();
    haveContent_ = true;
    if (!fitted_) Fit();
  }
  ShowWindow(window_, visible ? SW_SHOWNA : SW_HIDE);
  if (visible) UpdateWindow(window_);  // the first picture at once, not when the queue gets to it
}

void PreviewPane::Refresh() {
  if (window_ == nullptr || !IsWindowVisible(window_)) return;
  content_ = source_();
  haveContent_ = true;
  if (!fitted_) Fit();
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

SIZE PreviewPane::ClientSize() const {
  RECT rect{};
  GetClientRect(window_, &rect);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void PreviewPane::InvalidateHost() {
  cache_->version = -1;
  if (window_ != nullptr) InvalidateRect(window_, nullptr, FALSE);
}

void PreviewPane::Fit() {
  preview::Bounds box = content_.fit;
  if (box.Empty()) {
    box.Add(preview::Pt{0.0, 0.0});
    box.Add(preview::Pt{100.0, 100.0});
  }
  const SIZE size = ClientSize();
  const double margin = kFitMarginPx * PerDesignPixel(window_);
  const double width = std::max(1.0, size.cx - 2 * margin);
  const double height = std::max(1.0, size.cy - 2 * margin);
  double spanX = box.maxX - box.minX, spanY = box.maxY - box.minY;
  if (!(spanX > 0.0) && !(spanY > 0.0)) spanX = spanY = 1.0;
  double scale =
      std::min(spanX > 0.0 ? width / spanX : INFINITY, spanY > 0.0 ? height / spanY : INFINITY);
  if (!std::isfinite(scale) || scale <= 0.0) scale = 1.0;
  view_ = View{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2, scale};
  fitted_ = true;
  InvalidateHost();
}

void PreviewPane::ZoomAbout(int x, int y, double factor) {
  const SIZE size = ClientSize();
  const double dx = x - size.cx / 2.0, dy = y - size.cy / 2.0;
  const double wx = view_.centreX + dx / view_.pxPerUnit;
  const double wy = view_.centreY - dy / view_.pxPerUnit;
  const double scale = view_.pxPerUnit * factor;
  if (!std::isfinite(scale) || scale <= 0.0 || scale > 1e12) return;
  view_ = View{wx - dx / scale, wy + dy / scale, scale};
  InvalidateHost();
}

// The view on the finer canvas of a pane of this size.
PaneMapping PreviewPane::Mapping(SIZE size) const {
  const SIZE fine = Fine(size);
  return PaneMapping{
      view_.centreX, view_.centreY, view_.pxPerUnit * kFineness,        fine.cx / 2.0,
      fine.cy / 2.0, kFineness,     kFineness * PerDesignPixel(window_)};
}

void PreviewPane::DrawHost(HDC like, SIZE size) {
  HostCache& cache = *cache_;
  cache.canvas = std::make_unique<PaneCanvas>(like, Fine(size));
  const PaneMapping map = Mapping(size);
  std::vector<PixelDot> pixelDots;
  if (content_.host) {
    gp::Graphics g(cache.canvas->Dc());
    Smooth(g);
    PaneSink sink(g, cache.canvas->Pixels(), map, *cache.family, *cache.texts, &pixelDots);
    content_.host(sink);
    g.Flush(gp::FlushIntentionSync);
  }
  GdiFlush();
  for (const PixelDot& dot : pixelDots) cache.canvas->Put(dot, kFineness);
  cache.version = content_.hostVersion;
  cache.view = view_;
}

void PreviewPane::Paint(HDC target) {
  const SIZE size = ClientSize();
  HostCache& cache = *cache_;
  const bool sameView = cache.view.centreX == view_.centreX &&
                        cache.view.centreY == view_.centreY &&
                        cache.view.pxPerUnit == view_.pxPerUnit;
  const SIZE fine = Fine(size);
  if (cache.canvas == nullptr || !Same(cache.canvas->Size(), fine) ||
      cache.version != content_.hostVersion || !sameView) {
    DrawHost(target, size);
  }

  // The part that follows the values, over a copy of the host's picture, shown in one piece.
  if (cache.frame == nullptr || !Same(cache.frame->Size(), fine)) {
    cache.frame = std::make_unique<PaneCanvas>(target, fine);
    cache.shown = std::make_unique<PaneCanvas>(target, size);
  }
  PaneCanvas& frame = *cache.frame;
  frame.CopyFrom(*cache.canvas);
  {
    gp::Graphics g(frame.Dc());
    Smooth(g);
    const PaneMapping map = Mapping(size);
    PaneSink sink(g, frame.Pixels(), map, *cache.family, *cache.texts);
    preview::ReplayScene(content_.overlay, sink);
    sink.Note(content_.note, size.cx);
  }
  GdiFlush();
  frame.ShrinkInto(*cache.shown, kFineness);
  BitBlt(target, 0, 0, size.cx, size.cy, cache.shown->Dc(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK PreviewPane::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<PreviewPane*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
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
      if (!haveContent_) {
        content_ = source_();
        haveContent_ = true;
      }
      Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_MOUSEWHEEL: {
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ScreenToClient(window_, &at);
      const double notches = GET_WHEEL_DELTA_WPARAM(wParam) / static_cast<double>(WHEEL_DELTA);
      ZoomAbout(at.x, at.y, std::pow(kWheelStep, notches));
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_MBUTTONDOWN:
      dragging_ = true;
      dragFrom_ = POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      SetCapture(window_);
      return 0;
    case WM_MOUSEMOVE:
      if (dragging_) {
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        view_.centreX -= (at.x - dragFrom_.x) / view_.pxPerUnit;
        view_.centreY += (at.y - dragFrom_.y) / view_.pxPerUnit;
        dragFrom_ = at;
        InvalidateHost();
      }
      return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_CAPTURECHANGED:
      if (dragging_) {
        dragging_ = false;
        if (message != WM_CAPTURECHANGED) ReleaseCapture();
      }
      return 0;
    case WM_LBUTTONDBLCLK:
      Fit();
      return 0;
    case WM_SIZE:
      InvalidateHost();
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

}  // namespace ui
