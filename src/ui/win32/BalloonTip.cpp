/*
 * Drives one tooltip window holding a single tool that is positioned and switched on by message
 * instead of by the mouse. Show takes down the earlier tip, makes the window if needed, hands it
 * the text and only then activates it; Hide deactivates the tool but keeps the window for the next
 * Show with the same owner.
 */
#include "ui/win32/BalloonTip.h"

#include <commctrl.h>

namespace ui {

namespace {

constexpr UINT_PTR kToolId = 1;

// The tooltip finds its tool by the pair of owner and identifier, so each message must carry the
// same two values that TTM_ADDTOOLW registered.
TTTOOLINFOW Tool(HWND owner, wchar_t* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = owner;
  tool.uId = kToolId;
  tool.lpszText = text;
  return tool;
}

// The tooltip breaks lines at CR LF.
std::wstring WithCrLf(const std::u16string& text) {
  std::wstring wide;
  for (char16_t c : text) {
    if (c == u'\n') wide += L'\r';
    wide += static_cast<wchar_t>(c);
  }
  return wide;
}

}  // namespace

BalloonTip::~BalloonTip() {
  // An owned window goes with its owner; one still there goes now.
  if (tip_ != nullptr && IsWindow(tip_)) DestroyWindow(tip_);
}

bool BalloonTip::Create(HWND owner) {
  // The handle may be stale, since the window is destroyed along with its owner; IsWindow tells
  // whether it can be used again.
  if (tip_ != nullptr && IsWindow(tip_) && owner == owner_) return true;
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance_,
                         nullptr);
  if (tip_ == nullptr) return false;
  owner_ = owner;
  text_.clear();
  TTTOOLINFOW tool = Tool(owner_, text_.data());
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  return true;
}

void BalloonTip::Show(HWND owner, HWND control, const std::u16string& text, HFONT font,
                      int maxWidth) {
  Hide();
  if (!Create(owner)) return;
  text_ = WithCrLf(text);
  SendMessageW(tip_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // A maximum width is also what makes a tooltip honour line breaks; without one it shows a single
  // line.
  SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, maxWidth);
  TTTOOLINFOW tool = Tool(owner_, text_.data());
  SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  RECT field{};
  GetWindowRect(control, &field);
  const int x = (field.left + field.right) / 2;
  SendMessageW(tip_, TTM_TRACKPOSITION, 0, MAKELPARAM(x, field.bottom));
  SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  shown_ = true;
}

void BalloonTip::Hide() {
  if (!shown_) return;
  // Cleared before the window is checked, so Shown() is right even when the window has already
  // gone with its owner.
  shown_ = false;
  if (tip_ == nullptr || !IsWindow(tip_)) return;
  TTTOOLINFOW tool = Tool(owner_, text_.data());
  SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace ui
