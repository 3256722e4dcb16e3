#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Unit1Harness.h"
#include "exchange/PointMarkers.h"
#include "platform/Platform.h"
#include "support/TextLines.h"
#include "util/MyFunc.h"

namespace {

// The end-marker lists' entries: the line arrow, then the host's point markers.
constexpr int kMarkerEntries = 1 + kLastPointMarkerCode;

// The settings file that OK writes for the window's defaults at (50, 50).
const std::string kDefaultSettings =
    "\xEF\xBB\xBF"
    "50\r\n50\r\n0\r\n0\r\n0\r\n0\r\n1\r\n\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\nmm\r\n0\r\n0\r\n"
    "0\r\n"            // the preview pane closed
    "400\r\n334\r\n";  // at its designed size

// Shows a window over the folder's files and returns it for inspection.
std::unique_ptr<HeadlessDialog> Shown(const DialogFolder& folder) {
  auto dialog = std::make_unique<HeadlessDialog>(folder);
  dialog->Show();
  return dialog;
}

TEST(Settings, OkOnTheDefaultsWritesTheSeventeenLinesAndThePaneClosedAtItsDesignedSize) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  ASSERT_EQ(dialog.Run({}).outcome, DialogOutcome::Closed);
  EXPECT_EQ(folder.Read("ArcDim.dat"), kDefaultSettings);
}

TEST(Settings, ASavedFileReadBackRestoresEveryControlAndThePosition) {
  DialogFolder folder;
  folder.WriteHostFile();
  const std::vector<DialogInput> inputs = {
      {u"ComboBox1", u"11"},   {u"ComboBox2", u"5"}, {u"ComboBox3", u"10"}, {u"ComboBox4", u"8"},
      {u"Edit1", u"2.5"},      {u"Edit2", u" 前 "},  {u"Edit3", u"x=y"},    {u"Edit4", u"-1"},
      {u"Edit5", u"0"},        {u"Edit6", u"7"},     {u"Edit7", u"1000"},   {u"Edit8", u"179"},
      {u"RadioButton2", u"1"}, {u"CheckBox1", u"1"}, {u"CheckBox2", u"1"},
  };
  {
    HeadlessDialog dialog(folder);
    ASSERT_EQ(dialog.Run({inputs, {{-7, 12345}}, DialogEnding::Ok}).outcome, DialogOutcome::Closed);
  }
  auto dialog = Shown(folder);
  TForm1& f = *dialog->form;
  EXPECT_EQ(dialog->backend.Left(), -7);
  EXPECT_EQ(dialog->backend.Top(), 12345);
  for (const DialogInput& input : inputs) {
    const ui::Control* c = f.FindControl(input.control);
    ASSERT_NE(c, nullptr);
    std::u16string now;
    switch (c->Kind) {
      case ui::ControlKind::Edit:
        now = static_cast<const ui::Edit*>(c)->Text;
        break;
      case ui::ControlKind::DropDown:
        now = IntStr(static_cast<const ui::DropDown*>(c)->ItemIndex);
        break;
      case ui::ControlKind::CheckBox:
        now = static_cast<const ui::CheckBox*>(c)->Checked ? u"1" : u"0";
        break;
      case ui::ControlKind::RadioButton:
        now = static_cast<const ui::RadioButton*>(c)->Checked ? u"1" : u"0";
        break;
      default:
        break;
    }
    EXPECT_EQ(now, input.value) << std::string(input.control.begin(), input.control.end());
  }
  EXPECT_FALSE(f.RadioButton1.Checked);
}

// Every control as the next start shows it, by name.
std::map<std::u16string, std::u16string> ControlStates(const TForm1& f) {
  std::map<std::u16string, std::u16string> states;
  for (const ui::Control* c : f.Controls()) {
    switch (c->Kind) {
      case ui::ControlKind::Edit:
        states[c->Name] = static_cast<const ui::Edit*>(c)->Text;
        break;
      case ui::ControlKind::DropDown:
        states[c->Name] = IntStr(static_cast<const ui::DropDown*>(c)->ItemIndex);
        break;
      case ui::ControlKind::CheckBox:
        states[c->Name] = static_cast<const ui::CheckBox*>(c)->Checked ? u"1" : u"0";
        break;
      case ui::ControlKind::RadioButton:
        states[c->Name] = static_cast<const ui::RadioButton*>(c)->Checked ? u"1" : u"0";
        break;
      default:
        break;
    }
  }
  return states;
}

