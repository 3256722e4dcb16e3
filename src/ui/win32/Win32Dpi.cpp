/*
 * Answers density, frame and text size questions in pixels and owns the fonts made for a density.
 * Two user32 functions are looked up by name at run time; where one is absent or fails, an older
 * call answers instead. The text measurers borrow the window's device context and hand it back
 * with its former font selected.
 */
#include "ui/win32/Win32Dpi.h"

#include "platform/win32/WideName.h"
#include "ui/DpiScale.h"

namespace ui {

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiCall = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// A function of user32 that older systems lack, or null.
template <typename Call>
Call User32Call(const char* name) {
  HMODULE user32 = GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

}  // namespace

int DpiOfWindow(HWND hwnd) {
  // Looked up on the first call only; the static keeps the result, null included.
  static const auto getDpiForWindow = User32Call<GetDpiForWindowCall>("GetDpiForWindow");
  if (getDpiForWindow != nullptr && hwnd != nullptr) {
    const UINT dpi = getDpiForWindow(hwnd);
    // Zero means the handle was not a valid window, so the screen's density answers instead.
    if (dpi != 0) return static_cast<int>(dpi);
  }
  HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

SIZE FrameSizeForClient(int width, int height, DWORD style, DWORD exStyle, int dpi) {
  static const auto adjustForDpi =
      User32Call<AdjustWindowRectExForDpiCall>("AdjustWindowRectExForDpi");
  RECT frame{0, 0, width, height};
  if (adjustForDpi == nullptr ||
      !adjustForDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi))) {
    // Starts again from the client rectangle, as the failed call may have changed it.
    frame = RECT{0, 0, width, height};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  }
  // The frame's left and top edges usually go negative: a width of 800 adjusted to -8..808 gives
  // 816.
  return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

int LineHeightOf(HWND hwnd, HFONT font) {
  HDC dc = GetDC(hwnd);
  if (dc == nullptr) return 0;
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  const bool measured = GetTextMetricsW(dc, &metrics) != 0;
  // The caller's font must not stay selected, or it could not be deleted properly later.
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  return measured ? static_cast<int>(metrics.tmHeight) : 0;
}

SIZE TextExtent(HWND hwnd, HFONT font, const std::u16string& text) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, platform::WideName(text), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  ReleaseDC(hwnd, dc);
  return extent;
}

ScaledFont::ScaledFont(const Font& font, int dpi)
    // A negative height asks for the character height, without the internal leading.
    : font_(CreateFontW(-ScaleToDpi(font.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                        static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        platform::WideName(font.name))) {}

ScaledFont::~ScaledFont() {
  if (font_ != nullptr) DeleteObject(font_);
}

ScaledFont& ScaledFont::operator=(ScaledFont&& other) noexcept {
  if (this != &other) {
    if (font_ != nullptr) DeleteObject(font_);
    font_ = other.font_;
    // Leaves the source empty, so that its destructor does not delete the font now owned here.
    other.font_ = nullptr;
  }
  return *this;
}

}  // namespace ui
