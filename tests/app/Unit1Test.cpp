#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Unit1Harness.h"
#include "platform/Platform.h"
#include "ui/DpiScale.h"
#include "util/Utf.h"

namespace {

using Inputs = std::vector<DialogInput>;

TEST(Unit1Show, WithoutSettingsFileTheWindowOpensOnItsDefaults) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  TForm1& f = *dialog.form;

  EXPECT_EQ(dialog.backend.Left(), 50);
  EXPECT_EQ(dialog.backend.Top(), 50);
  EXPECT_EQ(f.ComboBox1.ItemIndex, 0);
  EXPECT_EQ(f.ComboBox1.Items.at(0), u"線矢印");
  EXPECT_EQ(f.ComboBox2.ItemIndex, 0);
  EXPECT_EQ(f.ComboBox3.ItemIndex, 0);
  EXPECT_EQ(f.ComboBox4.ItemIndex, 0);  // "1": no decimals
  EXPECT_EQ(f.ComboBox4.Items.at(0), u"1");
  const std::u16string texts[] = {f.Edit1.Text, f.Edit2.Text, f.Edit3.Text, f.Edit4.Text,
                                  f.Edit5.Text, f.Edit6.Text, f.Edit7.Text, f.Edit8.Text};
  EXPECT_EQ(std::vector<std::u16string>(std::begin(texts), std::end(texts)),
            (std::vector<std::u16string>{u"1", u"", u"", u"0.5", u"2", u"2", u"3", u"15"}));
  EXPECT_TRUE(f.RadioButton1.Checked);
  EXPECT_FALSE(f.RadioButton2.Checked);
  EXPECT_FALSE(f.CheckBox1.Checked);
  EXPECT_FALSE(f.CheckBox2.Checked);
  EXPECT_EQ(f.LabelM.Caption, u"");
  EXPECT_FALSE(TForm1TestAccess{f}.OKflag());
  EXPECT_EQ(dialog.backend.FocusedName(), u"ComboBox1");
  EXPECT_EQ(f.DatFile, folder.Path("ArcDim.dat").u16string());
}

// The window's defaults are the dimension's own (ArcDimension.h): without a settings file, OK
// draws with ArcDimensionSettings{}.
TEST(Unit1Show, WithoutSettingsFileTheWindowHoldsTheDimensionsDefaults) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  EXPECT_TRUE(dialog.form->DimensionSettings() == ArcDimensionSettings{});
}

// Every input of the window, found by its kind, reaches the dimension: changed from its default,
// it changes what OK draws with.
TEST(Unit1Show, EveryInputOfTheWindowReachesTheDimension) {
  DialogFolder folder;
  folder.WriteHostFile();
  const size_t controls = HeadlessDialog(folder).form->Controls().size();
  for (size_t i = 0; i < controls; ++i) {
    HeadlessDialog dialog(folder);
    dialog.Show();
    TForm1& f = *dialog.form;
    ui::Control& c = *f.Controls()[i];
    SCOPED_TRACE(Utf16ToUtf8(c.Name));
    const ArcDimensionSettings before = f.DimensionSettings();
    if (c.Kind == ui::ControlKind::Edit) {
      static_cast<ui::Edit&>(c).Text = u"7";
    } else if (c.Kind == ui::ControlKind::DropDown) {
      static_cast<ui::DropDown&>(c).Select(1);
    } else if (c.Kind == ui::ControlKind::CheckBox) {
      static_cast<ui::CheckBox&>(c).Checked = !static_cast<ui::CheckBox&>(c).Checked;
    } else if (c.Kind == ui::ControlKind::RadioButton &&
               !static_cast<ui::RadioButton&>(c).Checked) {
      static_cast<ui::RadioButton&>(c).Check();
    } else {
      continue;
    }
    EXPECT_FALSE(f.DimensionSettings() == before);
  }
}