// Texts that could break the settings file's lines, or be lost on their way through it.
TEST(Settings, LineBreaksInATextBecomeBlanksAndEveryLaterValueStaysInPlace) {
  DialogFolder folder;
  folder.WriteHostFile();
  {
    HeadlessDialog dialog(folder);
    const DialogScript script{{{u"Edit2", u"P\r\nhq"},
                               {u"Edit3", u"\n\r"},
                               {u"Edit4", u"1\r"},
                               {u"Edit8", u"\n20"},
                               {u"RadioButton2", u"1"}},
                              {},
                              DialogEnding::Ok};
    ASSERT_EQ(dialog.Run(script).outcome, DialogOutcome::Closed);
  }
  const std::string dat = folder.Read("ArcDim.dat");
  // Every value on its own line.
  const auto lineCount = static_cast<std::ptrdiff_t>(SettingsFileLineCount());
  EXPECT_EQ(std::count(dat.begin(), dat.end(), '\n'), lineCount);
  EXPECT_EQ(std::count(dat.begin(), dat.end(), '\r'), lineCount);
  auto dialog = Shown(folder);
  const TForm1& f = *dialog->form;
  EXPECT_EQ(f.Edit2.Text, u"P  hq");
  EXPECT_EQ(f.Edit3.Text, u"  ");
  EXPECT_EQ(f.Edit4.Text, u"1 ");
  EXPECT_EQ(f.Edit7.Text, u"3");
  EXPECT_EQ(f.Edit8.Text, u" 20");
  EXPECT_TRUE(f.RadioButton2.Checked);
  EXPECT_FALSE(f.CheckBox1.Checked);

  // Saving on its own writes no line break inside a value either, however the text got there.
  TForm1 direct(folder.ExePath());
  direct.DatFile = folder.Path("direct.dat").u16string();
  direct.Edit3.Text = u"a\nb\rc";
  direct.SaveDatFile();
  const std::string saved = folder.Read("direct.dat");
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), lineCount);
  EXPECT_NE(saved.find("\r\na b c\r\n"), std::string::npos);
}

// Whatever is entered, the next start shows every control as the run that pressed OK left it.
// Enters a value, drawn from `random`, into each input of the window that the script leaves
// alone, found by its kind in `shown` (a window shown, its lists filled): an input whose value the
// settings file does not keep then does not come back.
void EnterEveryOtherInput(const TForm1& shown, DialogScript& script, std::mt19937& random) {
  std::set<std::u16string> entered;
  std::set<const ui::Control*> radioGroups;  // by parent: one checked radio button sets a group
  for (const DialogInput& input : script.inputs) entered.insert(input.control);
  for (const ui::Control* c : shown.Controls()) {
    if (c->Kind == ui::ControlKind::RadioButton && entered.contains(c->Name)) {
      radioGroups.insert(c->Parent);
    }
  }
  for (const ui::Control* c : shown.Controls()) {
    if (entered.contains(c->Name)) continue;
    if (c->Kind == ui::ControlKind::Edit) {
      script.inputs.push_back({c->Name, IntStr(static_cast<int32_t>(1 + random() % 9))});
    } else if (c->Kind == ui::ControlKind::DropDown) {
      const auto& items = static_cast<const ui::DropDown*>(c)->Items;
      if (items.empty()) continue;
      script.inputs.push_back({c->Name, IntStr(static_cast<int32_t>(random() % items.size()))});
    } else if (c->Kind == ui::ControlKind::CheckBox) {
      script.inputs.push_back({c->Name, random() % 2 ? u"1" : u"0"});
    } else if (c->Kind == ui::ControlKind::RadioButton && !radioGroups.contains(c->Parent) &&
               random() % 2) {
      script.inputs.push_back({c->Name, u"1"});
      radioGroups.insert(c->Parent);
    }
  }
}

