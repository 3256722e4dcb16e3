// Drives ArcDim.exe the way a user would, from a second Win32 program, without keyboard focus:
// it starts the program, finds its window by title and process and its controls by their place
// in the window, then sends texts, list choices, clicks and keys, and checks what the window
// shows. The arguments are scenarios, one after the other, each a name and its steps:
//
//   scenario:NAME             begins a scenario (ends the one before)
//   start:PATH                start the program PATH in its folder and wait for its window;
//                             prints how long the window took to come up
//   set:NAME=TEXT             replace an edit's text
//   type:NAME=TEXT            type the characters one by one into an edit
//   paste:NAME=TEXT           put the text on the clipboard and paste it into an edit
//   select:NAME=INDEX         choose a list entry, as a click on it does
//   click:NAME                press a button, check box or radio button
//   mouse:NAME                press and release the left mouse button over the control's middle
//   key:KEY                   press a key in the control that has the focus: RETURN, ESCAPE,
//                             TAB, SPACE, LEFT, RIGHT, UP or DOWN
//   key:shift+KEY             the same with Shift held, typed as the keyboard does (the window
//                             brought to the front first), so that the program reads Shift from
//                             its keyboard state
//   alt:LETTER                press Alt with the letter (a button's keyboard mnemonic) in the
//                             control that has the focus
//   move:LEFT,TOP             move the window, as dragging its title bar does
//   resize:W,H                size the window, as dragging its border does, so that its client
//                             area would be W x H designed units (scaled by the window's
//                             density); the window keeps within the sizes it allows; fails when
//                             the window has no sizing border
//   closebox                  the close box (system menu Close)
//   drop:NAME                 open a drop-down list
//   expect-focus:NAME         the control has the keyboard focus
//   expect-text:NAME=TEXT     an edit's or label's text, or a list's chosen entry
//   expect-index:NAME=INDEX   a list's chosen entry index (-1: none)
//   expect-checked:NAME=0|1   a check box's or radio button's state
//   expect-all-selected:NAME  an edit's whole text is selected
//   expect-tip:NAME=TEXT      a balloon tip at the control shows TEXT ("|" for each line break)
//   expect-no-tip             no balloon tip is shown
//   expect-tabs:A,B,...       Tab moves the focus through these controls in this order
//   expect-message:TEXT       a message box with this text ("|" for each line break), the title
//                             and one OK button; OK it
//   expect-pane:0|1           the preview pane is hidden and the client area as designed, or the
//                             pane is shown at its place and the client area widened by it
//   expect-pane-size:W,H      the pane is shown at its designed corner, W x H designed units
//                             (scaled by the window's density), and fills the client area to its
//                             right and bottom edges
//   pane-changes              the pane's pixels differ from those of the last look (the first
//                             look only takes them); a blank pane fails
//   pane-points               takes where the pane shows the indicated points: the box around
//                             its pixels in their red, as shares of the pane's width and height
//   expect-pane-points        the pane shows the indicated points where pane-points saw them, at
//                             the pane's present size: the same drawing in view, scaled with the
//                             pane (each edge of the box within 3 pixels)
//   write-host:KIND=PATH      write a generated host file to PATH before the program starts:
//                             walls (the sample's two walls around a 35-unit dimension), dense
//                             (200,000 entities close around it), large-texts (5,000 large
//                             Japanese texts), mixed (200,000 of every size), spread (1,000,000
//                             spread over 100 km), grid (1,000,000 small ones on a grid)
//   double-click:X,Y          double-click the pane's pixel X,Y with the mouse's own messages
//   wheel:NOTCHES             turn the mouse wheel over the middle of the preview pane
//   drag:X0,Y0:X1,Y1[:shift][:esc]  press the left button at the preview pane's pixel (X0, Y0),
//                             move to (X1, Y1) in four moves (Shift held: shift), press Esc
//                             before releasing (esc), release; as arcdim-cli run --drag does
//   hover:X,Y                 put the mouse pointer on the preview pane's pixel (X, Y) and
//                             leave it there (the grips show while it is over the pane)
//   answers:MS=SECONDS        for SECONDS, ask the window without pause whether it answers
//                             (SendMessageTimeout); prints the slowest answer, fails when one
//                             took more than MS
//   pane-settles:MS           waits until the pane says its picture is finished and its pixels
//                             then stay the same for half a second; prints how long each took;
//                             fails past MS, or when the drawing bar is left on the picture
//   pane-completes:MS         the same, and fails unless the drawing bar was seen meanwhile
//   time:STEP                 runs a set, select or click step as one sent message and prints
//                             how long it took: the pane has painted when it returns; with a
//                             drag step, each move is painted before the next and the time from
//                             each move until the pane had painted it is printed
//   expect-frame              fixed border, minimise but no maximise box, client 315 x 334
//                             (scaled by the window's density); while the pane is shown, a sizing
//                             border, and a client area of at least 715 x 334 that the pane fills
//                             right of the settings
//   expect-layout             every control of the layout stands at its designed place scaled by
//                             the window's density (within a pixel); lists closed at their
//                             designed height; labels at least a line of their font high; no
//                             caption or text cut off; edit text vertically centred
//   dpichange:DPI             tell the window that its monitor's density changed to DPI, with
//                             the rectangle the system suggests: the same corner, and the size
//                             the window asks for at DPI (WM_GETDPISCALEDSIZE) or, when it does
//                             not answer, the frame as it is around its client area scaled;
//                             later checks expect DPI
//   expect-labels-drawn       every label shows on the screen what it paints when it is painted
//                             anew: nothing is left of an earlier layout
//   expect-dpi:DPI            the window is laid out at this density
//   expect-place:LEFT,TOP     the window's top-left corner on the screen
//   expect-on-screen          the whole window lies inside the screen's work area
//   expect-title-in-reach[:EDGES]  the title bar (the window's width, from its top down to the
//                             client area) lies wholly inside the work area and touches each of
//                             the work area's EDGES named (left, top, right, bottom; commas)
//   expect-open               the program still runs and its window is there
//   expect-exit[:STATUS]      the program ends within a few seconds with status STATUS (0)
//   shot:FILE                 write the window's rectangle (WxH+X+Y) to FILE, then wait until
//                             FILE.done exists (the script takes the screenshot meanwhile)
//   expect-version:PATH=X.Y.Z the program file PATH's version resource: file and product version
//                             X.Y.Z.0 and the texts "X.Y.Z", product name ArcDim, a description
//                             and a copyright line (needs no window)
//
// Prints one line per step ("ok ..." or "FAIL ..."). A failed step ends its scenario (a program
// still running is ended); each scenario ends with "passed NAME" or "failed NAME". The exit
// status is the number of failed scenarios.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DenseSelection.h"
#include "app/Form1Layout.h"
#include "preview/Style.h"
#include "ui/win32/PaneMessages.h"