TEST(Unit1Show, TabOrderRunsThroughTheSettingsPanelThenTheButtons) {
  DialogFolder folder;
  HeadlessDialog dialog(folder);
  std::vector<std::u16string> names;
  for (const ui::Control* c : dialog.form->TabSequence()) names.push_back(c->Name);
  EXPECT_EQ(names,
            (std::vector<std::u16string>{
                u"ComboBox1", u"ComboBox2", u"ComboBox3", u"Edit1", u"Edit2", u"Edit3", u"Edit4",
                u"Edit5", u"Edit6", u"ComboBox4", u"RadioButton1", u"RadioButton2", u"Edit7",
                u"Edit8", u"CheckBox1", u"CheckBox2", u"Button1", u"Button2", u"Button3"}));
}

TEST(Unit1Show, TheClientAreaAtEachDensityHoldsThePaneWhileItIsShown) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  TForm1& f = *dialog.form;
  for (const bool shown : {true, false}) {
    f.Click(f.Button3);
    ASSERT_EQ(f.PreviewPane.Visible, shown);
    for (const int32_t dpi : {96, 120, 144, 168, 192}) {
      const ui::PixelSize client = ui::ClientSizeAt(f, dpi);
      // The settings fill the client area but for the pane, which reaches its right edge.
      const ui::Rect settings = ui::ScaleToDpi(f.Panel1.Place, dpi);
      const ui::Rect pane = ui::ScaleToDpi(f.PreviewPane.Place, dpi);
      EXPECT_EQ(client.width, shown ? pane.left + pane.width : settings.left + settings.width)
          << dpi << " DPI, pane shown " << shown;
      EXPECT_EQ(client.height, pane.top + pane.height) << dpi << " DPI";
    }
  }
  EXPECT_EQ(ui::ClientSizeAt(f, 144), (ui::PixelSize{473, 501}));
  f.Click(f.Button3);
  EXPECT_EQ(ui::ClientSizeAt(f, 144), (ui::PixelSize{1073, 501}));
}

TEST(Unit1Show, TextStyleListNamesTheCurrentStyleAndTheTenNumberedOnes) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  const std::vector<std::u16string>& items = dialog.form->ComboBox3.Items;
  ASSERT_EQ(items.size(), 11u);
  EXPECT_EQ(items[0], u"現在の文字種(No5)");
  EXPECT_EQ(items[1], u"No1: W1 H2 D0");
  EXPECT_EQ(items[4], u"No4: W4 H8 D0.3");
  EXPECT_EQ(items[10], u"No10: W10 H20 D0.9");
}

TEST(Unit1Show, CurrentTextStyleZeroIsTheFreeStyle) {
  DialogFolder folder;
  folder.WriteHostFile("cn0 3 3 0 1\r\nhp1 0 0\r\n");
  HeadlessDialog dialog(folder);
  dialog.Show();
  EXPECT_EQ(dialog.form->ComboBox3.Items.at(0), u"現在の文字種(Free)");
}

// OK with one field changed: either the focus lands on the field named, or the window closes.
struct FieldCase {
  const char16_t* control;
  const char16_t* value;
  const char16_t* focus;  // empty: OK is accepted
};