TEST(Settings, AnyEnteredValuesComeBackExactlyOnTheNextStart) {
  const std::u16string pool[] = {
      u"a",  u"1",  u".",      u"-",      u" ",      u"\u3000",
      u"\r", u"\n", u"\r\n",   u"\t",     u"\"",     std::u16string(1, u'\0'),
      u"ｍ", u"前", u"\uFEFF", u"\uFFFD", u"\u2028", u"\U0001F600"};
  const char16_t* const edits[] = {u"Edit1", u"Edit2", u"Edit3", u"Edit4",
                                   u"Edit5", u"Edit6", u"Edit7", u"Edit8"};
  std::mt19937 random(20261217);
  std::mt19937 otherRandom(20261218);  // for the other inputs, leaving the draws above as they are
  DialogFolder shownFolder;
  shownFolder.WriteHostFile();
  const auto shown = Shown(shownFolder);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DialogFolder folder;
    folder.WriteHostFile();
    DialogScript script;
    for (const char16_t* edit : edits) {
      std::u16string value;
      const size_t length = random() % 40;
      for (size_t i = 0; i < length; ++i) value += pool[random() % std::size(pool)];
      script.inputs.push_back({edit, value});
    }
    script.inputs.push_back(
        {u"ComboBox1", IntStr(static_cast<int32_t>(random() % kMarkerEntries))});
    script.inputs.push_back({u"ComboBox4", IntStr(static_cast<int32_t>(random() % 9))});
    script.inputs.push_back({u"CheckBox2", random() % 2 ? u"1" : u"0"});
    script.inputs.push_back({random() % 2 ? u"RadioButton1" : u"RadioButton2", u"1"});
    EnterEveryOtherInput(*shown->form, script, otherRandom);
    // The range checks must pass for OK to save.
    script.inputs.push_back({u"Edit1", u"2"});
    script.inputs.push_back({u"Edit7", u"3"});
    script.inputs.push_back({u"Edit8", u"15"});
    std::map<std::u16string, std::u16string> afterOk;
    {
      HeadlessDialog dialog(folder);
      ASSERT_EQ(dialog.Run(script).outcome, DialogOutcome::Closed);
      afterOk = ControlStates(*dialog.form);
    }
    auto next = Shown(folder);
    EXPECT_EQ(ControlStates(*next->form), afterOk);
  }
}

TEST(Settings, ShortAndLongFilesSetOnlyTheLinesTheyHave) {
  DialogFolder folder;
  folder.WriteSettings({"300", "-40"});
  {
    auto dialog = Shown(folder);
    TForm1& f = *dialog->form;
    EXPECT_EQ(dialog->backend.Left(), 300);
    EXPECT_EQ(dialog->backend.Top(), -40);
    EXPECT_EQ(f.ComboBox4.ItemIndex, 0);
    EXPECT_EQ(f.Edit4.Text, u"0.5");
    EXPECT_TRUE(f.RadioButton1.Checked);
  }
  // Line 18 opens the pane, lines 19 and 20 size it, the lines after the table's last are
  // ignored; a file without the mark is read in the ANSI code page.
  const std::vector<std::string> lines = {"1", "2", "3",  "4",  "5",   "6",  "7",
                                          "8", "9", "10", "11", "12",  "13", "14",
                                          "m", "1", "0",  "99", "500", "401"};
  ASSERT_EQ(lines.size(), SettingsFileLineCount()) << "a line for each line of the table";
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  folder.Write("ArcDim.dat", bytes + "abc\n-1\n");
  auto dialog = Shown(folder);
  TForm1& f = *dialog->form;
  EXPECT_EQ(TForm1TestAccess{f}.Fmx(), 1);
  EXPECT_EQ(TForm1TestAccess{f}.Fmy(), 2);
  EXPECT_EQ(f.ComboBox1.ItemIndex, 3);
  EXPECT_EQ(f.ComboBox2.ItemIndex, 4);
  EXPECT_EQ(f.ComboBox3.ItemIndex, 5);
  EXPECT_EQ(f.ComboBox4.ItemIndex, 6);
  EXPECT_EQ(f.Edit1.Text, u"7");
  EXPECT_EQ(f.Edit8.Text, u"14");
  EXPECT_TRUE(f.RadioButton2.Checked);
  EXPECT_TRUE(f.CheckBox1.Checked);
  EXPECT_FALSE(f.CheckBox2.Checked);
  EXPECT_TRUE(f.PreviewOpen);
  EXPECT_EQ(f.PreviewSize, (PaneSize{500, 401}));
}

