// The main window's title and the designed place of every control, in units of 96 DPI. The
// window (Unit1.h) builds its controls from this table and the end-to-end driver looks controls
// up by it, so the two never disagree. Header only, with nothing but the standard library, so
// that a separate Win32 program can include it.
#pragma once

#include <cstdint>
#include <string_view>

namespace form1_layout {

// The window's title, which is also the application's title.
inline constexpr char16_t kTitle[] = u"Tavu－円弧引出寸法の作図２";

// The client area's size.
inline constexpr int32_t kClientWidth = 315;
inline constexpr int32_t kClientHeight = 334;

// A font by name, character height (96-DPI units) and Windows character-set number.
struct FontSpec {
  std::u16string_view name;
  int32_t height;
  int32_t charset;
};

// The window's font, which every control uses but Label15.
inline constexpr FontSpec kWindowFont{u"Tahoma", 13, 1};
// Label15's own font, in the Shift-JIS character set.
inline constexpr FontSpec kLabel15Font{u"ＭＳ ゴシック", 11, 128};
// The preview button's own font: the window's face, small enough that its caption, wrapped at
// the blank, fits the room right of Cancel in two lines.
inline constexpr FontSpec kButton3Font{u"Tahoma", 11, 1};

// One control: its name, its parent (empty for the window itself) and its left, top, width and
// height inside the parent's client area.
struct Place {
  std::u16string_view name;
  std::u16string_view parent;
  int32_t left;
  int32_t top;
  int32_t width;
  int32_t height;
};

// In the order of the window's field list.
inline constexpr Place kPlaces[] = {
    {u"Panel2", u"", 0, 293, 315, 41},
    {u"Button1", u"Panel2", 4, 4, 85, 35},
    {u"Button2", u"Panel2", 100, 4, 130, 35},
    {u"Button3", u"Panel2", 234, 4, 77, 35},
    {u"Panel1", u"", 0, 0, 315, 293},
    {u"LabelM", u"Panel1", 1, 276, 313, 16},
    {u"Label6", u"Panel1", 8, 8, 30, 16},
    {u"Label7", u"Panel1", 8, 32, 30, 16},
    {u"Label2", u"Panel1", 136, 8, 102, 16},
    {u"Label1", u"Panel1", 8, 116, 60, 16},
    {u"Label11", u"Panel1", 136, 60, 60, 16},
    {u"Label12", u"Panel1", 136, 84, 60, 16},
    {u"Label3", u"Panel1", 8, 208, 150, 16},
    {u"Label5", u"Panel1", 8, 232, 171, 16},
    {u"Label9", u"Panel1", 8, 256, 169, 16},
    {u"Label4", u"Panel1", 258, 207, 52, 16},
    {u"Label8", u"Panel1", 258, 232, 52, 16},
    {u"Label10", u"Panel1", 258, 256, 52, 16},
    {u"Label13", u"Panel1", 8, 140, 163, 16},
    {u"Label14", u"Panel1", 8, 160, 87, 16},
    {u"Label15", u"Panel1", 8, 54, 60, 11},
    {u"Label16", u"Panel1", 8, 92, 30, 16},
    {u"Label17", u"Panel1", 8, 68, 25, 16},
    {u"Label18", u"Panel1", 82, 68, 52, 16},
    {u"Label19", u"Panel1", 88, 92, 6, 16},
    {u"Label20", u"Panel1", 128, 116, 154, 16},
    {u"ComboBox1", u"Panel1", 48, 4, 81, 24},
    {u"ComboBox2", u"Panel1", 48, 28, 81, 24},
    {u"ComboBox3", u"Panel1", 136, 28, 169, 24},
    {u"Edit1", u"Panel1", 72, 112, 57, 24},
    {u"Edit2", u"Panel1", 200, 56, 105, 24},
    {u"Edit3", u"Panel1", 200, 80, 105, 24},
    {u"Edit4", u"Panel1", 200, 204, 57, 24},
    {u"Edit5", u"Panel1", 200, 228, 57, 24},
    {u"Edit6", u"Panel1", 200, 252, 57, 24},
    {u"ComboBox4", u"Panel1", 200, 136, 105, 24},
    {u"RadioButton1", u"Panel1", 200, 160, 49, 17},
    {u"RadioButton2", u"Panel1", 256, 160, 49, 17},
    {u"Edit7", u"Panel1", 48, 64, 33, 24},
    {u"Edit8", u"Panel1", 48, 88, 33, 24},
    {u"CheckBox1", u"Panel1", 8, 184, 153, 17},
    {u"CheckBox2", u"Panel1", 200, 184, 97, 17},
    // The preview pane, right of the settings; shown, it widens the client area by its width.
    {u"PreviewPane", u"", 315, 0, 400, 334},
};

// The place of the named control, or null when the table has no control of that name.
constexpr const Place* FindPlace(std::u16string_view name) {
  for (const Place& place : kPlaces) {
    if (place.name == name) return &place;
  }
  return nullptr;
}

// The client area's width with the preview pane shown or hidden: the pane stands right of the
// settings and widens the window by its own width. The window and the end-to-end driver both
// size the window by it, at any density.
constexpr int32_t ClientWidth(bool paneShown) {
  return kClientWidth + (paneShown ? FindPlace(u"PreviewPane")->width : 0);
}

}  // namespace form1_layout