TEST(Unit1Ok, EachValueCheckMovesTheFocusToItsFieldAndWritesNothing) {
  const FieldCase cases[] = {
      {u"Edit1", u"0", u"Edit1"}, {u"Edit1", u"-1", u"Edit1"},  {u"Edit1", u"abc", u"Edit1"},
      {u"Edit1", u"", u"Edit1"},  {u"Edit1", u"0.01", u""},     {u"Edit5", u"-0.1", u"Edit5"},
      {u"Edit5", u"0", u""},      {u"Edit5", u"abc", u""},      {u"Edit6", u"-2", u"Edit6"},
      {u"Edit6", u"0", u""},      {u"Edit7", u"1000", u""},     {u"Edit7", u"1000.001", u"Edit7"},
      {u"Edit7", u"0", u"Edit7"}, {u"Edit8", u"179.9999", u""}, {u"Edit8", u"180", u"Edit8"},
      {u"Edit8", u"0", u"Edit8"}, {u"Edit8", u"-5", u"Edit8"},  {u"Edit4", u"abc", u""},
      {u"Edit2", u"", u""},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.control, c.control + 5) + " = " +
                 std::string(c.value, c.value + std::char_traits<char16_t>::length(c.value)));
    DialogFolder folder;
    folder.WriteHostFile();
    HeadlessDialog dialog(folder);
    const DialogResult result = dialog.Run({Inputs{{c.control, c.value}}, {}, DialogEnding::Ok});
    if (*c.focus == u'\0') {
      EXPECT_EQ(result.outcome, DialogOutcome::Closed);
      EXPECT_NE(folder.Read("JWC_TEMP.TXT"), kHostFile);
      EXPECT_TRUE(folder.Exists("ArcDim.dat"));
    } else {
      EXPECT_EQ(result.outcome, DialogOutcome::FocusMoved);
      EXPECT_EQ(result.detail, c.focus);
      EXPECT_EQ(dialog.backend.FocusedName(), c.focus);
      // No message box: a balloon tip at the field says what it accepts.
      EXPECT_TRUE(dialog.backend.Messages().empty());
      EXPECT_EQ(dialog.backend.TipAt(), dialog.backend.Focused());
      EXPECT_NE(dialog.backend.Tip().find(u"数にしてください"), std::u16string::npos);
      EXPECT_FALSE(dialog.backend.Closed());
      EXPECT_FALSE(TForm1TestAccess{*dialog.form}.OKflag());
      EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), kHostFile);
      EXPECT_FALSE(folder.Exists("ArcDim.dat"));
    }
  }
}

// A distance that overflows once multiplied by the layer group's scale cannot be drawn: OK moves
// the focus to it as to a value out of range, and nothing is written.
TEST(Unit1Ok, DistanceThatOverflowsInDrawingUnitsMovesTheFocus) {
  struct ScaleCase {
    const char* scale;  // layer group 0's scale
    FieldCase field;
  };
  const ScaleCase cases[] = {
      {"50", {u"Edit5", u"1e308", u"Edit5"}},
      {"50", {u"Edit6", u"1e308", u"Edit6"}},
      {"50", {u"Edit4", u"1e308", u"Edit4"}},
      {"50", {u"Edit4", u"-1e308", u"Edit4"}},
      {"1", {u"Edit4", u"-1e308", u""}},
      {"1e10", {u"Edit4", u"1e290", u""}},
      // Placeable, but the designed gap of 2 mm, 2e300 long, winds round its circle of radius
      // 100 so often that its angle no longer says where the arc starts.
      {"1e300", {u"Edit4", u"1e8", u"Edit5"}},
      {"1e308", {u"Edit2", u"", u"Edit5"}},
      {"1e308", {u"Edit5", u"0", u"Edit6"}},
      {"-1e308", {u"Edit4", u"-1", u"Edit5"}},
      {"1e300", {u"Edit4", u"1e9", u"Edit4"}},
      {"1e306", {u"Edit7", u"1000", u"Edit7"}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(std::string("scale ") + c.scale + ", " +
                 std::string(c.field.control, c.field.control + 5));
    DialogFolder folder;
    const std::string host = std::string("hs ") + c.scale + " 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n" +
                             std::string(kHostFile).substr(std::string(kHostFile).find("hcw"));
    folder.WriteHostFile(host);
    HeadlessDialog dialog(folder);
    const DialogResult result =
        dialog.Run({Inputs{{c.field.control, c.field.value}}, {}, DialogEnding::Ok});
    if (*c.field.focus == u'\0') {
      EXPECT_EQ(result.outcome, DialogOutcome::Closed);
      EXPECT_NE(folder.Read("JWC_TEMP.TXT"), host);
    } else {
      EXPECT_EQ(result.outcome, DialogOutcome::FocusMoved);
      EXPECT_EQ(result.detail, c.field.focus);
      EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), host);
      EXPECT_FALSE(folder.Exists("ArcDim.dat"));
    }
  }
}

