#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Unit1Harness.h"
#include "app/NumberFieldText.h"

namespace {

using Inputs = std::vector<DialogInput>;

TEST(NumberFieldText, FullWidthDigitsStopMinusAndPlusBecomeAsciiAndNothingElseChanges) {
  struct Case {
    std::u16string typed;
    std::u16string kept;
  };
  const Case cases[] = {
      {u"０１２３４５６７８９", u"0123456789"},
      {u"１２．５", u"12.5"},
      {u"－３", u"-3"},
      {u"＋７e－２", u"+7e-2"},
      {u"1２a", u"12a"},
      // Their neighbours in the full-width block and look-alikes stay as they are.
      {u"／：，ｍ", u"／：，ｍ"},  // U+FF0F, U+FF1A, U+FF0C, U+FF4D
      {u"。−", u"。−"},            // ideographic full stop, minus sign U+2212
      {u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HalfWidthNumberText(c.typed), c.kept);
  }
}

TEST(NumberFieldText, NumberFieldsKeepFullWidthDigitsAsAsciiAndTheTextFieldsAsTyped) {
  DialogFolder folder;
  HeadlessDialog dialog(folder);
  dialog.Show();
  TForm1& f = *dialog.form;
  struct Case {
    ui::Edit& edit;
    std::u16string typed;
    std::u16string kept;
  };
  const Case cases[] = {
      {f.Edit1, u"１．５", u"1.5"}, {f.Edit4, u"－０．５", u"-0.5"}, {f.Edit5, u"２", u"2"},
      {f.Edit6, u"＋３", u"+3"},    {f.Edit7, u"４", u"4"},          {f.Edit8, u"２０", u"20"},
      {f.Edit2, u"約２", u"約２"},  {f.Edit3, u"（３）", u"（３）"},
  };
  for (const Case& c : cases) {
    ASSERT_FALSE(EnterDialogInput(f, {c.edit.Name, c.typed}).has_value());
    EXPECT_EQ(c.edit.Text, c.kept) << std::string(c.edit.Name.begin(), c.edit.Name.end());
  }
}

TEST(NumberFieldText, AFullWidthGapIsDrawnAsItsAsciiNumber) {
  // A gap of "２" is 2, not 0: the arcs come out as with "2" typed, and not as with "0".
  auto output = [](const std::u16string& gap) {
    DialogFolder folder;
    folder.WriteHostFile();
    HeadlessDialog dialog(folder);
    EXPECT_EQ(dialog.Run({Inputs{{u"Edit5", gap}}, {}, DialogEnding::Ok}).outcome,
              DialogOutcome::Closed);
    return folder.Read("JWC_TEMP.TXT");
  };
  const std::string fullWidth = output(u"２");
  EXPECT_EQ(fullWidth, output(u"2"));
  EXPECT_NE(fullWidth, output(u"0"));
}

TEST(NumberFieldText, TextsFromTheSettingsFileAreShownUnchanged) {
  DialogFolder folder;
  folder.WriteHostFile();
  folder.WriteSettings({"50", "50", "0", "0", "0", "0", "１", "", "", "0.5", "２"});
  HeadlessDialog dialog(folder);
  dialog.Show();
  EXPECT_EQ(dialog.form->Edit1.Text, u"１");
  EXPECT_EQ(dialog.form->Edit5.Text, u"２");
  // Read as a number, the stored "１" is still 0: OK refuses it.
  dialog.form->PressEnter();
  EXPECT_EQ(dialog.backend.FocusedName(), u"Edit1");
}

}  // namespace
