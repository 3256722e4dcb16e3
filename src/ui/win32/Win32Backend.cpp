#include "ui/win32/Win32Backend.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>

#include "platform/win32/WideName.h"
#include "ui/ControlKinds.h"
#include "ui/DpiScale.h"
#include "ui/win32/ControlWindowFactory.h"
#include "ui/win32/FormWindow.h"

namespace ui {

namespace {

constexpr int kFirstControlId = 1000;
// The widest a balloon tip's line grows before it wraps, in designed units: room for a field's
// name and what it accepts on one line.
constexpr int32_t kTipWidth = 420;

// A key or a click of the user's, anywhere in the window: it takes a balloon tip away.
bool TakesTipAway(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      return true;
    default:
      return false;
  }
}

// The input method has text in composition for the window.
bool Composing(HWND hwnd) {
  HIMC context = ImmGetContext(hwnd);
  if (context == nullptr) return false;
  const LONG pending = ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0);
  ImmReleaseContext(hwnd, context);
  return pending > 0;
}

// Children of parent in the order they are created: the tab stops by tab order (so that the
// window order, which Tab follows, is the tab order), then the rest as declared.
std::vector<Control*> CreationOrder(const Form& form, const Control& parent) {
  std::vector<Control*> tabStops;
  std::vector<Control*> others;
  for (Control* c : form.Controls()) {
    if (c->Parent != &parent) continue;
    (c->TabOrder >= 0 ? tabStops : others).push_back(c);
  }
  std::stable_sort(tabStops.begin(), tabStops.end(),
                   [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
  tabStops.insert(tabStops.end(), others.begin(), others.end());
  return tabStops;
}

// The identifier of a control's window: its place among the form's controls.
int SerialIdOf(const Form& form, const Control& control) {
  const auto& all = form.Controls();
  return kFirstControlId +
         static_cast<int>(std::find(all.begin(), all.end(), &control) - all.begin());
}

// Marks the program's own pushes into the controls for as long as it lives.
class PushScope {
 public:
  explicit PushScope(bool& pushing) : pushing_(pushing), was_(pushing) { pushing_ = true; }
  ~PushScope() { pushing_ = was_; }
  PushScope(const PushScope&) = delete;
  PushScope& operator=(const PushScope&) = delete;

 private:
  bool& pushing_;
  const bool was_;
};

}  // namespace

Win32Backend::Win32Backend(HINSTANCE instance, int iconResource)
    : instance_(instance), iconResource_(iconResource), tip_(instance) {}

Win32Backend::~Win32Backend() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void Win32Backend::Create(Form& form) {
  form_ = &form;
  INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);

  // The window is made at its designed density first; once it stands on its monitor, its density
  // is known and the controls are made at that density.
  auto formWindow = std::make_unique<FormWindow>(form, iconResource_, FormProc, this);
  FormWindow& made = *formWindow;
  window_ = made.Create(WindowCreation{instance_, nullptr, 0, kDesignDpi, nullptr, nullptr});
  if (window_ == nullptr) return;
  formWindow_ = &made;
  Keep(std::move(formWindow));
  dpi_ = DpiOfWindow(window_);
  windowFont_ = ScaledFont(form.WindowFont, dpi_);
  CreateChildren(form);
  made.SetDensity(dpi_, windowFont_.Handle());
  made.PushOut();
}

void Win32Backend::CreateChildren(const Control& parent) {
  const HWND parentWindow = WindowOf(parent)->Handle();
  const Control* previous = nullptr;
  for (Control* control : CreationOrder(*form_, parent)) {
    std::unique_ptr<ControlWindow> window = MakeControlWindow(*control, *this, pane_);
    if (window != nullptr &&
        window->Create(WindowCreation{instance_, parentWindow, SerialIdOf(*form_, *control), dpi_,
                                      windowFont_.Handle(), previous}) != nullptr) {
      Keep(std::move(window));
      if (TraitsOf(control->Kind).holdsControls) CreateChildren(*control);
    }
    previous = control;
  }
}

void Win32Backend::Keep(std::unique_ptr<ControlWindow> window) {
  if (window->Model().Kind == ControlKind::Pane) paneWindow_ = window.get();
  byControl_[&window->Model()] = window.get();
  byHandle_[window->Handle()] = window.get();
  windows_.push_back(std::move(window));
}