// Full-width digits reach a field only from a settings file written by hand (typing turns them
// into ASCII): OK refuses them, and the tip says that they were read as 0 and why.
TEST(Unit1Ok, TipNamesFullWidthTextFromTheSettingsFile) {
  DialogFolder folder;
  folder.WriteHostFile();
  folder.WriteSettings({"10", "20", "0", "0", "0", "0", "1", "", "", "0.5", "2", "2", "３"});
  HeadlessDialog dialog(folder);
  const DialogResult result = dialog.Run({Inputs{}, {}, DialogEnding::Ok});
  EXPECT_EQ(result.outcome, DialogOutcome::FocusMoved);
  EXPECT_EQ(result.detail, u"Edit7");
  EXPECT_EQ(result.tip,
            u"「長さ」は 0 より大きく 1000 以下の数にしてください\n"
            u"「３」は全角の文字を含むので、0 とみなされます");
  EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), kHostFile);
}

TEST(Unit1Ok, ValueChecksRunInOrderBeforeThePointChecks) {
  DialogFolder folder;
  folder.WriteHostFile("hp1 0 0\r\nhp2 0 0\r\nhp3 0 0\r\nhp4 0 0\r\n");  // all coincide
  HeadlessDialog dialog(folder);
  const DialogResult result =
      dialog.Run({Inputs{{u"Edit8", u"200"}, {u"Edit6", u"-1"}}, {}, DialogEnding::Ok});
  EXPECT_EQ(result.outcome, DialogOutcome::FocusMoved);
  EXPECT_EQ(result.detail, u"Edit6");
  EXPECT_TRUE(dialog.backend.Messages().empty());
}

// OK with the host's file as given and the designed values: either the message, with nothing
// written and the window open, or the window closes after writing.
void ExpectOkMessage(const std::string& host, const std::u16string& expected) {
  DialogFolder folder;
  folder.WriteHostFile(host);
  HeadlessDialog dialog(folder);
  const DialogResult result = dialog.Run({});
  if (expected.empty()) {
    EXPECT_EQ(result.outcome, DialogOutcome::Closed);
    EXPECT_TRUE(dialog.backend.Messages().empty());
    EXPECT_NE(folder.Read("JWC_TEMP.TXT"), host);
  } else {
    EXPECT_EQ(result.outcome, DialogOutcome::MessageShown);
    EXPECT_EQ(dialog.backend.Messages(), std::vector<std::u16string>{expected});
    EXPECT_FALSE(dialog.backend.Closed());
    EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), host);
    EXPECT_FALSE(folder.Exists("ArcDim.dat"));
  }
}

struct PointCase {
  const char* points;
  const char16_t* message;  // empty: OK is accepted
};

TEST(Unit1Ok, CoincidingPointsShowTheirMessageAndWriteNothing) {
  const PointCase cases[] = {
      {"hp1 0 0\r\nhp2 1e-10 0\r\nhp3 9 9\r\nhp4 0 1\r\n",
       u"計測円弧半径（中心点～始点）が極小です"},
      {"hp1 0 0\r\nhp2 9 9\r\nhp3 0 -1e-10\r\nhp4 0 1\r\n",
       u"計測円弧半径（中心点～終点）が極小です"},
      {"hp1 0 0\r\nhp2 9 9\r\nhp3 9 9\r\nhp4 0 1\r\n", u"計測長さが極小です"},
      {"hp1 0 0\r\nhp2 2e-10 0\r\nhp3 0 1\r\nhp4 1 1\r\n", u""},  // 2e-10 apart passes
      {"hp1 0 0\r\nhp2 1 0\r\nhp3 0 2\r\nhp4 0 0\r\n", u""},      // point 4 on the centre
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.points);
    ExpectOkMessage(c.points, c.message);
  }
}

