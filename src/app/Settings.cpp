// The settings file: the user's last dialog choices and the window position, one value per line
// in a fixed order of 17 lines, an 18th for whether the preview pane was open and a 19th and 20th
// for its size, beside the executable under its name with ".dat". One table says what each line
// holds, for reading and for writing.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/ArcDimensionValueText.h"
#include "app/Unit1.h"
#include "platform/Platform.h"
#include "util/MyFunc.h"
#include "util/OneLine.h"

namespace {

// The lines the first versions wrote; the line after them says whether the preview pane was open
// ("1" or "0"), and the two after that give the pane's width and height in units of 96 DPI, so
// that the pane has the same size on screens of every density. A file of 17 lines, as earlier
// versions wrote it, opens the pane closed, and one of 18 lines opens it at its designed size;
// readers that take 17 or 18 lines are unaffected.
constexpr size_t kSettingsLines = 17;
constexpr size_t kPaneLines = 3;
// The most of a line that is read: far more than any field holds (at most 32 characters). Only
// the lines used are read, so that a huge file under the name costs no more than a small one.
constexpr size_t kSettingsLineUnits = 1024;

// One line of the file: how the window takes it, and what the window writes there. Reading and
// writing stand side by side, so that the two cannot drift apart.
struct SettingsLine {
  void (*read)(TForm1& form, const std::u16string& line);
  std::u16string (*write)(const TForm1& form);
};

std::u16string Flag(bool on) {
  return on ? u"1" : u"0";
}

}  // namespace

// The file's lines in their order. A friend of the window: the stored position and the lists'
// stored entries are its own.
struct SettingsFileTable {
  // A number field's line. A line break inside a text would move every later value a line down on
  // reading.
  template <ui::Edit TForm1::*field>
  static constexpr SettingsLine kEditLine = {
      [](TForm1& form, const std::u16string& line) { (form.*field).Text = line; },
      [](const TForm1& form) { return OnOneLine((form.*field).Text); }};

  // A list's line: read as the entry to select once the lists are filled, written as the entry
  // selected now.
  template <int32_t TForm1::*stored, ui::DropDown TForm1::*list>
  static constexpr SettingsLine kListLine = {
      [](TForm1& form, const std::u16string& line) { form.*stored = ToInt(line); },
      [](const TForm1& form) { return IntStr((form.*list).ItemIndex); }};

  static constexpr SettingsLine kLines[] = {
      {[](TForm1& form, const std::u16string& line) { form.Fmx = ToInt(line); },
       [](const TForm1& form) { return IntStr(form.Fmx); }},
      {[](TForm1& form, const std::u16string& line) { form.Fmy = ToInt(line); },
       [](const TForm1& form) { return IntStr(form.Fmy); }},
      kListLine<&TForm1::cb1, &TForm1::ComboBox1>,
      kListLine<&TForm1::cb2, &TForm1::ComboBox2>,
      kListLine<&TForm1::cb3, &TForm1::ComboBox3>,
      kListLine<&TForm1::cb4, &TForm1::ComboBox4>,
      kEditLine<&TForm1::Edit1>,
      kEditLine<&TForm1::Edit2>,
      kEditLine<&TForm1::Edit3>,
      kEditLine<&TForm1::Edit4>,
      kEditLine<&TForm1::Edit5>,
      kEditLine<&TForm1::Edit6>,
      kEditLine<&TForm1::Edit7>,
      kEditLine<&TForm1::Edit8>,
      // The unit: its text "mm" selects millimetres; anything else metres.
      {[](TForm1& form, const std::u16string& line) {
         if (StripSpaces(line) == kUnitMillimetres) {
           form.RadioButton1.Check();
         } else {
           form.RadioButton2.Check();
         }
       },
       [](const TForm1& form) {
         return std::u16string(form.RadioButton2.Checked ? kUnitMetres : kUnitMillimetres);
       }},
      {[](TForm1& form, const std::u16string& line) { form.CheckBox1.Checked = ToInt(line) != 0; },
       [](const TForm1& form) { return Flag(form.CheckBox1.Checked); }},
      {[](TForm1& form, const std::u16string& line) { form.CheckBox2.Checked = ToInt(line) != 0; },
       [](const TForm1& form) { return Flag(form.CheckBox2.Checked); }},
      {[](TForm1& form, const std::u16string& line) { form.PreviewOpen = ToInt(line) != 0; },
       [](const TForm1& form) { return Flag(form.PreviewOpen); }},
      // The pane's size, read as it stands; OpenDatFile then takes it only when it is in range.
      {[](TForm1& form, const std::u16string& line) { form.PreviewSize.width = ToInt(line); },
       [](const TForm1& form) { return IntStr(form.PreviewSize.width); }},
      {[](TForm1& form, const std::u16string& line) { form.PreviewSize.height = ToInt(line); },
       [](const TForm1& form) { return IntStr(form.PreviewSize.height); }},
  };
};

namespace {

constexpr const auto& kLines = SettingsFileTable::kLines;

static_assert(std::size(kLines) == kSettingsLines + kPaneLines,
              "17 lines, the pane's line and its size");

}  // namespace

void TForm1::OpenDatFile() {
  Fmx = 50;
  Fmy = 50;
  cb1 = kDefaultListEntry;
  cb2 = kDefaultListEntry;
  cb3 = kDefaultListEntry;
  cb4 = kDefaultListEntry;
  PreviewOpen = false;
  PreviewSize = kDesignedPaneSize;
  if (!FileThere(DatFile)) return;

  std::vector<std::u16string> lines;
  platform::TextEncoding encoding = platform::TextEncoding::Utf8;
  if (!platform::LoadFirstTextLines(DatFile, std::size(kLines), kSettingsLineUnits, lines,
                                    encoding)) {
    return;
  }
  // A short file leaves the rest at their defaults; lines after the last known one are not read.
  const size_t count = std::min(lines.size(), std::size(kLines));
  for (size_t i = 0; i < count; ++i) kLines[i].read(*this, lines[i]);
  // A size edited by hand that is no number, smaller than the designed pane or beyond any screen
  // opens the pane as designed.
  PreviewSize = PaneSizeOrDesigned(PreviewSize);
}

void TForm1::SaveDatFile() {
  std::vector<std::u16string> lines;
  for (const SettingsLine& line : kLines) lines.push_back(line.write(*this));
  // A file left under the name after a failed save would be stale or partial: the next start
  // is better off with the defaults.
  // Only a regular file is the settings file: a FIFO or device under its name would keep the
  // window from closing until something read it, so the save counts as failed instead.
  if (!platform::SaveTextLines(DatFile, lines, platform::TextEncoding::Utf8,
                               platform::FileKinds::RegularOnly)) {
    UnwrittenFiles.push_back(DatFile);
    if (FileThere(DatFile)) RemoveFile(DatFile);
  }
}
