#include "ui/win32/Win32Backend.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>

#include "platform/win32/WideName.h"
#include "ui/DpiScale.h"
#include "ui/WindowPlacement.h"
#include "ui/win32/CentredEdit.h"
#include "ui/win32/FocusReturningButton.h"
#include "ui/win32/PreviewPane.h"
#include "ui/win32/Win32Dpi.h"

namespace ui {

namespace {

constexpr wchar_t kFormClass[] = L"ArcDimForm";
constexpr wchar_t kPanelClass[] = L"ArcDimPanel";
constexpr int kFirstControlId = 1000;
// Rows a drop-down list shows when it is open.
constexpr int kDroppedRows = 12;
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

std::u16string WindowText(HWND hwnd) {
  std::u16string text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
  const int length =
      GetWindowTextW(hwnd, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(length, 0)));
  return text;
}

// Sets a window's text only when it differs, so that an edit keeps its caret and selection.
void SetTextIfChanged(HWND hwnd, const std::u16string& text) {
  if (WindowText(hwnd) != text) SetWindowTextW(hwnd, platform::WideName(text));
}

// The text a control's window shows. A wrapping button's caption breaks at its blanks: Windows
// would break Japanese text between any two characters, in the middle of a word.
std::u16string ShownCaption(const Control& control) {
  std::u16string text = control.Caption;
  if (control.Kind == ControlKind::PushButton && static_cast<const PushButton&>(control).WordWrap) {
    for (std::size_t blank = text.find(u' '); blank != std::u16string::npos;
         blank = text.find(u' ', blank + 2)) {
      text.replace(blank, 1, u"\r\n");
    }
  }
  return text;
}

HFONT MakeFont(const Font& font, int dpi) {
  // A negative height asks for the character height, without the internal leading.
  return CreateFontW(-ScaleToDpi(font.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, platform::WideName(font.name));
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

constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

// The input method has text in composition for the window.
bool Composing(HWND hwnd) {
  HIMC context = ImmGetContext(hwnd);
  if (context == nullptr) return false;
  const LONG pending = ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0);
  ImmReleaseContext(hwnd, context);
  return pending > 0;
}

// How far the window's rectangle reaches beyond what the user sees of it on each side: Windows
// 10 and later count invisible resize borders into it, which the desktop window manager's
// extended frame bounds leave out. Zero where the manager cannot tell (older systems, Wine) or
// tells of no rectangle inside the window's.
RECT InvisibleBorders(HWND hwnd) {
  using GetAttributeCall = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  static const auto getAttribute = [] {
    HMODULE dwm = LoadLibraryW(L"dwmapi.dll");
    return dwm == nullptr ? nullptr
                          : reinterpret_cast<GetAttributeCall>(reinterpret_cast<void*>(
                                GetProcAddress(dwm, "DwmGetWindowAttribute")));
  }();
  constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
  RECT window{};
  RECT visible{};
  if (getAttribute == nullptr || !GetWindowRect(hwnd, &window) ||
      FAILED(getAttribute(hwnd, kExtendedFrameBounds, &visible, sizeof visible)) ||
      visible.left < window.left || visible.top < window.top || visible.right > window.right ||
      visible.bottom > window.bottom || visible.right <= visible.left) {
    return RECT{};
  }
  return RECT{visible.left - window.left, visible.top - window.top, window.right - visible.right,
              window.bottom - visible.bottom};
}

ScreenRect ToScreenRect(const RECT& rect) {
  return ScreenRect{rect.left, rect.top, rect.right, rect.bottom};
}

bool ImeOff(const Control& control) {
  if (control.Kind == ControlKind::Edit) return static_cast<const Edit&>(control).ImeOff;
  if (control.Kind == ControlKind::DropDown) return static_cast<const DropDown&>(control).ImeOff;
  return false;
}

struct ControlStyle {
  const wchar_t* windowClass;
  DWORD style;
  DWORD exStyle;
};

ControlStyle StyleOf(const Control& control) {
  switch (control.Kind) {
    case ControlKind::Panel:
      return {kPanelClass, WS_CLIPSIBLINGS | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT};
    case ControlKind::Label: {
      const Label& label = static_cast<const Label&>(control);
      return {L"STATIC", static_cast<DWORD>(label.Centered ? SS_CENTER : SS_LEFT), 0};
    }
    case ControlKind::Edit:
      return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::DropDown:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0};
    case ControlKind::RadioButton:
      return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
    case ControlKind::CheckBox:
      return {L"BUTTON", BS_AUTOCHECKBOX, 0};
    case ControlKind::PushButton: {
      const PushButton& button = static_cast<const PushButton&>(control);
      const DWORD type = button.IsDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
      return {L"BUTTON", type | (button.WordWrap ? BS_MULTILINE : 0u), 0};
    }
    case ControlKind::Form:
    case ControlKind::Pane:
      break;
  }
  return {L"STATIC", 0, 0};
}

// Children of parent in the order they are created: the tab stops by tab order (so that the
// window order, which Tab follows, is the tab order), then the rest as declared.
std::vector<const Control*> CreationOrder(const Form& form, const Control& parent) {
  std::vector<const Control*> tabStops;
  std::vector<const Control*> others;
  for (const Control* c : form.Controls()) {
    if (c->Parent != &parent) continue;
    (c->TabOrder >= 0 ? tabStops : others).push_back(c);
  }
  std::stable_sort(tabStops.begin(), tabStops.end(),
                   [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
  tabStops.insert(tabStops.end(), others.begin(), others.end());
  return tabStops;
}

int IdOf(const Control& control, int index) {
  if (control.Kind == ControlKind::PushButton) {
    const PushButton& button = static_cast<const PushButton&>(control);
    if (button.IsDefault) return IDOK;
    if (button.IsCancel) return IDCANCEL;
  }
  return kFirstControlId + index;
}

}  // namespace

Win32Backend::Win32Backend(HINSTANCE instance, int iconResource)
    : instance_(instance), iconResource_(iconResource), tip_(instance) {}

Win32Backend::~Win32Backend() {
  if (window_ != nullptr) DestroyWindow(window_);
  if (windowFont_ != nullptr) DeleteObject(windowFont_);
  for (auto& [control, font] : ownFonts_) DeleteObject(font);
  for (auto& [color, brush] : brushes_) DeleteObject(brush);
}

void Win32Backend::RegisterClasses() {
  INITCOMMONCONTROLSEX common{sizeof(common), ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&common);

  WNDCLASSEXW formClass{};
  formClass.cbSize = sizeof(formClass);
  formClass.lpfnWndProc = FormProc;
  formClass.hInstance = instance_;
  formClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  formClass.lpszClassName = kFormClass;
  if (iconResource_ != 0) {
    formClass.hIcon = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(iconResource_),
                                                    IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                                    GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    formClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(iconResource_), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  }
  RegisterClassExW(&formClass);

  WNDCLASSEXW panelClass{};
  panelClass.cbSize = sizeof(panelClass);
  panelClass.lpfnWndProc = PanelProc;
  panelClass.hInstance = instance_;
  panelClass.hCursor = formClass.hCursor;
  panelClass.lpszClassName = kPanelClass;
  RegisterClassExW(&panelClass);
}

void Win32Backend::Create(Form& form) {
  form_ = &form;
  RegisterClasses();

  // The window is made at its designed size first; once it stands on its monitor, its density
  // is known and the controls are made at that density.
  const DWORD style = kFormStyle | (form.MinimizeButton ? WS_MINIMIZEBOX : 0);
  const SIZE frame =
      FrameSizeForClient(form.ClientWidth, form.ClientHeight, style, kFormExStyle, kDesignDpi);
  window_ =
      CreateWindowExW(kFormExStyle, kFormClass, platform::WideName(form.Caption), style, form.Left,
                      form.Top, frame.cx, frame.cy, nullptr, nullptr, instance_, this);
  if (window_ == nullptr) return;
  windows_[&form] = window_;
  controls_[window_] = &form;
  dpi_ = DpiOfWindow(window_);
  MakeFonts();
  CreateChildren(form);
  const SIZE scaled = FrameSize(form);
  SetWindowPos(window_, nullptr, 0, 0, scaled.cx, scaled.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  PlaceWindow(form);
}

int32_t Win32Backend::Scaled(int32_t units) const {
  return ScaleToDpi(units, dpi_);
}

SIZE Win32Backend::FrameSize(const Form& form) const {
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
  return FrameSizeForClient(Scaled(form.ClientWidth), Scaled(form.ClientHeight), style, exStyle,
                            dpi_);
}

void Win32Backend::MakeFonts() {
  HFONT oldWindowFont = windowFont_;
  windowFont_ = MakeFont(form_->WindowFont, dpi_);
  for (const Control* control : form_->Controls()) {
    const std::optional<Font>* own = nullptr;
    if (control->Kind == ControlKind::Label) own = &static_cast<const Label&>(*control).OwnFont;
    if (control->Kind == ControlKind::PushButton)
      own = &static_cast<const PushButton&>(*control).OwnFont;
    if (own == nullptr || !*own) continue;
    HFONT& font = ownFonts_[control];
    HFONT old = font;
    font = MakeFont(**own, dpi_);
    if (old != nullptr) DeleteObject(old);
  }
  if (oldWindowFont != nullptr) DeleteObject(oldWindowFont);
}

HFONT Win32Backend::FontOf(const Control& control) const {
  auto own = ownFonts_.find(&control);
  return own != ownFonts_.end() ? own->second : windowFont_;
}

void Win32Backend::ApplyDpi(int dpi) {
  dpi_ = dpi;
  // The controls take the new fonts before the old ones are deleted.
  HFONT oldWindowFont = windowFont_;
  std::unordered_map<const Control*, HFONT> oldOwnFonts = ownFonts_;
  windowFont_ = nullptr;
  ownFonts_.clear();
  MakeFonts();
  for (const Control* control : form_->Controls()) {
    HWND hwnd = WindowOf(*control);
    if (hwnd == nullptr) continue;
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(*control)), FALSE);
    PlaceControl(*control);
  }
  if (oldWindowFont != nullptr) DeleteObject(oldWindowFont);
  for (auto& [control, font] : oldOwnFonts) DeleteObject(font);
  InvalidateRect(window_, nullptr, TRUE);
}

void Win32Backend::PlaceControl(const Control& control) {
  HWND hwnd = WindowOf(control);
  if (hwnd == nullptr) return;
  if (control.Kind == ControlKind::Label)
    return PlaceLabel(static_cast<const Label&>(control), hwnd);
  if (control.Kind == ControlKind::DropDown) return PlaceDropDown(control, hwnd);
  const Rect place = ScaleToDpi(control.Place, dpi_);
  // An edit's frame holds the margins that centre its text; they follow its font and height.
  const UINT frameChanged = control.Kind == ControlKind::Edit ? SWP_FRAMECHANGED : 0;
  SetWindowPos(hwnd, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE | frameChanged);
}

void Win32Backend::PlaceLabel(const Label& label, HWND hwnd) {
  Rect place = ScaleToDpi(label.Place, dpi_);
  // A line of the label's font always fits: a label is never shorter than its font's line.
  place.height = std::max(place.height, LineHeightOf(hwnd, FontOf(label)));
  // A left-aligned label grows to show its whole caption, as the toolkit's self-sizing labels
  // do; the designed width is kept as the least width.
  if (!label.Centered && label.Alignment == Align::None) {
    place.width = std::max<int32_t>(place.width, TextExtent(hwnd, FontOf(label), label.Caption).cx);
  }
  SetWindowPos(hwnd, nullptr, place.left, place.top, place.width, place.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Backend::PlaceDropDown(const Control& list, HWND hwnd) {
  const Rect place = ScaleToDpi(list.Place, dpi_);
  // A list's window height includes its open list; the closed list keeps the designed height.
  SetWindowPos(hwnd, nullptr, place.left, place.top, place.width, place.height * (1 + kDroppedRows),
               SWP_NOZORDER | SWP_NOACTIVATE);
  // The closed height is the selection field's height plus the list's frame: size the field so
  // that the whole is the designed height. Lists differ in how the height asked for relates to
  // the height they report and take, so each correction is made on the last height asked for,
  // and the result is measured again.
  int asked = static_cast<int>(SendMessageW(hwnd, CB_GETITEMHEIGHT, -1, 0));
  for (int attempt = 0; attempt < 4; ++attempt) {
    RECT closed{};
    GetWindowRect(hwnd, &closed);
    const int missing = place.height - (closed.bottom - closed.top);
    if (missing == 0 || asked + missing <= 0) break;
    asked += missing;
    SendMessageW(hwnd, CB_SETITEMHEIGHT, -1, asked);
  }
}

void Win32Backend::CreateChildren(const Control& parent) {
  const HWND parentWindow = WindowOf(parent);
  const Control* previous = nullptr;
  for (const Control* control : CreationOrder(*form_, parent)) {
    HWND hwnd = CreateControl(*control, parentWindow);
    // Each control starts a group, except a radio button that follows another one: arrow keys
    // then move only between the radio buttons of one group.
    const bool joinsGroup = control->Kind == ControlKind::RadioButton && previous != nullptr &&
                            previous->Kind == ControlKind::RadioButton;
    if (hwnd != nullptr && !joinsGroup) {
      SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | WS_GROUP);
    }
    previous = control;
    if (control->Kind == ControlKind::Panel) CreateChildren(*control);
  }
}

HWND Win32Backend::CreatePane(const Control& control, HWND parentWindow) {
  if (pane_ == nullptr) return nullptr;
  const Rect p = ScaleToDpi(control.Place, dpi_);
  HWND hwnd = pane_->Create(parentWindow, RECT{p.left, p.top, p.left + p.width, p.top + p.height});
  if (hwnd == nullptr) return nullptr;
  windows_[&control] = hwnd;
  controls_[hwnd] = const_cast<Control*>(&control);
  return hwnd;
}

HWND Win32Backend::CreateControl(const Control& control, HWND parentWindow) {
  if (control.Kind == ControlKind::Pane) return CreatePane(control, parentWindow);
  const auto& all = form_->Controls();
  const int index = static_cast<int>(std::find(all.begin(), all.end(), &control) - all.begin());
  const ControlStyle kind = StyleOf(control);
  DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
  if (control.TabOrder >= 0 && control.Kind != ControlKind::Panel) style |= WS_TABSTOP;
  const Rect place = ScaleToDpi(control.Place, dpi_);

  HWND hwnd =
      CreateWindowExW(kind.exStyle, kind.windowClass, platform::WideName(ShownCaption(control)),
                      style, place.left, place.top, place.width, place.height, parentWindow,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IdOf(control, index))),
                      instance_, control.Kind == ControlKind::Panel ? this : nullptr);
  if (hwnd == nullptr) return nullptr;
  windows_[&control] = hwnd;
  controls_[hwnd] = const_cast<Control*>(&control);

  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control)), FALSE);
  if (control.Kind == ControlKind::Edit) {
    CentreEditText(hwnd);
    SendMessageW(hwnd, EM_LIMITTEXT,
                 static_cast<WPARAM>(static_cast<const Edit&>(control).MaxLength), 0);
  }
  if (control.Kind == ControlKind::PushButton &&
      static_cast<const PushButton&>(control).ReturnsFocus) {
    ReturnFocusAfterPress(hwnd);
  }
  PlaceControl(control);
  if (ImeOff(control)) ImmAssociateContext(hwnd, nullptr);
  return hwnd;
}