// Two points on one circle about the centre give a dimension of length zero, wherever they lie:
// OK refuses it as it refuses two coinciding points, and writes nothing.
TEST(Unit1Ok, StartAndEndOnOneCircleAboutTheCentreAreRefused) {
  const PointCase cases[] = {
      {"hp1 0 0\r\nhp2 100 0\r\nhp3 0 100\r\nhp4 100 100\r\n", u"計測長さが極小です"},
      {"hp1 0 0\r\nhp2 100 0\r\nhp3 -100 0\r\nhp4 0 1\r\n", u"計測長さが極小です"},
      {"hp1 5 5\r\nhp2 8 9\r\nhp3 10 5\r\nhp4 0 0\r\n", u"計測長さが極小です"},  // 5 and 5
      {"hp1 0 0\r\nhp2 100 0\r\nhp3 0 100.00000000005\r\nhp4 1 1\r\n", u"計測長さが極小です"},
      {"hp1 0 0\r\nhp2 100 0\r\nhp3 0 100.0000000002\r\nhp4 1 1\r\n", u""},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.points);
    ExpectOkMessage(c.points, c.message);
  }
}

// The host's file must hold the four points: without the file, with an empty one, with fewer
// points (a point not sent would stand at (0, 0)), and on the program's own output, OK says what
// is missing and writes nothing.
TEST(Unit1Ok, MissingExchangeFileOrPointsAreToldAndNothingIsWritten) {
  const PointCase cases[] = {
      {"", u"指示点がありません。CAD で 4 点を指示してください"},
      {"lg0\r\nly0\r\nci 0 0 5\r\n", u"指示点がありません。CAD で 4 点を指示してください"},
      {"hp2 1000 2000\r\nhp3 3000 4000\r\n",
       u"指示点が 2 点しかありません。CAD で 4 点を指示してください"},
      {"hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\n",
       u"指示点が 3 点しかありません。CAD で 4 点を指示してください"},
      {"hp2 100 0\r\nhp3 150 0\r\nhp4 0 100\r\nhp5 0 0\r\n",
       u"指示点が 3 点しかありません。CAD で 4 点を指示してください"},
  };
  for (const PointCase& c : cases) {
    SCOPED_TRACE(c.points);
    ExpectOkMessage(c.points, c.message);
  }

  // No file at all: the window still opens on its defaults.
  {
    DialogFolder folder;
    HeadlessDialog dialog(folder);
    const DialogResult result = dialog.Run({});
    EXPECT_EQ(result.outcome, DialogOutcome::MessageShown);
    EXPECT_EQ(result.detail, u"JWC_TEMP.TXT がありません。CAD の外部変形から起動してください");
    EXPECT_EQ(dialog.form->ComboBox3.Items.size(), 11u);
    EXPECT_FALSE(folder.Exists("JWC_TEMP.TXT"));
    EXPECT_FALSE(folder.Exists("ArcDim.dat"));
  }

  // A file that cannot be read: here a folder under the file's name, which is no file at all.
  {
    DialogFolder folder;
    std::filesystem::create_directory(folder.Path("JWC_TEMP.TXT"));
    HeadlessDialog dialog(folder);
    const DialogResult result = dialog.Run({});
    EXPECT_EQ(result.outcome, DialogOutcome::MessageShown);
    EXPECT_EQ(result.detail, u"JWC_TEMP.TXT がありません。CAD の外部変形から起動してください");
  }

  // A second start on what the first one wrote: the output holds no indicated points.
  {
    DialogFolder folder;
    folder.WriteHostFile();
    ASSERT_EQ(HeadlessDialog(folder).Run({}).outcome, DialogOutcome::Closed);
    const std::string output = folder.Read("JWC_TEMP.TXT");
    HeadlessDialog second(folder);
    const DialogResult result = second.Run({});
    EXPECT_EQ(result.outcome, DialogOutcome::MessageShown);
    EXPECT_EQ(result.detail, u"指示点がありません。CAD で 4 点を指示してください");
    EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), output);
  }
}

// The file is told before the values: nothing the user enters can make OK draw without it.
TEST(Unit1Ok, TheExchangeFileIsToldBeforeTheValueChecks) {
  DialogFolder folder;
  folder.WriteHostFile("hp1 0 0\r\n");
  HeadlessDialog dialog(folder);
  const DialogResult result = dialog.Run({Inputs{{u"Edit1", u"0"}}, {}, DialogEnding::Ok});
  EXPECT_EQ(result.outcome, DialogOutcome::MessageShown);
  EXPECT_EQ(result.detail, u"指示点が 1 点しかありません。CAD で 4 点を指示してください");
}