void Win32Backend::ApplyDpi(int dpi) {
  dpi_ = dpi;
  // The controls take the new font before the old one is deleted.
  ScaledFont font(form_->WindowFont, dpi_);
  for (const auto& window : windows_) window->SetDensity(dpi_, font.Handle());
  windowFont_ = std::move(font);
  // Everything is drawn anew: a control that shrank keeps the pixels it showed at the old
  // density unless it is told to paint, and its new font does not repaint it either.
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void Win32Backend::PushOut(const Control& control) {
  ControlWindow* window = WindowOf(control);
  if (window == nullptr) return;
  // Setting a control's text or selection makes it report a change; that one is not the user's.
  PushScope pushing(pushing_);
  window->PushOut();
}

void Win32Backend::ReadBack(Control& control) {
  if (ControlWindow* window = WindowOf(control)) window->ReadBack();
}

void Win32Backend::SetFocus(const Control& control) {
  ControlWindow* window = WindowOf(control);
  if (window == nullptr) return;
  focus_ = window->Handle();
  // Before the window is shown the focus is only remembered; activation hands it over.
  if (IsWindowVisible(window_)) ::SetFocus(focus_);
  window->FocusGiven();
}

void Win32Backend::RepaintNow(const Label& label) {
  // The message loop does not run while the output is built, so paint at once.
  if (ControlWindow* window = WindowOf(label)) {
    RedrawWindow(window->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  }
}

void Win32Backend::ShowMessage(const Form& form, const std::u16string& text) {
  MessageBoxW(window_, platform::WideName(text), platform::WideName(form.Caption), MB_OK);
}

void Win32Backend::ShowTip(const Control& control, const std::u16string& text) {
  ControlWindow* window = WindowOf(control);
  if (window_ == nullptr || window == nullptr) return;
  tip_.Show(window_, window->Handle(), text, windowFont_.Handle(), ScaleToDpi(kTipWidth, dpi_));
}

void Win32Backend::HideTip() {
  tip_.Hide();
}

void Win32Backend::Close(const Form&) {
  if (window_ == nullptr) return;
  HWND window = window_;
  window_ = nullptr;
  DestroyWindow(window);
}

int Win32Backend::Run(Form& form) {
  if (window_ == nullptr) return 1;
  form.Show();
  if (window_ == nullptr) return 0;
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  if (focus_ != nullptr) ::SetFocus(focus_);

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (pane_ != nullptr) pane_->ClaimMessage(msg);
    if (tip_.Shown() && TakesTipAway(msg.message)) tip_.Hide();
    if (HandleDialogKey(msg)) continue;
    if (window_ != nullptr && IsDialogMessageW(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

bool Win32Backend::HandleDialogKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN || window_ == nullptr) return false;
  if (msg.wParam != VK_RETURN && msg.wParam != VK_ESCAPE) return false;
  if (msg.hwnd != window_ && !IsChild(window_, msg.hwnd)) return false;
  if (AnyControlKeepsEnterAndEsc()) return false;
  // While the input method composes, Enter and Esc confirm or drop the composition: they go to
  // the field alone, past the dialog navigation, which would take them as OK and Cancel.
  if (Composing(msg.hwnd)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
  }
  // Esc during a drag in the pane undoes the drag; only otherwise does it cancel.
  if (msg.wParam == VK_ESCAPE && pane_ != nullptr && pane_->TakeEscape()) return true;
  if (msg.wParam == VK_RETURN) {
    ControlWindow* focused = WindowOf(msg.hwnd);
    form_->PressEnter(focused != nullptr ? &focused->Model() : nullptr);
  } else {
    form_->PressEscape();
  }
  return true;
}

bool Win32Backend::AnyControlKeepsEnterAndEsc() const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [](const auto& window) { return window->KeepsEnterAndEsc(); });
}

bool Win32Backend::HandleContainerMessage(HWND container, UINT message, WPARAM wParam,
                                          LPARAM lParam, LRESULT& result) {
  if (form_ == nullptr) return false;
  switch (message) {
    case WM_COMMAND:
      if (lParam != 0) {
        // A control's notice; those that our own pushes cause are not the user's doing.
        ControlWindow* sender = WindowOf(reinterpret_cast<HWND>(lParam));
        if (sender != nullptr && !pushing_) sender->OnCommand(HIWORD(wParam));
      } else if (LOWORD(wParam) == IDOK) {
        form_->PressEnter();  // the dialog navigation's Enter
      } else if (LOWORD(wParam) == IDCANCEL) {
        form_->PressEscape();  // the dialog navigation's Esc
      }
      result = 0;
      return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const ControlWindow* sender = WindowOf(reinterpret_cast<HWND>(lParam));
      if (sender == nullptr || !sender->StandsOnParentColour()) return false;
      const int32_t color = BackgroundOf(container);
      SetBkColor(reinterpret_cast<HDC>(wParam), static_cast<COLORREF>(color));
      result = reinterpret_cast<LRESULT>(brushes_.For(color));
      return true;
    }
    case WM_ERASEBKGND: {
      RECT rect{};
      GetClientRect(container, &rect);
      FillRect(reinterpret_cast<HDC>(wParam), &rect, brushes_.For(BackgroundOf(container)));
      result = 1;
      return true;
    }
    default:
      return false;
  }
}