void Win32Backend::PushOut(const Control& control) {
  HWND hwnd = WindowOf(control);
  if (hwnd == nullptr) return;
  // Setting a control's text or selection makes it report a change; that one is not the user's.
  pushing_ = true;
  switch (control.Kind) {
    case ControlKind::Form:
      SetTextIfChanged(hwnd, control.Caption);
      PlaceWindow(static_cast<const Form&>(control), SizeWindow(static_cast<const Form&>(control)));
      break;
    case ControlKind::Pane:
      if (pane_ != nullptr) pane_->SetVisible(static_cast<const Pane&>(control).Visible);
      break;
    case ControlKind::Panel:
      break;
    case ControlKind::Label:
      SetTextIfChanged(hwnd, control.Caption);
      PlaceLabel(static_cast<const Label&>(control), hwnd);
      break;
    case ControlKind::PushButton:
      SetTextIfChanged(hwnd, ShownCaption(control));
      break;
    case ControlKind::Edit:
      PushOutEditText(static_cast<const Edit&>(control), hwnd);
      break;
    case ControlKind::DropDown: {
      const DropDown& list = static_cast<const DropDown&>(control);
      std::vector<std::u16string>& shown = shownItems_[&control];
      if (shown != list.Items) {
        SendMessageW(hwnd, CB_RESETCONTENT, 0, 0);
        for (const std::u16string& item : list.Items) {
          SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(platform::WideName(item)));
        }
        shown = list.Items;
      }
      const int32_t index = list.Selected() ? list.ItemIndex : -1;
      if (SendMessageW(hwnd, CB_GETCURSEL, 0, 0) != index) {
        SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
      }
      break;
    }
    case ControlKind::RadioButton:
    case ControlKind::CheckBox: {
      const bool checked = control.Kind == ControlKind::RadioButton
                               ? static_cast<const RadioButton&>(control).Checked
                               : static_cast<const CheckBox&>(control).Checked;
      SetTextIfChanged(hwnd, control.Caption);
      SendMessageW(hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
      if (control.Kind == ControlKind::RadioButton) UpdateRadioTabStops(*control.Parent);
      break;
    }
  }
  pushing_ = false;
}