// Every length and point the dimension is made of must be a finite number, and every angle one
// that the file can write with its units. A field that breaks this on its own gets the focus;
// points near the end of the range that do so give a message. Nothing is written either way.
TEST(Unit1Ok, GeometryOutOfRangeIsRefused) {
  struct Case {
    const char* host;
    Inputs inputs;
    const char16_t* focus;    // the field that gets the focus, or empty
    const char16_t* message;  // the message, or empty; both empty: OK is accepted
  };
  const char* const plain = "hp1 0 0\r\nhp2 10 0\r\nhp3 20 0\r\nhp4 0 10\r\n";
  // A vertical dimension line at x = -0.6e308: its value stands the distance left of it.
  const char* const vertical =
      "hp1 -0.6e308 0\r\nhp2 -0.6e308 10\r\nhp3 -0.6e308 20\r\nhp4 -0.6e308 30\r\n";
  const Case cases[] = {
      {"hp1 -1e308 0\r\nhp2 1e308 0\r\nhp3 0 5\r\nhp4 0 10\r\n",
       {},
       u"",
       u"指示点の座標が作図できる範囲を超えています"},
      {"hp1 0 0\r\nhp2 1.7e308 0\r\nhp3 -1.7e308 1\r\nhp4 1 0\r\n",
       {},
       u"",
       u"指示点の座標が作図できる範囲を超えています"},
      // The dimension line's middle, where its value stands, lies beyond the range.
      {"hp1 0 0\r\nhp2 1e308 0\r\nhp3 1.5e308 0\r\nhp4 1 0\r\n",
       {},
       u"",
       u"指示点の座標が作図できる範囲を超えています"},
      {plain, {{u"Edit5", u"1e308"}}, u"Edit5", u""},
      // A gap angle of 1.9e306 degrees is finite, but says nothing of where the arc starts.
      {"hp1 0 0\r\nhp2 3000 0\r\nhp3 4500 0\r\nhp4 0 100\r\n",
       {{u"Edit5", u"1e308"}},
       u"Edit5",
       u""},
      {"hp1 0 0\r\nhp2 3000 0\r\nhp3 4500 0\r\nhp4 0 100\r\n", {{u"Edit5", u"1e10"}}, u"", u""},
      {plain, {{u"Edit6", u"1e308"}}, u"Edit6", u""},
      {vertical, {{u"Edit4", u"1.5e308"}}, u"Edit4", u""},
      {vertical, {{u"Edit4", u"-1.5e308"}}, u"", u""},  // on the other side: finite
      // Near the end of the range but every number finite: drawn.
      {"hp1 0 0\r\nhp2 0.5e308 0\r\nhp3 0.8e308 0\r\nhp4 1 0\r\n", {{u"Edit7", u"1000"}}, u"", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    DialogFolder folder;
    folder.WriteHostFile(c.host);
    HeadlessDialog dialog(folder);
    const DialogResult result = dialog.Run({c.inputs, {}, DialogEnding::Ok});
    if (*c.focus != u'\0') {
      EXPECT_EQ(result.outcome, DialogOutcome::FocusMoved);
      EXPECT_EQ(result.detail, c.focus);
      EXPECT_TRUE(dialog.backend.Messages().empty());
    } else if (*c.message != u'\0') {
      EXPECT_EQ(result.outcome, DialogOutcome::MessageShown);
      EXPECT_EQ(result.detail, c.message);
    } else {
      EXPECT_EQ(result.outcome, DialogOutcome::Closed) << Utf16ToUtf8(result.detail);
      continue;
    }
    EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), c.host);
    EXPECT_FALSE(folder.Exists("ArcDim.dat"));
  }
}