namespace {

const wchar_t* const kTitle = reinterpret_cast<const wchar_t*>(form1_layout::kTitle);

std::wstring WideOf(std::u16string_view text) {
  return std::wstring(text.begin(), text.end());
}

// A designed length (96 DPI) at dpi, rounded as the window rounds it.
int AtDpi(int units, int dpi) {
  return static_cast<int>(std::lround(units * dpi / 96.0));
}

// A control's designed place in the window's client area: its place plus its panel's.
struct ClientPlace {
  int left;
  int top;
  int width;
  int height;
};

std::optional<ClientPlace> DesignedClientPlace(std::u16string_view name) {
  const form1_layout::Place* place = form1_layout::FindPlace(name);
  if (place == nullptr) return std::nullopt;
  ClientPlace designed{place->left, place->top, place->width, place->height};
  if (!place->parent.empty()) {
    const form1_layout::Place* panel = form1_layout::FindPlace(place->parent);
    designed.left += panel->left;
    designed.top += panel->top;
  }
  return designed;
}

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring WindowText(HWND hwnd) {
  std::wstring text(static_cast<size_t>(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  const LRESULT length =
      SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

std::wstring ClassOf(HWND hwnd) {
  wchar_t name[64] = {};
  GetClassNameW(hwnd, name, 64);
  return name;
}

DWORD ProcessOf(HWND hwnd) {
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  return pid;
}

// The pixels (0xRRGGBB) of a rectangle of the screen, row by row; black where the rectangle
// reaches beyond the screen.
std::vector<DWORD> ScreenPixels(const RECT& rect) {
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return {};
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  const RECT screenRect{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                        GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                        GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
  RECT seen{};
  if (bits != nullptr && IntersectRect(&seen, &rect, &screenRect)) {
    BitBlt(memory, seen.left - rect.left, seen.top - rect.top, seen.right - seen.left,
           seen.bottom - seen.top, screen, seen.left, seen.top, SRCCOPY);
  }
  GdiFlush();
  std::vector<DWORD> pixels;
  if (bits != nullptr) {
    pixels.assign(static_cast<const DWORD*>(bits),
                  static_cast<const DWORD*>(bits) + static_cast<size_t>(width) * height);
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// A pixel of the red the pane draws the indicated points in (alone, or smoothed into the paper
// or a black line).
bool PinRed(DWORD pixel) {
  const int red = static_cast<int>((pixel >> 16) & 0xFF);
  const int green = static_cast<int>((pixel >> 8) & 0xFF), blue = static_cast<int>(pixel & 0xFF);
  return red >= 150 && red - std::max(green, blue) >= 100;
}

// Waits until condition() holds or the time is up; true when it held.
template <typename Condition>
bool WaitFor(Condition condition, int milliseconds = 5000) {
  for (int waited = 0;; waited += 20) {
    if (condition()) return true;
    if (waited >= milliseconds) return false;
    Sleep(20);
  }
}

class Driver {
 public:
  ~Driver() { EndProgram(); }

  int Run(const std::vector<std::wstring>& arguments) {
    bool skipping = false;
    for (const std::wstring& argument : arguments) {
      if (argument.rfind(L"scenario:", 0) == 0) {
        EndScenario();
        scenario_ = Utf8(argument.substr(9));
        failed_ = skipping = false;
        continue;
      }
      if (skipping) continue;
      std::string why;
      const bool ok = Step(argument, why);
      std::printf("%s %s%s%s\n", ok ? "ok  " : "FAIL", Utf8(argument).c_str(),
                  why.empty() ? "" : ": ", why.c_str());
      std::fflush(stdout);
      // Later steps depend on the window's state: the scenario ends at its first failure.
      if (!ok) failed_ = skipping = true;
    }
    EndScenario();
    return failedScenarios_;
  }

 private:
  bool Step(const std::wstring& step, std::string& why) {
    const size_t colon = step.find(L':');
    const std::wstring verb = step.substr(0, colon);
    const std::wstring arg = colon == std::wstring::npos ? L"" : step.substr(colon + 1);
    const size_t equals = arg.find(L'=');
    const std::wstring name = arg.substr(0, equals);
    const std::wstring value = equals == std::wstring::npos ? L"" : arg.substr(equals + 1);

    if (verb == L"start") return Start(arg, why);
    if (verb == L"write-host") return WriteHost(name, value, why);
    if (verb == L"expect-exit") return ExpectExit(arg.empty() ? 0 : _wtoi(arg.c_str()), why);
    if (verb == L"expect-open") return ExpectOpen(why);
    if (verb == L"expect-message") return ExpectMessage(arg, why);
    if (verb == L"expect-version") return ExpectVersion(name, value, why);
    if (window_ == nullptr || !IsWindow(window_)) {
      why = "the window is not there";
      return false;
    }
    if (verb == L"move") {
      // As dragging the title bar does.
      const int left = _wtoi(arg.c_str());
      const int top = _wtoi(arg.substr(arg.find(L',') + 1).c_str());
      SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return true;
    }
    if (verb == L"resize") return Resize(arg, why);
    if (verb == L"closebox") {
      PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
      return true;
    }
    if (verb == L"key") return Key(arg, why);
    if (verb == L"alt") return AltKey(arg, why);
    if (verb == L"expect-tabs") return ExpectTabs(arg, why);
    if (verb == L"expect-frame") return ExpectFrame(why);
    if (verb == L"expect-place") return ExpectPlace(arg, why);
    if (verb == L"expect-layout") return ExpectLayout(why);
    if (verb == L"expect-dpi") return ExpectDpi(arg, why);
    if (verb == L"dpichange") return DpiChange(_wtoi(arg.c_str()), why);
    if (verb == L"expect-on-screen") return ExpectOnScreen(why);
    if (verb == L"expect-title-in-reach") return ExpectTitleInReach(arg, why);
    if (verb == L"shot") return Shot(arg, why);
    if (verb == L"expect-pane") return ExpectPane(arg == L"1", why);
    if (verb == L"expect-pane-size") return ExpectPaneSize(arg, why);
    if (verb == L"pane-changes") return PaneChanges(why);
    if (verb == L"pane-points") return PanePoints(why);
    if (verb == L"expect-pane-points") return ExpectPanePoints(why);
    if (verb == L"expect-labels-drawn") return ExpectLabelsDrawn(why);
    if (verb == L"time") return Timed(arg, why);
    if (verb == L"wheel") return Wheel(_wtoi(arg.c_str()), why);
    if (verb == L"drag") return Drag(arg, why);
    if (verb == L"double-click") return DoubleClick(arg, why);
    if (verb == L"hover") return Hover(arg, why);
    if (verb == L"answers") return Answers(_wtoi(name.c_str()), _wtoi(value.c_str()), why);
    if (verb == L"pane-settles") return PaneSettles(_wtoi(arg.c_str()), false, why);
    if (verb == L"pane-completes") return PaneSettles(_wtoi(arg.c_str()), true, why);
    if (verb == L"expect-no-tip") return ExpectNoTip(why);

    HWND control = Find(name);
    if (control == nullptr) {
      why = "no such control";
      return false;
    }
    return ControlStep(verb, control, value, why);
  }

  // The steps that act on or look at one control.
  bool ControlStep(const std::wstring& verb, HWND control, const std::wstring& value,
                   std::string& why) {
    if (verb == L"set") {
      SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(value.c_str()));
      return true;
    }
    if (verb == L"type") {
      // Sent one by one, so that each character is in before the next step looks.
      for (wchar_t c : value) SendMessageW(control, WM_CHAR, c, 1);
      return true;
    }
    if (verb == L"paste") {
      if (!PutOnClipboard(value)) {
        why = "the clipboard cannot be written";
        return false;
      }
      SendMessageW(control, WM_PASTE, 0, 0);
      return true;
    }
    if (verb == L"select") {
      SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(_wtoi(value.c_str())), 0);
      SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(control));
      return true;
    }
    if (verb == L"click") {
      // Posted: a click may open a modal message box, which would block a sent message.
      PostMessageW(control, BM_CLICK, 0, 0);
      return true;
    }
    if (verb == L"mouse") {
      RECT rect{};
      GetClientRect(control, &rect);
      const LPARAM middle = MAKELPARAM(rect.right / 2, rect.bottom / 2);
      PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
      PostMessageW(control, WM_LBUTTONUP, 0, middle);
      return true;
    }
    if (verb == L"click-sent") {
      SendMessageW(control, BM_CLICK, 0, 0);
      return true;
    }
    if (verb == L"drop") {
      SendMessageW(control, CB_SHOWDROPDOWN, TRUE, 0);
      if (WaitFor([&] { return SendMessageW(control, CB_GETDROPPEDSTATE, 0, 0) != 0; })) {
        return true;
      }
      why = "the list did not open";
      return false;
    }
    if (verb == L"expect-focus") {
      if (WaitFor([&] { return Focused() == control; }, 2000)) return true;
      why = "the focus is on " + Utf8(NameOf(Focused()));
      return false;
    }
    if (verb == L"expect-text") {
      const std::wstring shown = ShownText(control);
      if (shown == value) return true;
      why = "shows \"" + Utf8(shown) + "\"";
      return false;
    }
    if (verb == L"expect-index") {
      const LRESULT index = SendMessageW(control, CB_GETCURSEL, 0, 0);
      if (index == _wtoi(value.c_str())) return true;
      why = "index " + std::to_string(index);
      return false;
    }
    if (verb == L"expect-tip") return ExpectTip(control, value, why);
    if (verb == L"expect-all-selected") {
      const LRESULT selection = SendMessageW(control, EM_GETSEL, 0, 0);
      const int length = static_cast<int>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0));
      if (LOWORD(selection) == 0 && HIWORD(selection) == length) return true;
      why = "selected " + std::to_string(LOWORD(selection)) + " to " +
            std::to_string(HIWORD(selection)) + " of " + std::to_string(length);
      return false;
    }
    if (verb == L"expect-checked") {
      // A key step posts its key: the window may not have taken it yet.
      const auto checked = [&] { return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED; };
      if (WaitFor([&] { return checked() == (value == L"1"); }, 2000)) return true;
      why = checked() ? "checked" : "not checked";
      return false;
    }
    why = "unknown step";
    return false;
  }

  static bool PutOnClipboard(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (memory != nullptr) {
      std::memcpy(GlobalLock(memory), text.c_str(), bytes);
      GlobalUnlock(memory);
      put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      if (!put) GlobalFree(memory);
    }
    CloseClipboard();
    return put;
  }

  // An edit's or label's text; for a list, the text of its chosen entry.
  static std::wstring ShownText(HWND control) {
    if (ClassOf(control) != L"ComboBox") return WindowText(control);
    const LRESULT index = SendMessageW(control, CB_GETCURSEL, 0, 0);
    if (index < 0) return {};
    std::wstring shown(static_cast<size_t>(SendMessageW(control, CB_GETLBTEXTLEN, index, 0)) + 1,
                       L'\0');
    shown.resize(static_cast<size_t>(
        SendMessageW(control, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(shown.data()))));
    return shown;
  }

  bool Start(const std::wstring& exe, std::string& why) {
    EndProgram();
    announcedDpi_ = 0;
    panePixels_.clear();
    points_.reset();
    const std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/") + 1);
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    LARGE_INTEGER started{}, shown{};
    QueryPerformanceCounter(&started);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process_)) {
      why = "cannot start " + Utf8(exe);
      return false;
    }
    if (!WaitFor([&] { return (window_ = MainWindow()) != nullptr; }, 30000)) {
      why = "no window titled " + Utf8(kTitle);
      return false;
    }
    // The window is up once its first control has the focus.
    WaitFor([&] { return Focused() != nullptr; }, 5000);
    QueryPerformanceCounter(&shown);
    char text[48];
    std::snprintf(text, sizeof text, "window after %.0f ms", 1000.0 * Seconds(started, shown));
    why = text;
    return true;
  }