void Win32Backend::PushOutEditText(const Edit& edit, HWND hwnd) {
  SendMessageW(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(edit.MaxLength), 0);
  if (WindowText(hwnd) == edit.Text) return;
  // The caret and selection stay where they were (a rule that rewrites a typed character keeps
  // the text's length), and the change is the model's own, not the user's: no OnChange.
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  pushingText_ = true;
  SetWindowTextW(hwnd, platform::WideName(edit.Text));
  pushingText_ = false;
  SendMessageW(hwnd, EM_SETSEL, start, end);
}

void Win32Backend::ReadBack(Control& control) {
  HWND hwnd = WindowOf(control);
  if (hwnd == nullptr) return;
  switch (control.Kind) {
    case ControlKind::Form: {
      RECT rect{};
      GetWindowRect(hwnd, &rect);
      static_cast<Form&>(control).Left = rect.left;
      static_cast<Form&>(control).Top = rect.top;
      break;
    }
    case ControlKind::Edit:
      static_cast<Edit&>(control).Text = WindowText(hwnd);
      break;
    case ControlKind::DropDown:
      static_cast<DropDown&>(control).ItemIndex =
          static_cast<int32_t>(SendMessageW(hwnd, CB_GETCURSEL, 0, 0));
      break;
    case ControlKind::RadioButton:
      static_cast<RadioButton&>(control).Checked =
          SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
      break;
    case ControlKind::CheckBox:
      static_cast<CheckBox&>(control).Checked =
          SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
      break;
    case ControlKind::Panel:
    case ControlKind::Label:
    case ControlKind::PushButton:
    case ControlKind::Pane:
      break;
  }
}