TEST(Unit1Ok, AcceptedOkWritesOutputThenSettingsWithTheMovedPosition) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  const DialogResult result =
      dialog.Run({Inputs{{u"Edit2", u"R="}}, {{120, -30}}, DialogEnding::Ok});
  ASSERT_EQ(result.outcome, DialogOutcome::Closed);
  EXPECT_TRUE(TForm1TestAccess{*dialog.form}.OKflag());
  EXPECT_EQ(dialog.form->JG, nullptr);
  EXPECT_EQ(TForm1TestAccess{*dialog.form}.Fmx(), 120);
  EXPECT_EQ(TForm1TestAccess{*dialog.form}.Fmy(), -30);
  const std::string output = folder.Read("JWC_TEMP.TXT");
  EXPECT_NE(output.find("R=50"), std::string::npos) << output;
  const std::string settings = folder.Read("ArcDim.dat");
  EXPECT_EQ(settings.substr(0, 13),
            "\xEF\xBB\xBF"
            "120\r\n-30\r\n");

  // Both status texts were repainted at once, in order, on the status line.
  using Repaint = std::pair<std::u16string, std::u16string>;
  EXPECT_EQ(dialog.backend.Repaints(),
            (std::vector<Repaint>{{u"LabelM", u"処理中です"}, {u"LabelM", u"ファイル生成中です"}}));
  EXPECT_EQ(dialog.form->LabelM.Caption, u"ファイル生成中です");
}

// A close after OK that cannot write a file says so in a message box that names the file and
// what to check, and the program's exit status tells the failure.
TEST(Unit1Ok, AFileThatCannotBeWrittenIsNamedInAMessageAndTheStatusFails) {
  const std::u16string whatToCheck =
      u"フォルダーやファイルが書き込み禁止になっていないか、ほかのプログラムが開いていないか、"
      u"ディスクに空きがあるかを確かめてください。";
  {
    // The settings file's name is taken by a folder: the drawing is written, the settings not.
    DialogFolder folder;
    folder.WriteHostFile();
    std::filesystem::create_directory(folder.Path("ArcDim.dat"));
    HeadlessDialog dialog(folder);
    const DialogResult result = dialog.Run({});
    EXPECT_EQ(result.outcome, DialogOutcome::Closed);
    EXPECT_EQ(
        dialog.backend.Messages(),
        std::vector<std::u16string>{u"寸法は作図しましたが、設定ファイルに書き込めませんでした。"
                                    u"今回の設定は保存されません。\n" +
                                    folder.Name("ArcDim.dat") + u"\n" + whatToCheck});
    EXPECT_EQ(result.detail, dialog.backend.Messages().back());
    EXPECT_EQ(result.unwritten, std::vector<std::u16string>{folder.Name("ArcDim.dat")});
    EXPECT_EQ(dialog.form->ExitStatus(), 1);
    EXPECT_NE(folder.Read("JWC_TEMP.TXT"), kHostFile);
  }
  {
    // Neither file can be written: both are named, the drawing's first.
    DialogFolder folder;
    folder.WriteHostFile();
    HeadlessDialog dialog(folder);
    platform::SetWriteFailureAfterBytes(0);
    const DialogResult result = dialog.Run({});
    platform::SetWriteFailureAfterBytes(-1);
    EXPECT_EQ(result.outcome, DialogOutcome::Closed);
    EXPECT_EQ(
        dialog.backend.Messages(),
        std::vector<std::u16string>{
            u"次のファイルに書き込めませんでした。寸法は作図されません。\n" +
            folder.Name("JWC_TEMP.TXT") + u"\n" + folder.Name("ArcDim.dat") + u"\n" + whatToCheck});
    EXPECT_EQ(dialog.form->ExitStatus(), 1);
  }
  {
    // Both written: no message, status 0.
    DialogFolder folder;
    folder.WriteHostFile();
    HeadlessDialog dialog(folder);
    EXPECT_EQ(dialog.Run({}).detail, u"");
    EXPECT_TRUE(dialog.backend.Messages().empty());
    EXPECT_EQ(dialog.form->ExitStatus(), 0);
  }
}