// The pane's state is the 18th line, written on OK only; a file of 17 lines opens it closed.
TEST(Settings, ThePanesStateIsRememberedOnTheEighteenthLine) {
  DialogFolder folder;
  folder.WriteHostFile();
  folder.WriteSettings(
      {"50", "50", "0", "0", "0", "0", "1", "", "", "0.5", "2", "2", "3", "15", "mm", "0", "0"});
  const auto settingsLines = [&] {
    std::vector<std::u16string> lines;
    platform::TextEncoding encoding;
    LoadTextLines(folder.Path("ArcDim.dat").u16string(), lines, encoding);
    return lines;
  };
  {
    auto dialog = Shown(folder);
    EXPECT_FALSE(dialog->form->PreviewOpen);
    EXPECT_FALSE(dialog->form->PreviewPane.Visible);
    EXPECT_EQ(dialog->form->ClientWidth, 315);
  }
  const struct {
    const char16_t* preview;
    DialogEnding ending;
    const char16_t* line18;  // null: the file is not written
  } runs[] = {
      {u"1", DialogEnding::Cancel, nullptr},
      {u"1", DialogEnding::Ok, u"1"},
      {u"0", DialogEnding::CloseBox, nullptr},
      {u"0", DialogEnding::Ok, u"0"},
  };
  for (const auto& run : runs) {
    folder.WriteHostFile();  // OK replaced it with its output
    const std::string before = folder.Read("ArcDim.dat");
    HeadlessDialog dialog(folder);
    ASSERT_EQ(dialog.Run({{{u"Preview", run.preview}}, {}, run.ending}).outcome,
              DialogOutcome::Closed);
    if (run.line18 == nullptr) {
      EXPECT_EQ(folder.Read("ArcDim.dat"), before);
      continue;
    }
    const std::vector<std::u16string> lines = settingsLines();
    ASSERT_EQ(lines.size(), SettingsFileLineCount());
    EXPECT_EQ(lines[17], run.line18);
    EXPECT_EQ(lines[14], u"mm");  // the 17 lines keep their meaning
    auto again = Shown(folder);
    EXPECT_EQ(again->form->PreviewOpen, lines[17] == u"1");
    EXPECT_EQ(again->form->PreviewPane.Visible, lines[17] == u"1");
    EXPECT_EQ(again->form->ClientWidth, lines[17] == u"1" ? 715 : 315);
    EXPECT_EQ(again->form->ClientHeight, 334);
  }
}