void Win32Backend::SetFocus(const Control& control) {
  HWND hwnd = WindowOf(control);
  if (hwnd == nullptr) return;
  focus_ = hwnd;
  // Before the window is shown the focus is only remembered; activation hands it over.
  if (IsWindowVisible(window_)) ::SetFocus(hwnd);
  // A field that gets the focus this way has its whole text selected, ready to be replaced.
  if (control.Kind == ControlKind::Edit) SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

void Win32Backend::RepaintNow(const Label& label) {
  // The message loop does not run while the output is built, so paint at once.
  HWND hwnd = WindowOf(label);
  if (hwnd != nullptr)
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void Win32Backend::ShowMessage(const Form& form, const std::u16string& text) {
  MessageBoxW(window_, platform::WideName(text), platform::WideName(form.Caption), MB_OK);
}

void Win32Backend::ShowTip(const Control& control, const std::u16string& text) {
  HWND hwnd = WindowOf(control);
  if (window_ == nullptr || hwnd == nullptr) return;
  tip_.Show(window_, hwnd, text, windowFont_, Scaled(kTipWidth));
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
    // The wheel turns the pane under the cursor, wherever the keyboard focus is.
    if (msg.message == WM_MOUSEWHEEL && pane_ != nullptr && pane_->Window() != nullptr &&
        IsWindowVisible(pane_->Window())) {
      const POINT at{static_cast<short>(LOWORD(msg.lParam)),
                     static_cast<short>(HIWORD(msg.lParam))};
      if (WindowFromPoint(at) == pane_->Window()) msg.hwnd = pane_->Window();
    }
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
  // An open list takes Enter and Esc itself: they choose or drop the entry and close the list.
  if (AnyListDropped()) return false;
  // While the input method composes, Enter and Esc confirm or drop the composition: they go to
  // the field alone, past the dialog navigation, which would take them as OK and Cancel.
  if (Composing(msg.hwnd)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
    return true;
  }
  if (msg.wParam == VK_RETURN) {
    form_->PressEnter(ControlOf(msg.hwnd));
  } else {
    form_->PressEscape();
  }
  return true;
}

bool Win32Backend::AnyListDropped() const {
  for (const auto& [control, hwnd] : windows_) {
    if (control->Kind == ControlKind::DropDown && SendMessageW(hwnd, CB_GETDROPPEDSTATE, 0, 0)) {
      return true;
    }
  }
  return false;
}

void Win32Backend::UpdateRadioTabStops(const Control& parent) {
  // Tab enters a group of radio buttons at its checked button, as the toolkit's window does.
  for (const Control* c : form_->Controls()) {
    if (c->Kind != ControlKind::RadioButton || c->Parent != &parent) continue;
    HWND hwnd = WindowOf(*c);
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    const bool checked = SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
    SetWindowLongPtrW(hwnd, GWL_STYLE, checked ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
}

void Win32Backend::PlaceWindow(const Form& form, bool widened) {
  RECT current{};
  GetWindowRect(window_, &current);
  RECT target{form.Left, form.Top, form.Left + (current.right - current.left),
              form.Top + (current.bottom - current.top)};
  // The stored position is placed while the window is still hidden; a place the user has dragged
  // the window to is left as it is, unless the window widens.
  const bool placingStored = !IsWindowVisible(window_);
  if (placingStored || widened) {
    // What the user sees of the window at the target, and its title bar: from the top of the
    // visible frame down to the client area.
    const RECT borders = InvisibleBorders(window_);
    POINT clientOrigin{0, 0};
    ClientToScreen(window_, &clientOrigin);
    const auto visibleAt = [&](const RECT& at) {
      return ScreenRect{at.left + borders.left, at.top + borders.top, at.right - borders.right,
                        at.bottom - borders.bottom};
    };
    const auto titleBarAt = [&](const RECT& at) {
      ScreenRect bar = visibleAt(at);
      bar.bottom = at.top + (clientOrigin.y - current.top);
      return bar;
    };
    const ScreenRect title = titleBarAt(target);
    const RECT titleRect{title.left, title.top, title.right, title.bottom};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (GetMonitorInfoW(MonitorFromRect(&titleRect, MONITOR_DEFAULTTONEAREST), &monitor)) {
      const ScreenRect work = ToScreenRect(monitor.rcWork);
      if (widened) {
        // Widened past the work area's right edge: moved left, never past its left edge.
        const ScreenRect visible = visibleAt(target);
        OffsetRect(&target, LeftAfterWidening(visible, work) - visible.left, 0);
      }
      if (placingStored) {
        // A stored position that leaves the title bar out of reach (a monitor was unplugged,
        // the screen became smaller, the file was edited) is moved as little as brings it in.
        const ScreenOffset move = TitleBarIntoReach(titleBarAt(target), work);
        OffsetRect(&target, move.dx, move.dy);
      }
    }
  }
  if (target.left != current.left || target.top != current.top) {
    SetWindowPos(window_, nullptr, target.left, target.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

bool Win32Backend::SizeWindow(const Form& form) {
  // The client area is as the form says: it widens while the preview pane is open.
  const SIZE frame = FrameSize(form);
  RECT current{};
  GetWindowRect(window_, &current);
  if (current.right - current.left == frame.cx && current.bottom - current.top == frame.cy) {
    return false;
  }
  SetWindowPos(window_, nullptr, 0, 0, frame.cx, frame.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return frame.cx > current.right - current.left;
}

void Win32Backend::OnValueChanged(const Control& control, WORD code) {
  if (pushing_) return;
  const bool changed =
      (control.Kind == ControlKind::Edit && code == EN_CHANGE) ||
      (control.Kind == ControlKind::DropDown && code == CBN_SELCHANGE) ||
      ((control.Kind == ControlKind::CheckBox || control.Kind == ControlKind::RadioButton) &&
       code == BN_CLICKED);
  if (changed) form_->UserChanged();
}

void Win32Backend::OnCommand(HWND from, WORD code) {
  Control* control = ControlOf(from);
  if (control == nullptr) return;
  if (control->Kind == ControlKind::Edit && code == EN_CHANGE) {
    if (!pushingText_) form_->UserEdited(*static_cast<Edit*>(control));
    OnValueChanged(*control, code);
    return;
  }
  OnValueChanged(*control, code);
  if (code != BN_CLICKED) return;
  if (control->Kind == ControlKind::PushButton) {
    form_->Click(*static_cast<PushButton*>(control));
  } else if (control->Kind == ControlKind::RadioButton) {
    UpdateRadioTabStops(*control->Parent);
  }
}

bool Win32Backend::HandleCommonMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       LRESULT& result) {
  switch (message) {
    case WM_COMMAND:
      if (lParam != 0) {
        OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      } else if (LOWORD(wParam) == IDOK) {
        form_->PressEnter();  // the dialog navigation's Enter
      } else if (LOWORD(wParam) == IDCANCEL) {
        form_->PressEscape();  // the dialog navigation's Esc
      }
      result = 0;
      return true;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      // Labels, check boxes and radio buttons stand on their parent's colour.
      const Control* sender = ControlOf(reinterpret_cast<HWND>(lParam));
      if (sender == nullptr ||
          (sender->Kind != ControlKind::Label && sender->Kind != ControlKind::CheckBox &&
           sender->Kind != ControlKind::RadioButton)) {
        return false;
      }
      const int32_t color = ColorOf(hwnd);
      SetBkColor(reinterpret_cast<HDC>(wParam), static_cast<COLORREF>(color));
      result = reinterpret_cast<LRESULT>(BrushFor(color));
      return true;
    }
    case WM_ERASEBKGND: {
      RECT rect{};
      GetClientRect(hwnd, &rect);
      FillRect(reinterpret_cast<HDC>(wParam), &rect, BrushFor(ColorOf(hwnd)));
      result = 1;
      return true;
    }
    default:
      return false;
  }
}

LRESULT CALLBACK Win32Backend::PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<Win32Backend*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  LRESULT result = 0;
  if (self != nullptr && self->form_ != nullptr &&
      self->HandleCommonMessage(hwnd, message, wParam, lParam, result)) {
    return result;
  }
  if (message == WM_PAINT) {
    // A raised one-pixel edge, as the toolkit draws a panel.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT rect{};
    GetClientRect(hwnd, &rect);
    DrawEdge(dc, &rect, BDR_RAISEDOUTER, BF_RECT);
    EndPaint(hwnd, &paint);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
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
  if (HandleCommonMessage(hwnd, message, wParam, lParam, result)) return result;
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
    case WM_DPICHANGED: {
      // Moved to a monitor of another density: lay the window out anew and take the rectangle
      // the system suggests, which keeps the window where the user put it.
      tip_.Hide();
      ApplyDpi(LOWORD(wParam));
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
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

HBRUSH Win32Backend::BrushFor(int32_t color) {
  auto found = brushes_.find(color);
  if (found != brushes_.end()) return found->second;
  HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(color));
  brushes_[color] = brush;
  return brush;
}

HWND Win32Backend::WindowOf(const Control& control) const {
  auto found = windows_.find(&control);
  return found != windows_.end() ? found->second : nullptr;
}

Control* Win32Backend::ControlOf(HWND hwnd) const {
  auto found = controls_.find(hwnd);
  return found != controls_.end() ? found->second : nullptr;
}

int32_t Win32Backend::ColorOf(HWND hwnd) const {
  const Control* control = ControlOf(hwnd);
  if (control == nullptr) return static_cast<int32_t>(GetSysColor(COLOR_BTNFACE));
  if (control->Kind == ControlKind::Form) return static_cast<const Form*>(control)->Color;
  if (control->Kind == ControlKind::Panel) return static_cast<const Panel*>(control)->Color;
  return static_cast<int32_t>(GetSysColor(COLOR_BTNFACE));
}

}  // namespace ui
