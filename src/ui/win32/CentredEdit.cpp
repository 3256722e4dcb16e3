/*
 * Subclasses an edit field so that its spare height becomes non-client area. WM_NCCALCSIZE
 * computes the margins and stores them as a window property, and WM_NCPAINT reads them back to
 * fill the strips, which the edit no longer paints as they lie outside its client area.
 * Subclassing alone moves nothing: the margins appear at the next frame calculation.
 */
#include "ui/win32/CentredEdit.h"

#include <commctrl.h>

#include "ui/win32/Win32Dpi.h"

namespace ui {

namespace {

constexpr UINT_PTR kSubclassId = 0xED17;
constexpr wchar_t kMarginsProperty[] = L"ArcDimEditMargins";

// The margins last given to the field, above and below its client area.
struct Margins {
  int top = 0;
  int bottom = 0;
};

Margins StoredMargins(HWND edit) {
  // The top margin sits in the low 16 bits and the bottom in the next 16, so 2 and 3 are stored as
  // 0x00030002. A field without the property yields 0, meaning no margins.
  const auto packed = reinterpret_cast<uintptr_t>(GetPropW(edit, kMarginsProperty));
  return {static_cast<int>(packed & 0xFFFF), static_cast<int>((packed >> 16) & 0xFFFF)};
}

void StoreMargins(HWND edit, Margins margins) {
  const uintptr_t packed = static_cast<uintptr_t>(margins.top & 0xFFFF) |
                           (static_cast<uintptr_t>(margins.bottom & 0xFFFF) << 16);
  SetPropW(edit, kMarginsProperty, reinterpret_cast<HANDLE>(packed));
}

// Shrinks the client area that the frame leaves to one line of the field's font, centred.
void CentreClientArea(HWND edit, RECT& client) {
  const HFONT font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
  const int line = LineHeightOf(edit, font);
  const int spare = (client.bottom - client.top) - line;
  Margins margins;
  // With 21 pixels of client height and a line of 16, the spare 5 splits into 2 above and 3 below.
  // A spare of 1 or less, or an unknown line height, leaves the client area whole.
  if (line > 0 && spare > 1) {
    margins.top = spare / 2;
    margins.bottom = spare - margins.top;
  }
  client.top += margins.top;
  client.bottom -= margins.bottom;
  StoreMargins(edit, margins);
}

// Paints the margins in the field's own background, after the frame is drawn.
void PaintMargins(HWND edit) {
  const Margins margins = StoredMargins(edit);
  if (margins.top == 0 && margins.bottom == 0) return;
  RECT client{};
  GetClientRect(edit, &client);
  // A window DC has its origin at the window's corner, frame included, so the client rectangle
  // goes to screen coordinates and then back by the window's position.
  MapWindowPoints(edit, nullptr, reinterpret_cast<POINT*>(&client), 2);
  RECT window{};
  GetWindowRect(edit, &window);
  OffsetRect(&client, -window.left, -window.top);

  HDC dc = GetWindowDC(edit);
  if (dc == nullptr) return;
  // Asks the parent for the brush as the edit itself does, so the strips match the field's colour.
  // The brush is borrowed and not deleted here.
  HBRUSH background = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(edit), WM_CTLCOLOREDIT,
                                                            reinterpret_cast<WPARAM>(dc),
                                                            reinterpret_cast<LPARAM>(edit)));
  if (background == nullptr) background = GetSysColorBrush(COLOR_WINDOW);
  const RECT above{client.left, client.top - margins.top, client.right, client.top};
  const RECT below{client.left, client.bottom, client.right, client.bottom + margins.bottom};
  FillRect(dc, &above, background);
  FillRect(dc, &below, background);
  ReleaseDC(edit, dc);
}

LRESULT CALLBACK CentredEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR) {
  switch (message) {
    case WM_NCCALCSIZE: {
      // The default handling must come first: it turns the proposed window rectangle into the
      // client area inside the frame, which is then narrowed.
      const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
      RECT& client = wParam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                            : *reinterpret_cast<RECT*>(lParam);
      CentreClientArea(edit, client);
      return result;
    }
    case WM_NCPAINT: {
      const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
      PaintMargins(edit);
      return result;
    }
    case WM_NCDESTROY:
      // The subclass and its property must be removed before the window is gone; the message still
      // goes on to the edit's own procedure below.
      RemoveWindowSubclass(edit, CentredEditProc, kSubclassId);
      RemovePropW(edit, kMarginsProperty);
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void CentreEditText(HWND edit) {
  SetWindowSubclass(edit, CentredEditProc, kSubclassId, 0);
}

}  // namespace ui