// The pane's size is kept on lines 19 and 20 in units of 96 DPI. A size that is no number, smaller
// than the designed pane or beyond any screen opens the pane at its designed size, as a whole; a
// missing line keeps its default, as every line of the file does.
TEST(Settings, AStoredPaneSizeInRangeOpensThePaneAtItOtherwiseAsDesigned) {
  const std::initializer_list<std::string> first18 = {
      "50", "50", "0", "0", "0", "0", "1", "", "", "0.5", "2", "2", "3", "15", "mm", "0", "0", "1"};
  struct Case {
    std::vector<std::string> sizeLines;
    PaneSize opened;
  };
  const Case cases[] = {
      {{}, {400, 334}},                      // a file of 18 lines
      {{"600", "450"}, {600, 450}},          //
      {{" 600", "$1C2"}, {600, 450}},        // read as the file's other numbers are
      {{"600"}, {600, 334}},                 // the height missing: its default
      {{"400", "334"}, {400, 334}},          // the least size
      {{"16384", "16384"}, {16384, 16384}},  // the largest
      {{"399", "450"}, {400, 334}},          // narrower than designed
      {{"600", "333"}, {400, 334}},          // lower than designed
      {{"16385", "450"}, {400, 334}},        // beyond any screen
      {{"600", "99999999999"}, {400, 334}},  // beyond 32 bits: read as 0
      {{"abc", "450"}, {400, 334}},          // no number
      {{"600", "450.5"}, {400, 334}},        //
      {{"-600", "-450"}, {400, 334}},        //
      {{"", ""}, {400, 334}},                //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sizeLines.empty() ? "no size lines" : c.sizeLines.front());
    DialogFolder folder;
    folder.WriteHostFile();
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& line : first18) bytes += line + "\r\n";
    for (const std::string& line : c.sizeLines) bytes += line + "\r\n";
    folder.Write("ArcDim.dat", bytes);
    auto dialog = Shown(folder);
    const TForm1& f = *dialog->form;
    EXPECT_EQ(f.PreviewSize, c.opened);
    // The settings keep their width; the pane takes the rest, at the size it opened at.
    EXPECT_TRUE(f.Resizable);
    EXPECT_EQ(f.ClientWidth, 315 + c.opened.width);
    EXPECT_EQ(f.ClientHeight, c.opened.height);
    EXPECT_EQ(dialog->backend.ClientWidth(), f.ClientWidth);
    EXPECT_EQ(dialog->backend.ClientHeight(), f.ClientHeight);
  }
}

// The user sizes the window with the pane open; OK keeps the pane's room, and the next start opens
// the window at that size. Closed, the window is as designed and cannot be sized, and the pane
// keeps its size for when it opens again.
TEST(Settings, TheSizeTheUserGaveThePaneIsSavedOnOkAndOpenedAgain) {
  const auto sizeLines = [](const DialogFolder& folder) {
    std::vector<std::u16string> lines;
    platform::TextEncoding encoding;
    LoadTextLines(folder.Path("ArcDim.dat").u16string(), lines, encoding);
    return lines.size() == SettingsFileLineCount() ? lines[17] + u" " + lines[18] + u" " + lines[19]
                                                   : u"?";
  };
  struct Run {
    const char16_t* preview;  // entered before the window is sized
    std::pair<int32_t, int32_t> sizedTo;
    DialogEnding ending;
    const char16_t* saved;  // lines 18 to 20 after the run
  };
  const Run runs[] = {
      {u"1", {900, 500}, DialogEnding::Ok, u"1 585 500"},
      {u"1", {1200, 900}, DialogEnding::Cancel, u"1 585 500"},  // Cancel saves nothing
      {u"1", {1000, 200}, DialogEnding::Ok, u"1 685 334"},      // no lower than designed
      {u"1", {100, 100}, DialogEnding::Ok, u"1 400 334"},       // the least window
      {u"1", {800, 600}, DialogEnding::Ok, u"1 485 600"},
      {u"0", {1500, 900}, DialogEnding::Ok, u"0 485 600"},  // closed: not sizable, size kept
  };
  DialogFolder folder;
  for (const Run& run : runs) {
    SCOPED_TRACE(std::string(run.saved, run.saved + std::char_traits<char16_t>::length(run.saved)));
    folder.WriteHostFile();  // OK replaced it with its output
    {
      HeadlessDialog dialog(folder);
      DialogScript script{{{u"Preview", run.preview}}, {}, run.ending};
      script.resizeTo = run.sizedTo;
      ASSERT_EQ(dialog.Run(script).outcome, DialogOutcome::Closed);
    }
    EXPECT_EQ(sizeLines(folder), run.saved);
    auto again = Shown(folder);
    const TForm1& f = *again->form;
    const PaneSize client = f.PreviewOpen ? ClientSizeWithPane(f.PreviewSize) : PaneSize{315, 334};
    EXPECT_EQ(again->backend.ClientWidth(), client.width);
    EXPECT_EQ(again->backend.ClientHeight(), client.height);
    EXPECT_EQ(f.Resizable, f.PreviewOpen);
  }
  // Opened by its button, the pane comes back at its kept size; closed again, the window is as
  // designed.
  auto dialog = Shown(folder);
  TForm1& f = *dialog->form;
  f.Click(f.Button3);
  EXPECT_EQ(dialog->backend.ClientWidth(), 315 + 485);
  EXPECT_EQ(dialog->backend.ClientHeight(), 600);
  dialog->backend.UserResizesWindow(1000, 700);
  f.Click(f.Button3);
  EXPECT_EQ(dialog->backend.ClientWidth(), 315);
  EXPECT_EQ(dialog->backend.ClientHeight(), 334);
  EXPECT_FALSE(f.Resizable);
  f.Click(f.Button3);
  EXPECT_EQ(dialog->backend.ClientWidth(), 1000);
  EXPECT_EQ(dialog->backend.ClientHeight(), 700);
}

