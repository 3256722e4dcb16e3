// The settings file: the user's last dialog choices and the window position, one value per line
// in a fixed order of 17 lines, an 18th for whether the preview pane was open and a 19th and 20th
// for its size, beside the executable under its name with ".dat". One table says what each line
// holds: its default, its reading and its writing.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "app/ArcDimension.h"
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

// The window's position when the file gives none: near the top left corner of the screen.
constexpr int32_t kDefaultWindowPosition = 50;

// One line of the file: the value the window takes when the file has no such line (no file, a
// short one), how the window takes the line, and what the window writes there. The three stand
// side by side, so that they cannot drift apart; a line without its default does not compile.
struct SettingsLine {
  void (*byDefault)(TForm1& form);
  void (*read)(TForm1& form, const std::u16string& line);
  std::u16string (*write)(const TForm1& form);
};

std::u16string Flag(bool on) {
  return on ? u"1" : u"0";
}

// A dimension value's default (ArcDimension.h) as its field shows it.
std::u16string FieldText(double value) {
  return RealStr(value);
}
std::u16string FieldText(const std::u16string& text) {
  return text;
}

}  // namespace

// The file's lines in their order. A friend of the window: the stored position and the lists'
// stored entries are its own.
struct SettingsFileTable {
  // A number's line: the window's position.
  template <int32_t TForm1::*stored>
  static constexpr SettingsLine kPositionLine = {
      [](TForm1& form) { form.*stored = kDefaultWindowPosition; },
      [](TForm1& form, const std::u16string& line) { form.*stored = ToInt(line); },
      [](const TForm1& form) { return IntStr(form.*stored); }};

  // A list's line: read as the entry to select once the lists are filled, written as the entry
  // selected now.
  template <int32_t TForm1::*stored, ui::DropDown TForm1::*list>
  static constexpr SettingsLine kListLine = {
      [](TForm1& form) { form.*stored = kDefaultListEntry; },
      [](TForm1& form, const std::u16string& line) { form.*stored = ToInt(line); },
      [](const TForm1& form) { return IntStr((form.*list).ItemIndex); }};

  // A field's line, showing the dimension's default value (a number or a text) by default. A line
  // break inside a text would move every later value a line down on reading.
  template <ui::Edit TForm1::*field, auto ArcDimensionSettings::*setting>
  static constexpr SettingsLine kEditLine = {
      [](TForm1& form) { (form.*field).Text = FieldText(ArcDimensionSettings{}.*setting); },
      [](TForm1& form, const std::u16string& line) { (form.*field).Text = line; },
      [](const TForm1& form) { return OnOneLine((form.*field).Text); }};

  // A check box's line, "1" or "0", checked by default as the dimension's default says.
  template <ui::CheckBox TForm1::*box, bool ArcDimensionSettings::*setting>
  static constexpr SettingsLine kCheckLine = {
      [](TForm1& form) { (form.*box).Checked = ArcDimensionSettings{}.*setting; },
      [](TForm1& form, const std::u16string& line) { (form.*box).Checked = ToInt(line) != 0; },
      [](const TForm1& form) { return Flag((form.*box).Checked); }};

  static constexpr SettingsLine kLines[] = {
      kPositionLine<&TForm1::Fmx>,
      kPositionLine<&TForm1::Fmy>,
      kListLine<&TForm1::cb1, &TForm1::ComboBox1>,
      kListLine<&TForm1::cb2, &TForm1::ComboBox2>,
      kListLine<&TForm1::cb3, &TForm1::ComboBox3>,
      kListLine<&TForm1::cb4, &TForm1::ComboBox4>,
      kEditLine<&TForm1::Edit1, &ArcDimensionSettings::ms>,
      kEditLine<&TForm1::Edit2, &ArcDimensionSettings::prefix>,
      kEditLine<&TForm1::Edit3, &ArcDimensionSettings::suffix>,
      kEditLine<&TForm1::Edit4, &ArcDimensionSettings::dt>,
      kEditLine<&TForm1::Edit5, &ArcDimensionSettings::g>,
      kEditLine<&TForm1::Edit6, &ArcDimensionSettings::o>,
      kEditLine<&TForm1::Edit7, &ArcDimensionSettings::alen>,
      kEditLine<&TForm1::Edit8, &ArcDimensionSettings::aang>,
      // The unit: its text "mm" selects millimetres; anything else metres.
      {[](TForm1& form) {
         (ArcDimensionSettings{}.metres ? form.RadioButton2 : form.RadioButton1).Check();
       },
       [](TForm1& form, const std::u16string& line) {
         if (StripSpaces(line) == kUnitMillimetres) {
           form.RadioButton1.Check();
         } else {
           form.RadioButton2.Check();
         }
       },
       [](const TForm1& form) {
         return std::u16string(form.RadioButton2.Checked ? kUnitMetres : kUnitMillimetres);
       }},
      kCheckLine<&TForm1::CheckBox1, &ArcDimensionSettings::comma>,
      kCheckLine<&TForm1::CheckBox2, &ArcDimensionSettings::unit>,
      // The pane: closed by default.
      {[](TForm1& form) { form.PreviewOpen = false; },
       [](TForm1& form, const std::u16string& line) { form.PreviewOpen = ToInt(line) != 0; },
       [](const TForm1& form) { return Flag(form.PreviewOpen); }},
      // The pane's size, as designed by default, read as it stands; OpenDatFile then takes it only
      // when it is in range.
      {[](TForm1& form) { form.PreviewSize.width = kDesignedPaneSize.width; },
       [](TForm1& form, const std::u16string& line) { form.PreviewSize.width = ToInt(line); },
       [](const TForm1& form) { return IntStr(form.PreviewSize.width); }},
      {[](TForm1& form) { form.PreviewSize.height = kDesignedPaneSize.height; },
       [](TForm1& form, const std::u16string& line) { form.PreviewSize.height = ToInt(line); },
       [](const TForm1& form) { return IntStr(form.PreviewSize.height); }},
  };
};

namespace {

constexpr const auto& kLines = SettingsFileTable::kLines;

static_assert(std::size(kLines) == kSettingsLines + kPaneLines,
              "17 lines, the pane's line and its size");

}  // namespace

size_t SettingsFileLineCount() {
  return std::size(kLines);
}

void TForm1::SetDefaultSettings() {
  for (const SettingsLine& line : kLines) line.byDefault(*this);
}

void TForm1::OpenDatFile() {
  SetDefaultSettings();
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
