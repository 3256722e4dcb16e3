// The settings file: the user's last dialog choices and the window position, one value per line
// in a fixed order of 17 lines and an 18th for the preview pane, beside the executable under its
// name with ".dat".
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "platform/Platform.h"
#include "util/MyFunc.h"
#include "util/OneLine.h"

namespace {

constexpr size_t kSettingsLines = 17;
// The line after them: whether the preview pane was open ("1" or "0"). A file of 17 lines, as
// earlier versions wrote it, opens the pane closed; readers that take 17 lines are unaffected.
constexpr size_t kPreviewLine = kSettingsLines + 1;
// The most of a line that is read: far more than any field holds (at most 32 characters). Only
// the lines used are read, so that a huge file under the name costs no more than a small one.
constexpr size_t kSettingsLineUnits = 1024;

// The unit line's texts: "mm" selects millimetres; anything else metres.
constexpr char16_t kUnitMillimetres[] = u"mm";
constexpr char16_t kUnitMetres[] = u"ｍ";

}  // namespace

void TForm1::OpenDatFile() {
  Fmx = 50;
  Fmy = 50;
  cb1 = kDefaultListEntry;
  cb2 = kDefaultListEntry;
  cb3 = kDefaultListEntry;
  cb4 = kDefaultListEntry;
  PreviewOpen = false;
  if (!FileThere(DatFile)) return;

  std::vector<std::u16string> lines;
  platform::TextEncoding encoding = platform::TextEncoding::Utf8;
  if (!platform::LoadFirstTextLines(DatFile, kPreviewLine, kSettingsLineUnits, lines, encoding)) {
    return;
  }

  // Each line sets one value by its number; a short file leaves the rest at their defaults, and
  // lines after the last known one are not read.
  ui::Edit* const editLines[] = {&Edit1, &Edit2, &Edit3, &Edit4,
                                 &Edit5, &Edit6, &Edit7, &Edit8};  // lines 7 to 14
  const size_t count = std::min(lines.size(), kPreviewLine);
  for (size_t i = 0; i < count; ++i) {
    const std::u16string& line = lines[i];
    const size_t number = i + 1;
    switch (number) {
      case 1:
        Fmx = ToInt(line);
        break;
      case 2:
        Fmy = ToInt(line);
        break;
      case 3:
        cb1 = ToInt(line);
        break;
      case 4:
        cb2 = ToInt(line);
        break;
      case 5:
        cb3 = ToInt(line);
        break;
      case 6:
        cb4 = ToInt(line);
        break;
      case 15:
        if (StripSpaces(line) == kUnitMillimetres) {
          RadioButton1.Check();
        } else {
          RadioButton2.Check();
        }
        break;
      case 16:
        CheckBox1.Checked = ToInt(line) != 0;
        break;
      case 17:
        CheckBox2.Checked = ToInt(line) != 0;
        break;
      case kPreviewLine:
        PreviewOpen = ToInt(line) != 0;
        break;
      default:
        editLines[number - 7]->Text = line;
        break;
    }
  }
}

void TForm1::SaveDatFile() {
  const std::array<std::u16string, kPreviewLine> lines = {
      IntStr(Fmx),
      IntStr(Fmy),
      IntStr(ComboBox1.ItemIndex),
      IntStr(ComboBox2.ItemIndex),
      IntStr(ComboBox3.ItemIndex),
      IntStr(ComboBox4.ItemIndex),
      // A line break inside a text would move every later value a line down on reading.
      OnOneLine(Edit1.Text),
      OnOneLine(Edit2.Text),
      OnOneLine(Edit3.Text),
      OnOneLine(Edit4.Text),
      OnOneLine(Edit5.Text),
      OnOneLine(Edit6.Text),
      OnOneLine(Edit7.Text),
      OnOneLine(Edit8.Text),
      RadioButton2.Checked ? kUnitMetres : kUnitMillimetres,
      CheckBox1.Checked ? u"1" : u"0",
      CheckBox2.Checked ? u"1" : u"0",
      PreviewOpen ? u"1" : u"0",
  };
  // A file left under the name after a failed save would be stale or partial: the next start
  // is better off with the defaults.
  if (!platform::SaveTextLines(DatFile, lines, platform::TextEncoding::Utf8)) {
    UnwrittenFiles.push_back(DatFile);
    if (FileThere(DatFile)) RemoveFile(DatFile);
  }
}