TEST(Settings, UnitLineSelectsMillimetresOnlyForMm) {
  struct Case {
    const char* line;
    bool millimetres;
  };
  const Case cases[] = {
      {"mm", true},
      {"  mm \t", true},
      {"\xE3\x80\x80mm", true},  // ideographic space
      {"m", false},
      {"", false},
      {"MM", false},
      {"\xEF\xBD\x8D", false},  // full-width m
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DialogFolder folder;
    folder.WriteSettings(
        {"0", "0", "0", "0", "0", "0", "1", "", "", "0.5", "2", "2", "3", "15", c.line});
    auto dialog = Shown(folder);
    EXPECT_EQ(dialog->form->RadioButton1.Checked, c.millimetres);
    EXPECT_EQ(dialog->form->RadioButton2.Checked, !c.millimetres);
  }
}

TEST(Settings, NumberLinesReadThroughToIntWithZeroForUnreadable) {
  struct Case {
    const char* line16;
    bool checked;
  };
  for (const Case& c : {Case{"2", true}, Case{"-1", true}, Case{"abc", false}, Case{"0", false},
                        Case{"$1", true}}) {
    SCOPED_TRACE(c.line16);
    DialogFolder folder;
    folder.WriteSettings({"abc", "7", "0", "0", "0", "0", "1", "", "", "0.5", "2", "2", "3", "15",
                          "mm", c.line16, "1"});
    auto dialog = Shown(folder);
    EXPECT_EQ(dialog->form->CheckBox1.Checked, c.checked);
    EXPECT_TRUE(dialog->form->CheckBox2.Checked);
    EXPECT_EQ(dialog->backend.Left(), 0);
    EXPECT_EQ(dialog->backend.Top(), 7);
  }
}

TEST(Settings, StoredTextsAreAppliedUncheckedAndOkJudgesThem) {
  DialogFolder folder;
  folder.WriteHostFile();
  const std::string longText(40, '9');
  folder.WriteSettings({"0", "0", "0", "0", "0", "0", "x", "", "", " 1 ", "2", "2", longText});
  HeadlessDialog dialog(folder);
  const DialogResult result = dialog.Run({});
  EXPECT_EQ(dialog.form->Edit4.Text, u" 1 ");
  EXPECT_EQ(dialog.form->Edit7.Text.size(), 40u);  // longer than the field's own limit
  EXPECT_EQ(result.outcome, DialogOutcome::FocusMoved);
  EXPECT_EQ(result.detail, u"Edit1");
}