TEST(Unit1Close, CancelEscapeAndTheCloseBoxWriteNothing) {
  for (DialogEnding ending : {DialogEnding::Cancel, DialogEnding::CloseBox}) {
    DialogFolder folder;
    folder.WriteHostFile();
    folder.WriteSettings({"10", "20"});
    const std::string settingsBefore = folder.Read("ArcDim.dat");
    HeadlessDialog dialog(folder);
    const DialogResult result = dialog.Run(
        {Inputs{{u"Edit1", u"7"}, {u"Preview", u"1"}, {u"CheckBox1", u"1"}}, {{300, 400}}, ending});
    EXPECT_EQ(result.outcome, DialogOutcome::Closed);
    EXPECT_TRUE(dialog.backend.Closed());
    EXPECT_FALSE(TForm1TestAccess{*dialog.form}.OKflag());
    EXPECT_EQ(dialog.form->JG, nullptr);
    EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), kHostFile);
    EXPECT_EQ(folder.Read("ArcDim.dat"), settingsBefore);
    EXPECT_TRUE(dialog.backend.Repaints().empty());
  }
  // Esc presses the cancel button.
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  dialog.form->PressEscape();
  EXPECT_TRUE(dialog.backend.Closed());
  EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), kHostFile);
  EXPECT_FALSE(folder.Exists("ArcDim.dat"));
}

TEST(Unit1Close, ClosingTwiceBuildsAndSavesTheOutputOnce) {
  DialogFolder folder;
  folder.WriteHostFile();
  HeadlessDialog dialog(folder);
  dialog.Show();
  TForm1& f = *dialog.form;
  // The close box pressed while OK's close is building the output.
  int closes = 0;
  const std::function<void()> formClose = f.OnClose;
  f.OnClose = [&] {
    if (++closes == 1) f.CloseBox();
    formClose();
  };
  f.PressEnter();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(dialog.backend.Repaints().size(), 2u);  // the two status texts of one build
  EXPECT_NE(folder.Read("JWC_TEMP.TXT"), kHostFile);

  // Closing the window once more after it is gone writes nothing again.
  folder.Write("JWC_TEMP.TXT", kHostFile);
  folder.Write("ArcDim.dat", "kept");
  f.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(folder.Read("JWC_TEMP.TXT"), kHostFile);
  EXPECT_EQ(folder.Read("ArcDim.dat"), "kept");
}

TEST(Unit1Input, ValuesAreEnteredAsAUserWould) {
  DialogFolder folder;
  HeadlessDialog dialog(folder);
  dialog.Show();
  TForm1& f = *dialog.form;
  struct Case {
    DialogInput input;
    bool accepted;
  };
  const Case cases[] = {
      {{u"Edit7", u"123456789"}, true}, {{u"Edit2", u"abc"}, true},
      {{u"ComboBox4", u"8"}, true},     {{u"ComboBox4", u"9"}, false},
      {{u"ComboBox3", u"-1"}, false},   {{u"ComboBox1", u"x"}, false},
      {{u"CheckBox2", u"1"}, true},     {{u"CheckBox2", u"2"}, false},
      {{u"RadioButton2", u"1"}, true},  {{u"RadioButton1", u"0"}, false},
      {{u"Label1", u"x"}, false},       {{u"Button1", u"1"}, false},
      {{u"Edit9", u"1"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!EnterDialogInput(f, c.input).has_value(), c.accepted)
        << std::string(c.input.control.begin(), c.input.control.end());
  }
  EXPECT_EQ(f.Edit7.Text, u"12345678");  // cut at the field's 8 characters
  EXPECT_EQ(f.ComboBox4.ItemIndex, 8);
  EXPECT_TRUE(f.CheckBox2.Checked);
  EXPECT_TRUE(f.RadioButton2.Checked);
  EXPECT_FALSE(f.RadioButton1.Checked);

  // A character outside the basic plane that no longer fits whole is not typed at all.
  const std::u16string text = u"1234567\U0001F600";
  ASSERT_FALSE(EnterDialogInput(f, {u"Edit8", text}).has_value());
  EXPECT_EQ(f.Edit8.Text, u"1234567");
}

}  // namespace
