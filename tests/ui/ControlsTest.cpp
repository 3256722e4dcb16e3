/*
 * Tests the form logic by playing the user against a headless backend, which records what reached
 * the window. SmallForm supplies the controls, and its handlers write to a log, so that one
 * comparison shows both which handlers ran and in what order. A test that needs a window attaches
 * a backend before it shows the form or sends a message, then calls the user's actions on the form
 * and reads the result from the backend, the log or the controls. Registration, selection and
 * radio groups are tested without a backend.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Controls.h"
#include "ui/headless/HeadlessBackend.h"

namespace {

// A small window: two panels whose tab order differs from their declaration order, so that the
// tab sequence has to sort by parent and number.
class SmallForm : public ui::Form {
 public:
  // The controls below are members, so they are already built when this body sets their handlers.
  // The handlers capture this, so a form has to stay where it was built.
  SmallForm() : ui::Form(u"SmallForm") {
    Ok.IsDefault = true;
    Ok.OnClick = [this] {
      log.push_back("ok");
      if (Name1.Text.empty()) {
        SetFocus(Name1);
        ShowTip(Name1, u"a name, please");
        // Without this return the window would close although the name is missing.
        return;
      }
      Close();
    };
    Cancel.IsCancel = true;
    Cancel.OnClick = [this] {
      log.push_back("cancel");
      Close();
    };
    OnShow = [this] { log.push_back("show"); };
    OnClose = [this] {
      log.push_back("close");
      Status.Caption = u"closing";
      // Asks for the new caption to be shown at once, since the window is about to go and no later
      // repaint could show it.
      RepaintNow(Status);
    };
  }

  // Members are built in the order written here, so a panel must stand before the controls that
  // take it as parent. The last number is the tab number within the parent: Lower comes first here
  // but has 1, so its buttons follow the controls of Upper, which has 0.
  ui::Panel Lower{*this, u"Lower", {0, 50, 100, 20}, 1};
  ui::PushButton Ok{Lower, u"Ok", {0, 0, 40, 20}, 0};
  ui::PushButton Cancel{Lower, u"Cancel", {50, 0, 40, 20}, 1};
  ui::Panel Upper{*this, u"Upper", {0, 0, 100, 50}, 0};
  // Has no tab number and is expected to be missing from the tab sequence.
  ui::Label Status{Upper, u"Status", {0, 30, 100, 16}};
  ui::Edit Name2{Upper, u"Name2", {0, 0, 50, 20}, 1};
  ui::Edit Name1{Upper, u"Name1", {50, 0, 50, 20}, 0};
  ui::RadioButton RadioA{Upper, u"RadioA", {0, 20, 20, 10}, 2};
  ui::RadioButton RadioB{Upper, u"RadioB", {20, 20, 20, 10}, 3};
  std::vector<std::string> log;
};

std::vector<std::u16string> Names(const std::vector<ui::Control*>& controls) {
  std::vector<std::u16string> names;
  for (const ui::Control* c : controls) names.push_back(c->Name);
  return names;
}

TEST(Controls, RegisterInDeclarationOrderAndTabByParentThenNumber) {
  SmallForm form;
  EXPECT_EQ(Names(form.Controls()),
            (std::vector<std::u16string>{u"Lower", u"Ok", u"Cancel", u"Upper", u"Status", u"Name2",
                                         u"Name1", u"RadioA", u"RadioB"}));
  // Panels and the label are registered but are no tab stops. Upper (0) goes before Lower (1), and
  // within Upper Name1 (0) goes before Name2 (1), the reverse of their declaration.
  EXPECT_EQ(Names(form.TabSequence()), (std::vector<std::u16string>{u"Name1", u"Name2", u"RadioA",
                                                                    u"RadioB", u"Ok", u"Cancel"}));
  EXPECT_EQ(form.FindControl(u"Name2"), &form.Name2);
  EXPECT_EQ(form.FindControl(u"Nothing"), nullptr);
}

TEST(Controls, DropDownSelectOutsideEntriesLeavesNoSelection) {
  SmallForm form;
  ui::DropDown list{form.Upper, u"List", {}, 4};
  list.Items = {u"a", u"b"};
  for (int index : {-5, -1, 2, 99}) {
    // Starts from a real selection, so that the bad index has to clear it and cannot pass by
    // finding -1 already there. With two entries, 2 is the first index past the end.
    list.Select(1);
    list.Select(index);
    EXPECT_EQ(list.ItemIndex, -1) << index;
    EXPECT_FALSE(list.Selected());
  }
  list.Select(1);
  EXPECT_EQ(list.ItemIndex, 1);
}

TEST(Controls, CheckingARadioButtonClearsItsGroup) {
  SmallForm form;
  form.RadioA.Check();
  form.RadioB.Check();
  EXPECT_FALSE(form.RadioA.Checked);
  EXPECT_TRUE(form.RadioB.Checked);
}

TEST(Controls, ShowFocusesFirstTabStopAndEnterRunsTheDefaultButton) {
  SmallForm form;
  ui::HeadlessBackend backend;
  form.Attach(backend);
  EXPECT_TRUE(backend.Created());
  form.Show();
  EXPECT_EQ(backend.FocusedName(), u"Name1");

  // Takes the focus off Name1, so that finding it there again proves that the Ok handler moved it.
  form.SetFocus(form.Name2);
  form.PressEnter();  // Name1 is empty: the handler moves the focus back and the window stays
  EXPECT_EQ(backend.FocusedName(), u"Name1");
  EXPECT_FALSE(backend.Closed());

  // Texts are built, then moved in: assigning a literal to an edit's text in these tests trips a
  // false -Wrestrict warning of mingw GCC 12.
  form.Name1.Text = std::u16string(u"x");
  // Name1 now holds text, so the same handler goes on to Close. The log gets one "ok" for each
  // press but a single "close".
  form.PressEnter();
  EXPECT_TRUE(backend.Closed());
  EXPECT_TRUE(form.IsClosed());
  EXPECT_EQ(form.log, (std::vector<std::string>{"show", "ok", "ok", "close"}));
  // The close handler's repaint reached the backend before the window was gone.
  ASSERT_EQ(backend.Repaints().size(), 1u);
  EXPECT_EQ(backend.Repaints()[0].first, u"Status");
  // The caption set inside the close handler, so the repaint carried the new text and not the
  // earlier one.
  EXPECT_EQ(backend.Repaints()[0].second, u"closing");

  // A closed window ignores every further action.
  form.PressEscape();
  form.CloseBox();
  // Still show, ok, ok, close: the Escape added no "cancel" and the close box no second "close".
  EXPECT_EQ(form.log.size(), 4u);
}

// A tip stays until the user's next action of any kind.
TEST(Controls, ATipGoesWithTheUsersNextAction) {
  const std::function<void(SmallForm&)> nextActions[] = {
      [](SmallForm& form) { form.UserEdited(form.Name2); },
      [](SmallForm& form) { form.UserChanged(); },
      [](SmallForm& form) { form.PressEscape(); },
      [](SmallForm& form) { form.CloseBox(); },
  };
  // Takes a new form and backend for each action, because Escape and the close box end the window
  // they act on.
  for (const auto& next : nextActions) {
    SmallForm form;
    ui::HeadlessBackend backend;
    form.Attach(backend);
    form.Show();
    form.PressEnter();  // Name1 is empty: the handler points a tip at it
    EXPECT_EQ(backend.TipAt(), &form.Name1);
    EXPECT_EQ(backend.Tip(), u"a name, please");
    next(form);
    EXPECT_TRUE(backend.Tip().empty());
    EXPECT_EQ(backend.TipAt(), nullptr);
  }
}

TEST(Controls, EnterPressesAFocusedPushButtonAndOtherwiseTheDefaultButton) {
  struct Case {
    const char16_t* focused;  // null: the backend does not know
    const char* pressed;
  };
  const Case cases[] = {
      {u"Cancel", "cancel"}, {u"Ok", "ok"}, {u"Name1", "ok"}, {u"RadioA", "ok"}, {nullptr, "ok"},
  };
  for (const Case& c : cases) {
    SmallForm form;
    ui::HeadlessBackend backend;
    form.Attach(backend);
    form.Show();
    // With a name present the Ok handler closes the window instead of showing a tip, so both
    // buttons leave a log of three entries that differ only in the middle one.
    form.Name1.Text = std::u16string(1, u'x');
    // The focused control is handed in by the caller. RadioA and Name1 are no push buttons, so
    // Enter falls to Ok, as it does for null.
    form.PressEnter(c.focused != nullptr ? form.FindControl(c.focused) : nullptr);
    EXPECT_EQ(form.log, (std::vector<std::string>{"show", c.pressed, "close"}))
        << (c.focused != nullptr ? "focus on a control" : "focus unknown");
  }
}

TEST(Controls, UserEditsRunTheEditsOnChangeButTheLogicsOwnTextsDoNot) {
  SmallForm form;
  ui::HeadlessBackend backend;
  int changes = 0;
  form.Name2.OnChange = [&] {
    ++changes;
    // Changes the text from inside its own handler. This must not run the handler again, so one
    // edit ends with "typed!" and a count of 1.
    form.Name2.Text.push_back(u'!');
  };
  form.Attach(backend);
  form.Name2.Text = std::u16string(u"set by the window");
  form.Show();
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(form.Name2.Text, u"set by the window");

  // Typing is played in two steps: the text is put in place as the backend would leave it, then
  // UserEdited reports the change. Only the second step runs OnChange.
  form.Name2.Text = std::u16string(u"typed");
  form.UserEdited(form.Name2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form.Name2.Text, u"typed!");

  form.PressEscape();
  form.UserEdited(form.Name2);  // a closed window takes no more edits
  EXPECT_EQ(changes, 1);
}

TEST(Controls, EscapeAndCloseBoxCloseOnce) {
  {
    SmallForm form;
    ui::HeadlessBackend backend;
    form.Attach(backend);
    form.Show();
    form.PressEscape();
    // Escape goes through the Cancel button's handler, hence "cancel" before "close"; the close
    // box below skips that handler.
    EXPECT_EQ(form.log, (std::vector<std::string>{"show", "cancel", "close"}));
  }
  {
    SmallForm form;
    ui::HeadlessBackend backend;
    form.Attach(backend);
    form.Show();
    form.CloseBox();
    EXPECT_EQ(form.log, (std::vector<std::string>{"show", "close"}));
    EXPECT_TRUE(backend.Closed());
  }
}

TEST(Controls, PositionIsPushedOutAndTheUsersMoveReadBackBeforeAHandler) {
  SmallForm form;
  ui::HeadlessBackend backend;
  form.Attach(backend);
  // Replaces the form's own OnShow, so the position is set while the window is being shown and
  // must have reached the backend when Show returns. The negative top is passed on unchanged.
  form.OnShow = [&form] {
    form.Left = 30;
    form.Top = -40;
  };
  form.Show();
  EXPECT_EQ(backend.Left(), 30);
  EXPECT_EQ(backend.Top(), -40);

  backend.UserMovesWindow(200, 100);
  int32_t seenLeft = 0, seenTop = 0;
  form.Ok.OnClick = [&] {
    seenLeft = form.Left;
    seenTop = form.Top;
  };
  // The handler must see 200 and 100, which differ both from the zeros the variables start with
  // and from the 30 and -40 set earlier.
  form.Click(form.Ok);
  EXPECT_EQ(seenLeft, 200);
  EXPECT_EQ(seenTop, 100);
}

TEST(Controls, AHandlerSeesLineBreaksEnteredIntoAnEditAsBlanks) {
  SmallForm form;
  ui::HeadlessBackend backend;
  form.Attach(backend);
  form.Show();
  std::u16string seen;
  form.Ok.OnClick = [&] { seen = form.Name1.Text; };
  form.Name1.Text = u"P\r\nhq\rx\n";  // as a paste of several lines leaves it
  form.Click(form.Ok);
  // One blank stands for each break character, so CR LF gives two and the text keeps its length of
  // 8.
  EXPECT_EQ(seen, u"P  hq x ");
}

TEST(Controls, MessagesAreRecordedInOrder) {
  SmallForm form;
  ui::HeadlessBackend backend;
  form.Attach(backend);
  // The form is attached but not shown; messages reach the backend all the same.
  form.ShowMessage(u"one");
  form.ShowMessage(u"two");
  EXPECT_EQ(backend.Messages(), (std::vector<std::u16string>{u"one", u"two"}));
}

}  // namespace