// A stored entry outside its list selects the list's default entry, as a missing line does: OK
// then draws line arrows (no point marker of a code that does not exist) and saves 0.
TEST(Settings, AnIndexOutsideItsListSelectsTheDefaultEntry) {
  // The end markers' first index beyond their list, the text styles' (0 to 10) and the
  // precisions' (0 to 8).
  const std::string beyondTheMarkers = std::to_string(kMarkerEntries);
  const std::initializer_list<std::string> indexLines[] = {
      {"50", "50", "99", "-5", "1000000", "-1"},
      {"50", "50", beyondTheMarkers, "-2147483648", "11", "9"},
  };
  for (const auto& lines : indexLines) {
    DialogFolder folder;
    folder.WriteHostFile();
    folder.WriteSettings(lines);
    HeadlessDialog dialog(folder);
    dialog.Show();
    TForm1& f = *dialog.form;
    for (const ui::DropDown* list : {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3, &f.ComboBox4}) {
      EXPECT_EQ(list->ItemIndex, 0) << std::string(list->Name.begin(), list->Name.end());
    }
    f.PressEnter();
    ASSERT_TRUE(dialog.backend.Closed());
    const std::string output = folder.Read("JWC_TEMP.TXT");
    EXPECT_EQ(output.find("pt "), std::string::npos) << output;  // line arrows, no markers
    EXPECT_EQ(folder.Read("ArcDim.dat").substr(0, 23),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n0\r\n0\r\n0\r\n0\r\n");
  }
}

// Only the lines the settings use are read, and only the start of each: a huge file under the
// name is read as its first lines, one for each line of the table, and an endless device is not
// read at all.
TEST(Settings, OnlyTheStartOfTheFileIsRead) {
  DialogFolder folder;
  folder.WriteHostFile();
  std::string bytes =
      "\xEF\xBB\xBF"
      "7\r\n8\r\n1\r\n2\r\n3\r\n4\r\n5\r\n" +
      std::string(5000, 'p') + "\r\n";
  for (size_t line = 9; line <= SettingsFileLineCount(); ++line) bytes += "1\r\n";
  bytes += std::string(200000, '\n');  // lines no one reads
  folder.Write("ArcDim.dat", bytes);
  auto dialog = Shown(folder);
  TForm1& f = *dialog->form;
  EXPECT_EQ(TForm1TestAccess{f}.Fmx(), 7);
  EXPECT_EQ(TForm1TestAccess{f}.Fmy(), 8);
  EXPECT_EQ(f.ComboBox4.ItemIndex, 4);
  EXPECT_EQ(f.Edit1.Text, u"5");
  EXPECT_EQ(f.Edit2.Text, std::u16string(1024, u'p'));  // a line is read up to 1024 characters
  EXPECT_EQ(f.Edit8.Text, u"1");
  EXPECT_TRUE(f.PreviewOpen);

#ifndef _WIN32
  DialogFolder endless;
  endless.WriteHostFile();
  std::filesystem::create_symlink("/dev/zero", endless.Path("ArcDim.dat"));
  auto shown = Shown(endless);
  EXPECT_EQ(TForm1TestAccess{*shown->form}.Fmx(), 50);  // a device is no settings file
  EXPECT_EQ(TForm1TestAccess{*shown->form}.Fmy(), 50);
#endif
}

TEST(Settings, Utf16FilesReadLikeUtf8) {
  const std::u16string lines =
      u"5\r\n6\r\n1\r\n2\r\n3\r\n4\r\n1\r\n前\r\n\r\n0.5\r\n2\r\n2\r\n3\r\n15\r\nｍ\r\n";
  for (bool bigEndian : {false, true}) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t c : lines) {
      const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
      bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    DialogFolder folder;
    folder.Write("ArcDim.dat", bytes);
    auto dialog = Shown(folder);
    TForm1& f = *dialog->form;
    EXPECT_EQ(TForm1TestAccess{f}.Fmx(), 5);
    EXPECT_EQ(f.ComboBox4.ItemIndex, 4);
    EXPECT_EQ(f.Edit2.Text, u"前");
    EXPECT_TRUE(f.RadioButton2.Checked);
  }
}

TEST(Settings, UnreadableFileKeepsTheDefaults) {
  DialogFolder folder;
  std::filesystem::create_directories(folder.Path("ArcDim.dat"));  // a folder is no file
  auto dialog = Shown(folder);
  EXPECT_EQ(TForm1TestAccess{*dialog->form}.Fmx(), 50);
  EXPECT_EQ(dialog->form->Edit1.Text, u"1");
}

TEST(Settings, AFailedSaveDeletesTheFileUnderTheSettingsName) {
  DialogFolder folder;
  folder.WriteSettings({"10", "20"});
  auto dialog = Shown(folder);
  platform::SetWriteFailureAfterBytes(5);
  dialog->form->SaveDatFile();
  platform::SetWriteFailureAfterBytes(-1);
  EXPECT_FALSE(folder.Exists("ArcDim.dat"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path("")));  // no temporary file left either
}

}  // namespace