  void EndScenario() {
    if (scenario_.empty()) return;
    EndProgram();
    std::printf("%s %s\n", failed_ ? "failed" : "passed", scenario_.c_str());
    std::fflush(stdout);
    if (failed_) ++failedScenarios_;
    scenario_.clear();
  }

  // A scenario that failed half-way must not leave the dialog running.
  void EndProgram() {
    if (process_.hProcess != nullptr) {
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
        WaitForSingleObject(process_.hProcess, 5000);
      }
      CloseHandle(process_.hProcess);
      CloseHandle(process_.hThread);
    }
    process_ = PROCESS_INFORMATION{};
    window_ = nullptr;
  }

  // The program's top-level window with the title, or null.
  HWND MainWindow() const {
    struct Search {
      DWORD pid;
      HWND found;
    } search{process_.dwProcessId, nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          if (ProcessOf(hwnd) == s->pid && IsWindowVisible(hwnd) && WindowText(hwnd) == kTitle &&
              ClassOf(hwnd) != L"#32770") {
            s->found = hwnd;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // The control at the place the window's layout gives to name, scaled to the window's density
  // (within a pixel).
  HWND Find(const std::wstring& name) const {
    const std::u16string key(name.begin(), name.end());
    const std::optional<ClientPlace> designed = DesignedClientPlace(key);
    if (!designed) return nullptr;
    const int dpi = Dpi();
    struct Search {
      HWND window;
      POINT place;
      bool panel;
      HWND found;
    } search{window_,
             {AtDpi(designed->left, dpi), AtDpi(designed->top, dpi)},
             key.starts_with(u"Panel"),
             nullptr};
    EnumChildWindows(
        window_,
        [](HWND hwnd, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          RECT rect{};
          GetWindowRect(hwnd, &rect);
          POINT corner{rect.left, rect.top};
          ScreenToClient(s->window, &corner);
          // Panels hold the controls; a panel's own corner may coincide with a control's.
          const bool container = (GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
          if (container == s->panel && std::abs(corner.x - s->place.x) <= 1 &&
              std::abs(corner.y - s->place.y) <= 1) {
            s->found = hwnd;
            return FALSE;
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  std::wstring NameOf(HWND hwnd) const {
    if (hwnd == nullptr) return L"(nothing)";
    for (const form1_layout::Place& place : form1_layout::kPlaces) {
      if (Find(WideOf(place.name)) == hwnd) return WideOf(place.name);
    }
    return L"(" + ClassOf(hwnd) + L" " + WindowText(hwnd) + L")";
  }

  HWND Focused() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &info)) return nullptr;
    return info.hwndFocus;
  }

  bool Key(const std::wstring& step, std::string& why) {
    const std::wstring shiftPrefix = L"shift+";
    const bool shift = step.rfind(shiftPrefix, 0) == 0;
    const std::wstring name = shift ? step.substr(shiftPrefix.size()) : step;
    static const struct {
      const wchar_t* name;
      WPARAM key;
    } kKeys[] = {{L"RETURN", VK_RETURN}, {L"ESCAPE", VK_ESCAPE}, {L"TAB", VK_TAB},
                 {L"SPACE", VK_SPACE},   {L"LEFT", VK_LEFT},     {L"RIGHT", VK_RIGHT},
                 {L"UP", VK_UP},         {L"DOWN", VK_DOWN}};
    const auto found = std::find_if(std::begin(kKeys), std::end(kKeys),
                                    [&](const auto& k) { return name == k.name; });
    if (found == std::end(kKeys)) {
      why = "unknown key";
      return false;
    }
    const WPARAM key = found->key;
    if (shift) return TypeWithShift(static_cast<WORD>(key), why);
    HWND target = Focused();
    if (target == nullptr) target = window_;
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    PostMessageW(target, WM_KEYDOWN, key, 1 | (static_cast<LPARAM>(scan) << 16));
    PostMessageW(target, WM_KEYUP, key, 1 | (static_cast<LPARAM>(scan) << 16) | (3LL << 30));
    return true;
  }

  // Shift down, the key down and up, Shift up, as keyboard input: a posted key message does not
  // change the keyboard state that the program reads Shift from. The input goes to the window in
  // front, so the dialog is brought there first; the focus inside it stays where it was.
  bool TypeWithShift(WORD key, std::string& why) {
    SetForegroundWindow(window_);
    INPUT keys[4]{};
    const WORD order[4] = {VK_SHIFT, key, key, VK_SHIFT};
    for (int i = 0; i < 4; ++i) {
      keys[i].type = INPUT_KEYBOARD;
      keys[i].ki.wVk = order[i];
      keys[i].ki.wScan = static_cast<WORD>(MapVirtualKeyW(order[i], MAPVK_VK_TO_VSC));
      keys[i].ki.dwFlags = i >= 2 ? KEYEVENTF_KEYUP : 0;
    }
    if (SendInput(4, keys, sizeof(INPUT)) != 4) {
      why = "the keyboard input was not taken";
      return false;
    }
    return true;
  }

  // Alt held with the letter: the key goes down and up as a system key (context code set), which
  // the window's loop translates into the character that the dialog navigation matches against
  // the buttons' mnemonics.
  bool AltKey(const std::wstring& letter, std::string& why) {
    if (letter.size() != 1 || !std::iswalpha(letter[0])) {
      why = "not a letter";
      return false;
    }
    HWND target = Focused();
    if (target == nullptr) target = window_;
    const WPARAM key = static_cast<WPARAM>(std::towupper(letter[0]));
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
    constexpr LPARAM kAltHeld = 1LL << 29;
    PostMessageW(target, WM_SYSKEYDOWN, key, 1 | (static_cast<LPARAM>(scan) << 16) | kAltHeld);
    PostMessageW(target, WM_SYSKEYUP, key,
                 1 | (static_cast<LPARAM>(scan) << 16) | kAltHeld | (3LL << 30));
    return true;
  }

  bool ExpectTabs(const std::wstring& names, std::string& why) {
    size_t start = 0;
    while (start <= names.size()) {
      const size_t comma = names.find(L',', start);
      const std::wstring name = names.substr(start, comma - start);
      HWND expected = Find(name);
      HWND before = Focused();
      Key(L"TAB", why);
      if (expected == nullptr || !WaitFor([&] { return Focused() == expected; }, 2000)) {
        why = "after " + Utf8(NameOf(before)) + " Tab went to " + Utf8(NameOf(Focused())) +
              ", not " + Utf8(name);
        return false;
      }
      if (comma == std::wstring::npos) break;
      start = comma + 1;
    }
    return true;
  }

  bool ExpectMessage(const std::wstring& text, std::string& why) {
    HWND box = nullptr;
    const bool shown = WaitFor(
        [&] {
          struct Search {
            DWORD pid;
            HWND found;
          } search{process_.dwProcessId, nullptr};
          EnumWindows(
              [](HWND hwnd, LPARAM data) -> BOOL {
                auto* s = reinterpret_cast<Search*>(data);
                if (ProcessOf(hwnd) == s->pid && IsWindowVisible(hwnd) &&
                    ClassOf(hwnd) == L"#32770") {
                  s->found = hwnd;
                  return FALSE;
                }
                return TRUE;
              },
              reinterpret_cast<LPARAM>(&search));
          box = search.found;
          return box != nullptr;
        },
        5000);
    if (!shown) {
      why = "no message box";
      return false;
    }
    struct Contents {
      std::vector<HWND> buttons;
      std::wstring message;
    } contents;
    EnumChildWindows(
        box,
        [](HWND hwnd, LPARAM data) -> BOOL {
          auto* c = reinterpret_cast<Contents*>(data);
          if (!IsWindowVisible(hwnd)) return TRUE;
          if (ClassOf(hwnd) == L"Button") c->buttons.push_back(hwnd);
          if (ClassOf(hwnd) == L"Static" && !WindowText(hwnd).empty()) {
            c->message = WindowText(hwnd);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&contents));
    const std::vector<HWND>& buttons = contents.buttons;
    const std::wstring& message = contents.message;
    std::wstring expected = text;
    std::replace(expected.begin(), expected.end(), L'|', L'\n');
    bool ok = true;
    if (WindowText(box) != kTitle) {
      why = "title \"" + Utf8(WindowText(box)) + "\"";
      ok = false;
    } else if (message != expected) {
      why = "text \"" + Utf8(message) + "\"";
      ok = false;
    } else if (buttons.size() != 1) {
      why = std::to_string(buttons.size()) + " buttons";
      ok = false;
    }
    if (!buttons.empty()) PostMessageW(buttons.front(), BM_CLICK, 0, 0);
    if (!WaitFor([&] { return !IsWindow(box); })) {
      why += " (the box did not close)";
      ok = false;
    }
    return ok;
  }

  // The program's tooltip windows that are on the screen.
  std::vector<HWND> ShownTips() const {
    struct Search {
      DWORD pid;
      std::vector<HWND> found;
    } search{process_.dwProcessId, {}};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
          auto* s = reinterpret_cast<Search*>(data);
          if (ProcessOf(hwnd) == s->pid && IsWindowVisible(hwnd) &&
              ClassOf(hwnd) == L"tooltips_class32") {
            s->found.push_back(hwnd);
          }
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // One tip on the screen, next to the control (its balloon reaches across the control's middle,
  // its edge within a line of the control's lower or upper edge), with the text; a tooltip
  // answers WM_GETTEXT with the text it shows.
  bool ExpectTip(HWND control, const std::wstring& text, std::string& why) {
    std::vector<HWND> tips;
    WaitFor([&] { return !(tips = ShownTips()).empty(); }, 2000);
    if (tips.size() != 1) {
      why = std::to_string(tips.size()) + " tips on the screen";
      return false;
    }
    std::wstring shown = WindowText(tips[0]);
    std::erase(shown, L'\r');
    std::wstring expected = text;
    std::replace(expected.begin(), expected.end(), L'|', L'\n');
    if (shown != expected) {
      why = "the tip says \"" + Utf8(shown) + "\"";
      return false;
    }
    RECT tip{}, field{};
    GetWindowRect(tips[0], &tip);
    GetWindowRect(control, &field);
    const int middle = (field.left + field.right) / 2;
    const int line = field.bottom - field.top;
    const bool below = std::abs(tip.top - field.bottom) <= line;
    const bool above = std::abs(tip.bottom - field.top) <= line;
    if (tip.left > middle || tip.right < middle || !(below || above)) {
      why = "the tip stands at " + std::to_string(tip.left) + "," + std::to_string(tip.top) +
            " to " + std::to_string(tip.right) + "," + std::to_string(tip.bottom) +
            ", away from the control";
      return false;
    }
    return true;
  }

  bool ExpectNoTip(std::string& why) {
    if (WaitFor([&] { return ShownTips().empty(); }, 2000)) return true;
    why = "a tip says \"" + Utf8(WindowText(ShownTips().front())) + "\"";
    return false;
  }

  bool ExpectOpen(std::string& why) {
    if (WaitForSingleObject(process_.hProcess, 300) != WAIT_TIMEOUT) {
      why = "the program has ended";
      return false;
    }
    if (window_ == nullptr || !IsWindow(window_) || !IsWindowVisible(window_)) {
      why = "the window is gone";
      return false;
    }
    return true;
  }

  bool ExpectExit(int expected, std::string& why) {
    if (process_.hProcess == nullptr) {
      why = "not started";
      return false;
    }
    if (WaitForSingleObject(process_.hProcess, 15000) != WAIT_OBJECT_0) {
      why = "still running";
      return false;
    }
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    if (status != static_cast<DWORD>(expected)) {
      why = "exit status " + std::to_string(status);
      return false;
    }
    return true;
  }

  bool ExpectFrame(std::string& why) {
    const LONG style = GetWindowLongW(window_, GWL_STYLE);
    RECT client{};
    GetClientRect(window_, &client);
    const bool paneShown = PaneShown();
    // The window can be sized while the pane is shown, and only then.
    if (static_cast<bool>(style & WS_THICKFRAME) != paneShown || (style & WS_MAXIMIZEBOX) ||
        !(style & WS_MINIMIZEBOX) || !(style & WS_SYSMENU)) {
      why = "style " + std::to_string(style) + (paneShown ? ", pane shown" : ", pane hidden");
      return false;
    }
    const int dpi = Dpi();
    const int width = AtDpi(form1_layout::ClientWidth(paneShown), dpi);
    const int height = AtDpi(form1_layout::kClientHeight, dpi);
    const std::string size =
        "client " + std::to_string(client.right) + " x " + std::to_string(client.bottom);
    if (!paneShown && (client.right != width || client.bottom != height)) {
      why = size;
      return false;
    }
    if (paneShown && (client.right < width || client.bottom < height)) {
      why = size + ", less than the designed " + std::to_string(width) + " x " +
            std::to_string(height);
      return false;
    }
    if (paneShown) return PaneFillsTheRoom(why);
    return true;
  }

  // The pane stands at its designed corner and reaches the client area's right and bottom edges.
  bool PaneFillsTheRoom(std::string& why) const {
    HWND pane = Find(L"PreviewPane");
    const form1_layout::Place* place = form1_layout::FindPlace(u"PreviewPane");
    RECT client{}, rect{};
    GetClientRect(window_, &client);
    GetWindowRect(pane, &rect);
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
    const int dpi = Dpi();
    if (rect.left == AtDpi(place->left, dpi) && rect.top == AtDpi(place->top, dpi) &&
        rect.right == client.right && rect.bottom == client.bottom) {
      return true;
    }
    why = "pane " + std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
          std::to_string(rect.right) + "," + std::to_string(rect.bottom) + " in a client area of " +
          std::to_string(client.right) + " x " + std::to_string(client.bottom);
    return false;
  }

  // Sizes the window as a drag of its bottom-right corner does: the window is told the drag
  // begins, is offered the rectangle (WM_SIZING) and may change it, is sized to what it left
  // there (asked on the way for the sizes it allows, WM_GETMINMAXINFO), and is told the drag
  // ends.
  bool Resize(const std::wstring& size, std::string& why) {
    // A user drags the border once the window has one (a button pressed just before may still be
    // on its way); its frame is then measured as it is.
    if (!WaitFor([&] { return (GetWindowLongW(window_, GWL_STYLE) & WS_THICKFRAME) != 0; }, 3000)) {
      why = "the window has no sizing border";
      return false;
    }
    const int dpi = Dpi();
    const int width = AtDpi(_wtoi(size.c_str()), dpi);
    const int height = AtDpi(_wtoi(size.substr(size.find(L',') + 1).c_str()), dpi);
    RECT window{}, client{};
    GetWindowRect(window_, &window);
    GetClientRect(window_, &client);
    RECT dragged{window.left, window.top, window.right - client.right + width,
                 window.bottom - client.bottom + height};
    // The system carries the rectangle of this message to the other process and back.
    SendMessageW(window_, WM_ENTERSIZEMOVE, 0, 0);
    SendMessageW(window_, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&dragged));
    const bool sized =
        SetWindowPos(window_, nullptr, dragged.left, dragged.top, dragged.right - dragged.left,
                     dragged.bottom - dragged.top, SWP_NOZORDER | SWP_NOACTIVATE) != 0;
    SendMessageW(window_, WM_EXITSIZEMOVE, 0, 0);
    GetClientRect(window_, &client);
    why = "client " + std::to_string(client.right) + " x " + std::to_string(client.bottom);
    return sized;
  }

  bool ExpectPaneSize(const std::wstring& size, std::string& why) {
    const form1_layout::Place* place = form1_layout::FindPlace(u"PreviewPane");
    const int units = _wtoi(size.c_str());
    const int unitsHigh = _wtoi(size.substr(size.find(L',') + 1).c_str());
    const int dpi = Dpi();
    // Scaled by its edges, as the window scales every place.
    const int width = AtDpi(place->left + units, dpi) - AtDpi(place->left, dpi);
    const int height = AtDpi(place->top + unitsHigh, dpi) - AtDpi(place->top, dpi);
    RECT rect{};
    const bool sized = WaitFor(
        [&] {
          HWND pane = Find(L"PreviewPane");
          if (pane == nullptr || !IsWindowVisible(pane) || !GetWindowRect(pane, &rect)) {
            return false;
          }
          return rect.right - rect.left == width && rect.bottom - rect.top == height;
        },
        3000);
    if (!sized) {
      why = "pane " + std::to_string(rect.right - rect.left) + " x " +
            std::to_string(rect.bottom - rect.top) + ", not " + std::to_string(width) + " x " +
            std::to_string(height);
      return false;
    }
    return PaneFillsTheRoom(why);
  }

  // The density the window should be laid out at: its monitor's, or the one last announced.
  int Dpi() const {
    return announcedDpi_ != 0 ? announcedDpi_ : static_cast<int>(GetDpiForWindow(window_));
  }

  bool DpiChange(int dpi, std::string& why) {
    RECT window{};
    GetWindowRect(window_, &window);
    RECT client{};
    GetClientRect(window_, &client);
    // The messages carry pointers, which are not carried across processes: what they point at
    // is put into the program's own memory.
    RemoteMemory remote(process_.hProcess, sizeof(RECT));
    if (remote.At() == nullptr) {
      why = "cannot hand the rectangle over";
      return false;
    }
    // As the system does, the window is asked for its size at the new density first.
    SIZE asked{};
    const bool answered =
        remote.Put(asked) &&
        SendMessageW(window_, WM_GETDPISCALEDSIZE, dpi, reinterpret_cast<LPARAM>(remote.At())) &&
        remote.Get(asked);
    if (!answered) {
      const int oldDpi = Dpi();
      asked =
          SIZE{(window.right - window.left) - client.right + MulDiv(client.right, dpi, oldDpi),
               (window.bottom - window.top) - client.bottom + MulDiv(client.bottom, dpi, oldDpi)};
    }
    const RECT suggested{window.left, window.top, window.left + asked.cx, window.top + asked.cy};
    if (!remote.Put(suggested)) {
      why = "cannot hand the rectangle over";
      return false;
    }
    SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(remote.At()));
    announcedDpi_ = dpi;
    why = std::string(answered ? "the window asked for " : "scaled to ") +
          std::to_string(asked.cx) + " x " + std::to_string(asked.cy);
    return true;
  }

  // A block of the program's memory for the time of one step.
  class RemoteMemory {
   public:
    RemoteMemory(HANDLE process, size_t size)
        : process_(process),
          at_(VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)),
          size_(size) {}
    ~RemoteMemory() {
      if (at_ != nullptr) VirtualFreeEx(process_, at_, 0, MEM_RELEASE);
    }
    RemoteMemory(const RemoteMemory&) = delete;
    RemoteMemory& operator=(const RemoteMemory&) = delete;
    void* At() const { return at_; }
    template <typename T>
    bool Put(const T& value) {
      return at_ != nullptr && sizeof(T) <= size_ &&
             WriteProcessMemory(process_, at_, &value, sizeof(T), nullptr);
    }
    template <typename T>
    bool Get(T& value) const {
      return at_ != nullptr && sizeof(T) <= size_ &&
             ReadProcessMemory(process_, at_, &value, sizeof(T), nullptr);
    }

   private:
    HANDLE process_;
    void* at_;
    size_t size_;
  };

  bool ExpectPane(bool shown, std::string& why) {
    const int dpi = Dpi();
    const int width = form1_layout::ClientWidth(shown);
    const bool ok = WaitFor(
        [&] {
          RECT client{};
          GetClientRect(window_, &client);
          HWND hwnd = Find(L"PreviewPane");
          const bool visible = hwnd != nullptr && IsWindowVisible(hwnd);
          return visible == shown && client.right == AtDpi(width, dpi) &&
                 client.bottom == AtDpi(form1_layout::kClientHeight, dpi);
        },
        3000);
    if (ok) return true;
    RECT client{};
    GetClientRect(window_, &client);
    why = "client " + std::to_string(client.right) + " x " + std::to_string(client.bottom) +
          (Find(L"PreviewPane") == nullptr ? ", no pane" : "");
    return false;
  }

  bool PaneShown() const {
    HWND pane = Find(L"PreviewPane");
    return pane != nullptr && IsWindowVisible(pane);
  }

  // The pane's pixels as the screen shows them.
  std::vector<DWORD> PanePixels() const {
    HWND pane = Find(L"PreviewPane");
    if (pane == nullptr || !IsWindowVisible(pane)) return {};
    RECT rect{};
    GetWindowRect(pane, &rect);
    return ScreenPixels(rect);
  }

  // Where the pane shows the indicated points: the box around its pixels in their red, as shares
  // of the pane's width and height, and the pane's size; nothing when it shows none.
  struct PointsBox {
    double left, top, right, bottom;
    int width, height;
  };
  std::optional<PointsBox> PanePointsBox() const {
    HWND pane = Find(L"PreviewPane");
    if (pane == nullptr || !IsWindowVisible(pane)) return std::nullopt;
    RECT rect{};
    GetWindowRect(pane, &rect);
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const std::vector<DWORD> pixels = ScreenPixels(rect);
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (!PinRed(pixels[static_cast<size_t>(y) * width + x])) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return std::nullopt;
    return PointsBox{static_cast<double>(left) / width,
                     static_cast<double>(top) / height,
                     (right + 1.0) / width,
                     (bottom + 1.0) / height,
                     width,
                     height};
  }

  static std::string Describe(const PointsBox& box) {
    char text[120];
    std::snprintf(text, sizeof text, "points in x %.3f..%.3f, y %.3f..%.3f of %d x %d", box.left,
                  box.right, box.top, box.bottom, box.width, box.height);
    return text;
  }

  bool PanePoints(std::string& why) {
    // The pane paints the points with its first picture: give the screen a moment to show it.
    std::optional<PointsBox> box;
    WaitFor([&] { return (box = PanePointsBox()).has_value(); }, 3000);
    if (!box) {
      why = "the pane shows no indicated points";
      return false;
    }
    points_ = box;
    why = Describe(*box);
    return true;
  }

  bool ExpectPanePoints(std::string& why) {
    if (!points_) {
      why = "no pane-points step before";
      return false;
    }
    const PointsBox then = *points_;
    std::optional<PointsBox> now;
    const bool same = WaitFor(
        [&] {
          now = PanePointsBox();
          if (!now) return false;
          const double w = now->width, h = now->height, slack = 3.0;
          return std::abs(now->left - then.left) * w <= slack &&
                 std::abs(now->right - then.right) * w <= slack &&
                 std::abs(now->top - then.top) * h <= slack &&
                 std::abs(now->bottom - then.bottom) * h <= slack;
        },
        3000);
    why = now ? Describe(*now) + ", before " + Describe(then) : "the pane shows no points";
    return same;
  }

  // The window's labels, each with its rectangle on the screen.
  std::vector<std::pair<HWND, RECT>> Labels() const {
    std::vector<std::pair<HWND, RECT>> labels;
    for (const form1_layout::Place& place : form1_layout::kPlaces) {
      if (!place.name.starts_with(u"Label")) continue;
      HWND label = Find(WideOf(place.name));
      RECT rect{};
      if (label != nullptr && GetWindowRect(label, &rect)) labels.emplace_back(label, rect);
    }
    return labels;
  }

  std::vector<std::vector<DWORD>> LabelPixels() const {
    std::vector<std::vector<DWORD>> pixels;
    for (const auto& [label, rect] : Labels()) pixels.push_back(ScreenPixels(rect));
    return pixels;
  }

  bool ExpectLabelsDrawn(std::string& why) {
    // What the labels show once the window has painted what it meant to paint...
    std::vector<std::vector<DWORD>> shown = LabelPixels();
    WaitFor(
        [&] {
          Sleep(100);
          std::vector<std::vector<DWORD>> again = LabelPixels();
          const bool still = again == shown;
          shown = std::move(again);
          return still;
        },
        3000);
    // ...against what they show when the whole window is painted anew.
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result);
    std::vector<std::vector<DWORD>> fresh;
    WaitFor(
        [&] {
          Sleep(100);
          std::vector<std::vector<DWORD>> again = LabelPixels();
          const bool still = again == fresh;
          fresh = std::move(again);
          return still;
        },
        3000);
    const auto labels = Labels();
    for (size_t i = 0; i < labels.size() && i < shown.size() && i < fresh.size(); ++i) {
      if (shown[i] == fresh[i]) continue;
      const size_t differing = static_cast<size_t>(
          std::inner_product(shown[i].begin(), shown[i].end(), fresh[i].begin(), 0, std::plus<>(),
                             [](DWORD a, DWORD b) { return a != b ? 1 : 0; }));
      why = Utf8(WindowText(labels[i].first)) + ": " + std::to_string(differing) + " of " +
            std::to_string(shown[i].size()) + " pixels were left from before";
      return false;
    }
    if (labels.size() != shown.size() || shown.size() != fresh.size()) {
      why = "the labels changed while they were looked at";
      return false;
    }
    return true;
  }

  bool PaneChanges(std::string& why) {
    // The pane paints when the change reaches it; give the screen a moment to show it.
    std::vector<DWORD> now;
    const bool changed = WaitFor(
        [&] {
          now = PanePixels();
          return !now.empty() && now != panePixels_;
        },
        2000);
    if (now.empty()) {
      why = "no pane on the screen";
      return false;
    }
    const DWORD first = now.front();
    if (std::all_of(now.begin(), now.end(), [&](DWORD p) { return p == first; })) {
      why = "the pane is blank";
      return false;
    }
    const bool firstLook = panePixels_.empty();
    panePixels_ = std::move(now);
    if (changed || firstLook) return true;
    why = "the pane shows the same pixels";
    return false;
  }

  static double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
  }

  bool WriteHost(const std::wstring& kind, const std::wstring& path, std::string& why) {
    std::u16string text;
    if (kind == L"walls") {
      text = dense_selection::Header();
    } else if (kind == L"dense") {
      text = dense_selection::Dense();
    } else if (kind == L"large-texts") {
      text = dense_selection::LargeTexts();
    } else if (kind == L"mixed") {
      text = dense_selection::MixedSizes();
    } else if (kind == L"spread") {
      text = dense_selection::SpreadMillion();
    } else if (kind == L"grid") {
      text = dense_selection::Grid();
    } else {
      why = "no such host file";
      return false;
    }
    const std::wstring wide(text.begin(), text.end());
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes = "\xEF\xBB\xBF";
    const size_t at = bytes.size();
    bytes.resize(at + static_cast<size_t>(size));
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), bytes.data() + at,
                        size, nullptr, nullptr);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    const bool ok =
        file != INVALID_HANDLE_VALUE &&
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
        written == bytes.size();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!ok) why = "cannot write the file";
    return ok;
  }

  bool Wheel(int notches, std::string& why) {
    HWND pane = Find(L"PreviewPane");
    if (pane == nullptr || !IsWindowVisible(pane)) {
      why = "no pane on the screen";
      return false;
    }
    RECT rect{};
    GetWindowRect(pane, &rect);
    const int x = (rect.left + rect.right) / 2, y = (rect.top + rect.bottom) / 2;
    PostMessageW(pane, WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), MAKELPARAM(x, y));
    return true;
  }

  // The mouse messages go to the pane one by one and are handled before the next; Esc goes through
  // the window's message loop, as a key does, and the button is released once the pane has let
  // the mouse go.
  // With paintedMs, each move is followed by the pane's paint before the next (as a window with
  // nothing else to do paints it), and how long the move took until painted is added to it.
  // A double-click with the mouse's own messages at the pane's pixel X,Y.
  bool DoubleClick(const std::wstring& arg, std::string& why) {
    HWND pane = Find(L"PreviewPane");
    int x = 0, y = 0;
    if (pane == nullptr || !IsWindowVisible(pane) ||
        std::swscanf(arg.c_str(), L"%d,%d", &x, &y) != 2) {
      why = pane == nullptr ? "no pane on the screen" : "not X,Y";
      return false;
    }
    const LPARAM at = MAKELPARAM(x, y);
    SendMessageW(pane, WM_MOUSEMOVE, 0, at);
    SendMessageW(pane, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(pane, WM_LBUTTONUP, 0, at);
    SendMessageW(pane, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(pane, WM_LBUTTONUP, 0, at);
    return true;
  }

  bool Drag(const std::wstring& arg, std::string& why, std::vector<double>* paintedMs = nullptr) {
    HWND pane = Find(L"PreviewPane");
    if (pane == nullptr || !IsWindowVisible(pane)) {
      why = "no pane on the screen";
      return false;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (std::swscanf(arg.c_str(), L"%d,%d:%d,%d", &x0, &y0, &x1, &y1) != 4) {
      why = "not X0,Y0:X1,Y1";
      return false;
    }
    const bool shift = arg.find(L":shift") != std::wstring::npos;
    const bool esc = arg.find(L":esc") != std::wstring::npos;
    const WPARAM held = shift ? MK_SHIFT : 0;
    SendMessageW(pane, WM_MOUSEMOVE, held, MAKELPARAM(x0, y0));
    SendMessageW(pane, WM_LBUTTONDOWN, MK_LBUTTON | held, MAKELPARAM(x0, y0));
    constexpr int kMoves = 4;
    for (int i = 1; i <= kMoves; ++i) {
      const int x = x0 + (x1 - x0) * i / kMoves, y = y0 + (y1 - y0) * i / kMoves;
      LARGE_INTEGER sent{}, painted{};
      QueryPerformanceCounter(&sent);
      SendMessageW(pane, WM_MOUSEMOVE, MK_LBUTTON | held, MAKELPARAM(x, y));
      if (paintedMs != nullptr) {
        WaitUntilPainted(pane);
        QueryPerformanceCounter(&painted);
        paintedMs->push_back(1000.0 * Seconds(sent, painted));
      }
    }
    if (esc) {
      const UINT scan = MapVirtualKeyW(VK_ESCAPE, MAPVK_VK_TO_VSC);
      PostMessageW(pane, WM_KEYDOWN, VK_ESCAPE, 1 | (static_cast<LPARAM>(scan) << 16));
      PostMessageW(pane, WM_KEYUP, VK_ESCAPE, 1 | (static_cast<LPARAM>(scan) << 16) | (3LL << 30));
      if (!WaitUntil([&] { return !PaneHoldsMouse(pane); }, 5000)) {
        why = "Esc did not end the drag";
        return false;
      }
    }
    SendMessageW(pane, WM_LBUTTONUP, held, MAKELPARAM(x1, y1));
    if (PaneHoldsMouse(pane)) {
      why = "the pane still holds the mouse";
      return false;
    }
    return true;
  }

  // Returns once the pane has painted what it was asked to: the paint is asked for at once (a
  // sent WM_PAINT, when the pane's window has something left to paint), then the pane is asked
  // until it says that nothing is left to paint (it answers only between two paints). While its
  // host layer is still drawn, that is when the layer is finished and painted.
  static void WaitUntilPainted(HWND pane) {
    RedrawWindow(pane, nullptr, nullptr, RDW_UPDATENOW);
    DWORD_PTR drawing = 1;
    while (SendMessageTimeoutW(pane, ui::kPaneDrawingQuery, 0, 0, SMTO_NORMAL, 10000, &drawing) &&
           drawing != 0) {
      Sleep(1);
    }
  }

  // The mouse pointer itself is put on the pane's pixel, so that the pane keeps what it shows
  // while the mouse is over it (the grips) until the pointer leaves; the move is handled and
  // painted when this returns.
  bool Hover(const std::wstring& arg, std::string& why) {
    HWND pane = Find(L"PreviewPane");
    if (pane == nullptr || !IsWindowVisible(pane)) {
      why = "no pane on the screen";
      return false;
    }
    POINT at{};
    if (std::swscanf(arg.c_str(), L"%ld,%ld", &at.x, &at.y) != 2) {
      why = "not X,Y";
      return false;
    }
    POINT screen = at;
    ClientToScreen(pane, &screen);
    // The pointer is put there again while it does not stay: the screen may move it back once
    // (to where it stood) after the first move.
    const auto there = [&] {
      POINT cursor{};
      return GetCursorPos(&cursor) && cursor.x == screen.x && cursor.y == screen.y;
    };
    for (int tries = 0; tries < 5; ++tries) {
      SetCursorPos(screen.x, screen.y);
      Sleep(300);
      if (there()) break;
    }
    SendMessageW(pane, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    WaitUntilPainted(pane);
    if (!there()) {
      why = "the mouse pointer does not stay on the pane's pixel";
      return false;
    }
    return true;
  }

  // The pane's thread captures the mouse for it (a drag under way).
  static bool PaneHoldsMouse(HWND pane) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    return GetGUIThreadInfo(GetWindowThreadProcessId(pane, nullptr), &info) &&
           info.hwndCapture == pane;
  }

  // Asks done every 10 ms until it holds or limitMs passed.
  template <typename Done>
  static bool WaitUntil(Done done, int limitMs) {
    for (int waited = 0; waited < limitMs; waited += 10) {
      if (done()) return true;
      Sleep(10);
    }
    return done();
  }

  bool Answers(int limitMs, int seconds, std::string& why) {
    LARGE_INTEGER begin{}, now{};
    QueryPerformanceCounter(&begin);
    double slowest = 0.0;
    int asked = 0;
    do {
      LARGE_INTEGER sent{};
      QueryPerformanceCounter(&sent);
      DWORD_PTR result = 0;
      const LRESULT answered =
          SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
      QueryPerformanceCounter(&now);
      if (answered == 0) {
        why = "the window did not answer within 10 s";
        return false;
      }
      slowest = std::max(slowest, 1000.0 * Seconds(sent, now));
      ++asked;
      Sleep(5);
    } while (Seconds(begin, now) < seconds);
    char text[80];
    std::snprintf(text, sizeof text, "slowest answer %.1f ms of %d", slowest, asked);
    why = text;
    return slowest <= limitMs;
  }

  // True while the pane says its picture is not yet the finished one for its view.
  bool PaneDrawing() const {
    HWND pane = Find(L"PreviewPane");
    if (pane == nullptr || !IsWindowVisible(pane)) return false;
    DWORD_PTR answer = 1;
    if (!SendMessageTimeoutW(pane, ui::kPaneDrawingQuery, 0, 0, SMTO_NORMAL, 5000, &answer))
      return true;
    return answer != 0;
  }

  // True when the pane's bottom row shows the drawing bar: every pixel in one of its colours.
  bool ShowsDrawingBar(const std::vector<DWORD>& pixels) const {
    HWND pane = Find(L"PreviewPane");
    RECT rect{};
    if (pane == nullptr || pixels.empty() || !GetWindowRect(pane, &rect)) return false;
    const size_t width = static_cast<size_t>(rect.right - rect.left);
    if (width == 0 || pixels.size() < width) return false;
    return std::all_of(pixels.end() - static_cast<std::ptrdiff_t>(width), pixels.end(),
                       [](DWORD pixel) {
                         const DWORD colour = pixel & 0xFFFFFF;
                         return colour == preview::style::kDrawingBarTrack ||
                                colour == preview::style::kDrawingBarDone;
                       });
  }

  // Waits until the pane says its picture is finished and its pixels then stay the same for half
  // a second; fails past limitMs, or when the drawing bar still shows, or (barWanted) when the
  // bar was never seen while the picture was drawn.
  bool PaneSettles(int limitMs, bool barWanted, std::string& why) {
    LARGE_INTEGER begin{}, changed{}, drawn{}, now{};
    QueryPerformanceCounter(&begin);
    changed = drawn = now = begin;
    std::vector<DWORD> last = PanePixels();
    bool drawing = PaneDrawing(), barSeen = ShowsDrawingBar(last);
    while ((drawing || Seconds(changed, now) < 0.5) &&
           1000.0 * Seconds(begin, now) < limitMs + 1000.0) {
      Sleep(20);
      std::vector<DWORD> pixels = PanePixels();
      QueryPerformanceCounter(&now);
      barSeen = barSeen || ShowsDrawingBar(pixels);
      if (pixels != last) {
        changed = now;
        last = std::move(pixels);
      }
      if (drawing && !PaneDrawing()) {
        drawing = false;
        drawn = now;
      }
    }
    const double drawnMs = 1000.0 * Seconds(begin, drawn);
    const double ms = std::max(drawnMs, 1000.0 * Seconds(begin, changed));
    const bool barLeft = ShowsDrawingBar(last);
    char text[160];
    std::snprintf(text, sizeof text, "drawn in %.0f ms, changed for %.0f ms%s%s%s", drawnMs,
                  1000.0 * Seconds(begin, changed), drawing ? ", still drawing" : "",
                  barSeen ? ", drawing bar seen" : ", drawing bar not seen",
                  barLeft ? ", drawing bar left on the finished picture" : "");
    why = text;
    return !drawing && ms <= limitMs && !barLeft && (barSeen || !barWanted);
  }

  bool Timed(const std::wstring& step, std::string& why) {
    if (step.rfind(L"drag:", 0) == 0) return TimedDrag(step.substr(5), why);
    // The steps as one sent message each: SendMessage returns once the window has handled it.
    std::wstring sent = step;
    if (sent.rfind(L"click:", 0) == 0) sent = L"click-sent:" + sent.substr(6);
    LARGE_INTEGER frequency{}, start{}, end{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    const bool ok = Step(sent, why);
    QueryPerformanceCounter(&end);
    if (!ok) return false;
    const double ms = 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                      static_cast<double>(frequency.QuadPart);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    why = text;
    return true;
  }

  // A drag whose every move is timed until the pane has painted it; prints the times in order.
  bool TimedDrag(const std::wstring& arg, std::string& why) {
    std::vector<double> paintedMs;
    if (!Drag(arg, why, &paintedMs)) return false;
    why = "moves painted in";
    for (const double ms : paintedMs) {
      char text[24];
      std::snprintf(text, sizeof text, " %.1f", ms);
      why += text;
    }
    why += " ms";
    return true;
  }

  bool ExpectDpi(const std::wstring& dpi, std::string& why) {
    if (Dpi() == _wtoi(dpi.c_str())) return true;
    why = "laid out at " + std::to_string(Dpi()) + " DPI";
    return false;
  }

  bool ExpectLayout(std::string& why) {
    const int dpi = Dpi();
    Fonts fonts(dpi);
    for (const form1_layout::Place& place : form1_layout::kPlaces) {
      const std::wstring name = WideOf(place.name);
      if (place.name == u"PreviewPane") continue;  // no control of the settings; expect-pane
      HWND control = Find(name);
      if (control == nullptr) {
        why = Utf8(name) + " is not at its place";
        return false;
      }
      const HFONT font = place.name == u"Label15"   ? fonts.label15
                         : place.name == u"Button3" ? fonts.button3
                                                    : fonts.window;
      std::string fault = LayoutFault(place, control, font, dpi);
      if (!fault.empty()) {
        why = Utf8(name) + ": " + fault;
        return false;
      }
    }
    return true;
  }

  // The window's two fonts at dpi, made here from the layout's own font table.
  struct Fonts {
    explicit Fonts(int dpi)
        : window(Make(form1_layout::kWindowFont, dpi)),
          label15(Make(form1_layout::kLabel15Font, dpi)),
          button3(Make(form1_layout::kButton3Font, dpi)) {}
    ~Fonts() {
      DeleteObject(window);
      DeleteObject(label15);
      DeleteObject(button3);
    }
    static HFONT Make(const form1_layout::FontSpec& spec, int dpi) {
      return CreateFontW(-AtDpi(spec.height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                         static_cast<DWORD>(spec.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                         DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, WideOf(spec.name).c_str());
    }
    HFONT window;
    HFONT label15;
    HFONT button3;
  };

  // The extent of text in font and the font's line height.
  static SIZE Extent(HFONT font, const std::wstring& text) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    extent.cy = metrics.tmHeight;
    return extent;
  }

  // The box text takes in font when it is wrapped at its blanks to lines of at most width (a
  // word wider than that stays whole and makes the box wider).
  static SIZE WrappedExtent(HFONT font, const std::wstring& text, int width) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT box{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return SIZE{box.right - box.left, box.bottom - box.top};
  }

  // What is wrong with one control's window against its designed place at dpi ("" when nothing).
  std::string LayoutFault(const form1_layout::Place& place, HWND control, HFONT font,
                          int dpi) const {
    RECT rect{};
    GetWindowRect(control, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int designedWidth = AtDpi(place.left + place.width, dpi) - AtDpi(place.left, dpi);
    const int designedHeight = AtDpi(place.top + place.height, dpi) - AtDpi(place.top, dpi);
    const std::string size = std::to_string(width) + " x " + std::to_string(height) +
                             ", designed " + std::to_string(designedWidth) + " x " +
                             std::to_string(designedHeight);
    std::wstring caption = WindowText(control);
    std::erase(caption, L'&');
    const SIZE text = Extent(font, caption);
    RECT client{};
    GetClientRect(control, &client);
    const std::wstring kind = ClassOf(control);

    if (kind == L"Static") {
      // A label grows to show its caption and a whole line of its font.
      if (width < designedWidth - 1 || height < designedHeight - 1) return "smaller: " + size;
      if (height < text.cy) return "shorter than its font's line of " + std::to_string(text.cy);
      if (text.cx > client.right) return "caption cut off: " + std::to_string(text.cx) + " wide";
      return {};
    }
    if (std::abs(width - designedWidth) > 1 || std::abs(height - designedHeight) > 1) {
      return size;
    }
    if (kind == L"Edit") {
      POINT corner{0, 0};
      ClientToScreen(control, &corner);
      const int above = corner.y - rect.top;
      const int below = rect.bottom - (corner.y + client.bottom);
      // An edit draws its line at the top of its client area: the client area is one line high
      // and centred, or the text is cut off or sits high.
      if (client.bottom < text.cy || client.bottom > text.cy + 1) {
        return "client area " + std::to_string(client.bottom) + " high for a line of " +
               std::to_string(text.cy);
      }
      if (std::abs(above - below) > 1) {
        return "text not centred: " + std::to_string(above) + " above, " + std::to_string(below) +
               " below";
      }
    }
    if (kind == L"Button" && !caption.empty()) {
      // A check box or radio button draws its box before the caption.
      const LONG style = GetWindowLongW(control, GWL_STYLE);
      const LONG type = style & BS_TYPEMASK;
      const int box = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? 0 : AtDpi(16, dpi);
      if ((style & BS_MULTILINE) != 0) {
        // A multi-line button wraps its caption at the blanks inside its edge (2 pixels on each
        // side): every line must fit across and all the lines together up and down.
        constexpr int kEdge = 2;
        const int across = client.right - 2 * kEdge - box, up = client.bottom - 2 * kEdge;
        const SIZE wrapped = WrappedExtent(font, caption, across);
        if (wrapped.cx > across || wrapped.cy > up) {
          return "wrapped caption cut off: " + std::to_string(wrapped.cx + box) + " x " +
                 std::to_string(wrapped.cy) + " in " + size;
        }
        return {};
      }
      if (text.cx + box > width || text.cy > height) {
        return "caption cut off: " + std::to_string(text.cx + box) + " x " +
               std::to_string(text.cy) + " in " + size;
      }
    }
    return {};
  }

  bool ExpectPlace(const std::wstring& where, std::string& why) {
    RECT rect{};
    GetWindowRect(window_, &rect);
    const int left = _wtoi(where.c_str());
    const int top = _wtoi(where.substr(where.find(L',') + 1).c_str());
    if (rect.left == left && rect.top == top) return true;
    why = "at " + std::to_string(rect.left) + "," + std::to_string(rect.top);
    return false;
  }

  bool ExpectOnScreen(std::string& why) {
    RECT rect{};
    GetWindowRect(window_, &rect);
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    if (rect.left >= work.left && rect.top >= work.top && rect.right <= work.right &&
        rect.bottom <= work.bottom) {
      return true;
    }
    why = "window " + std::to_string(rect.left) + "," + std::to_string(rect.top) + " to " +
          std::to_string(rect.right) + "," + std::to_string(rect.bottom) + " outside the work area";
    return false;
  }

  bool ExpectTitleInReach(const std::wstring& edges, std::string& why) {
    RECT bar{};
    GetWindowRect(window_, &bar);
    POINT client{0, 0};
    ClientToScreen(window_, &client);
    bar.bottom = client.y;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const std::string where = "title bar " + std::to_string(bar.left) + "," +
                              std::to_string(bar.top) + " to " + std::to_string(bar.right) + "," +
                              std::to_string(bar.bottom);
    if (bar.left < work.left || bar.top < work.top || bar.right > work.right ||
        bar.bottom > work.bottom) {
      why = where + " outside the work area";
      return false;
    }
    const struct {
      const wchar_t* name;
      bool touches;
    } sides[] = {{L"left", bar.left == work.left},
                 {L"top", bar.top == work.top},
                 {L"right", bar.right == work.right},
                 {L"bottom", bar.bottom == work.bottom}};
    for (const auto& side : sides) {
      if (edges.find(side.name) != std::wstring::npos && !side.touches) {
        why = where + " off the " + Utf8(side.name) + " edge of the work area";
        return false;
      }
    }
    return true;
  }

  bool Shot(const std::wstring& file, std::string& why) {
    RECT rect{};
    GetWindowRect(window_, &rect);
    FILE* out = _wfopen(file.c_str(), L"w");
    if (out == nullptr) {
      why = "cannot write " + Utf8(file);
      return false;
    }
    std::fprintf(out, "%ldx%ld+%ld+%ld\n", rect.right - rect.left, rect.bottom - rect.top,
                 rect.left, rect.top);
    std::fclose(out);
    const std::wstring done = file + L".done";
    if (!WaitFor([&] { return GetFileAttributesW(done.c_str()) != INVALID_FILE_ATTRIBUTES; },
                 20000)) {
      why = "no screenshot taken";
      return false;
    }
    return true;
  }

  // The version resource as the file's properties show it.
  static bool ExpectVersion(const std::wstring& file, const std::wstring& version,
                            std::string& why) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    std::vector<unsigned char> info(size);
    if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, info.data())) {
      why = "no version resource in " + Utf8(file);
      return false;
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length)) {
      why = "no fixed version";
      return false;
    }
    const auto fourParts = [](DWORD high, DWORD low) {
      return std::to_wstring(HIWORD(high)) + L"." + std::to_wstring(LOWORD(high)) + L"." +
             std::to_wstring(HIWORD(low)) + L"." + std::to_wstring(LOWORD(low));
    };
    const std::wstring fileVersion = fourParts(fixed->dwFileVersionMS, fixed->dwFileVersionLS);
    const std::wstring productVersion =
        fourParts(fixed->dwProductVersionMS, fixed->dwProductVersionLS);
    if (fileVersion != version + L".0" || productVersion != version + L".0") {
      why = "file version " + Utf8(fileVersion) + ", product version " + Utf8(productVersion);
      return false;
    }
    const auto text = [&](const wchar_t* key) {
      wchar_t* value = nullptr;
      UINT chars = 0;
      const std::wstring path = std::wstring(L"\\StringFileInfo\\041104B0\\") + key;
      if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &chars) ||
          value == nullptr) {
        return std::wstring();
      }
      return std::wstring(value);
    };
    const struct {
      const wchar_t* key;
      std::wstring expected;  // empty: any text but the empty one
    } texts[] = {{L"FileVersion", version},
                 {L"ProductVersion", version},
                 {L"ProductName", L"ArcDim"},
                 {L"FileDescription", L""},
                 {L"LegalCopyright", L""}};
    for (const auto& t : texts) {
      const std::wstring shown = text(t.key);
      if (shown.empty() || (!t.expected.empty() && shown != t.expected)) {
        why = Utf8(t.key) + " \"" + Utf8(shown) + "\"";
        return false;
      }
    }
    return true;
  }

  std::string scenario_;
  bool failed_ = false;
  int failedScenarios_ = 0;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  int announcedDpi_ = 0;
  std::vector<DWORD> panePixels_;    // the pane as pane-changes last saw it
  std::optional<PointsBox> points_;  // where pane-points saw the indicated points
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: arcdim-e2e-driver scenario:NAME start:ArcDim.exe STEP...\n");
    return 2;
  }
  // The driver sees the screen in real pixels, as the dialog does, whatever the density.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  Driver driver;
  return driver.Run(std::vector<std::wstring>(argv + 1, argv + argc));
}