LRESULT CALLBACK Win32Backend::FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr || self->form_ == nullptr) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->HandleFormMessage(hwnd, message, wParam, lParam);
}

LRESULT Win32Backend::HandleFormMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleContainerMessage(hwnd, message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ACTIVATE:
      // Keep the focused control across deactivation, as a dialog does. A tip does not stay
      // over the window the user turned to.
      if (LOWORD(wParam) == WA_INACTIVE) {
        tip_.Hide();
        HWND focused = GetFocus();
        if (focused != nullptr && IsChild(hwnd, focused)) focus_ = focused;
      } else if (focus_ != nullptr && IsWindow(focus_)) {
        ::SetFocus(focus_);
        return 0;
      }
      break;
    case WM_SETFOCUS:
      if (focus_ != nullptr && IsWindow(focus_)) ::SetFocus(focus_);
      return 0;
    case WM_SIZE:
      // The user sized the window (or the program did): the pane takes the room.
      if (paneWindow_ != nullptr) paneWindow_->PlaceAgain();
      break;
    case WM_SIZING:
      // The user drags the border: it stops at the work area's edges.
      if (formWindow_ == nullptr) break;
      formWindow_->KeepDragOnWorkArea(*reinterpret_cast<RECT*>(lParam));
      return TRUE;
    case WM_GETMINMAXINFO:
      if (formWindow_ == nullptr) break;
      formWindow_->LimitSizing(*reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_GETDPISCALEDSIZE:
      // Asked before a change of density: the window's size there, so that the rectangle the
      // system then suggests is the window's own (the pane's room included while it is shown, at
      // the size the user gave it).
      if (formWindow_ == nullptr) break;
      formWindow_->ReadBack();
      *reinterpret_cast<SIZE*>(lParam) = formWindow_->SizeAt(static_cast<int>(wParam));
      return TRUE;
    case WM_DPICHANGED: {
      // Moved to a monitor of another density: the window goes where the system suggests, which
      // keeps it where the user put it, and is laid out anew at its own size there (a suggested
      // size may come from a system that scales the frame with the rest, or knows nothing of
      // the pane). A size the user gave it is taken in units first, so that it scales with the
      // rest of the window.
      tip_.Hide();
      if (formWindow_ != nullptr) formWindow_->ReadBack();
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      ApplyDpi(LOWORD(wParam));
      return 0;
    }
    case WM_CLOSE:
      // The close box, the system menu and Alt+F4: the form decides; it destroys the window.
      form_->CloseBox();
      return 0;
    case WM_DESTROY:
      if (hwnd == window_) window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

ControlWindow* Win32Backend::WindowOf(const Control& control) const {
  auto found = byControl_.find(&control);
  return found != byControl_.end() ? found->second : nullptr;
}

ControlWindow* Win32Backend::WindowOf(HWND hwnd) const {
  auto found = byHandle_.find(hwnd);
  return found != byHandle_.end() ? found->second : nullptr;
}

int32_t Win32Backend::BackgroundOf(HWND container) const {
  const ControlWindow* window = WindowOf(container);
  return window != nullptr ? window->BackgroundColor()
                           : static_cast<int32_t>(GetSysColor(COLOR_BTNFACE));
}

}  // namespace ui
