// The window layer's control model: plain objects for the controls a dialog window uses, each
// with its name, parent, place, caption, tab order and state. The window's logic reads and writes
// these objects only; a WindowBackend (WindowBackend.h) realises them, either as real controls or,
// headless, by recording.
//
// The objects are declared as members of a class derived from Form, each given its parent, in
// the order of the window's field list; each registers itself with its form on construction.
// Field names follow the window's vocabulary: Edit1.Text, ComboBox3.ItemIndex,
// CheckBox1.Checked, LabelM.Caption.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class WindowBackend;
class Form;

enum class ControlKind {
  Form,
  Panel,
  Label,
  Edit,
  DropDown,
  RadioButton,
  CheckBox,
  PushButton,
  Pane
};

// How a control is docked in its parent; the place still says where it ends up.
enum class Align { None, Bottom, Client };

// Left, top, width and height in pixels, inside the parent's client area.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// A font by name and character height in pixels; charset is the Windows character-set number
// (1 for the default, 128 for Shift-JIS).
struct Font {
  std::u16string name;
  int32_t height = 0;
  int32_t charset = 1;
};

// What every control has. A control without a tab stop (form, label) has TabOrder -1.
class Control {
 public:
  // parent is null only for the form itself.
  Control(ControlKind kind, Control* parent, std::u16string name, Rect place, int32_t tabOrder);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const ControlKind Kind;
  Control* const Parent;
  const std::u16string Name;
  Rect Place;
  int32_t TabOrder;
  std::u16string Caption;  // a button's, label's or check box's text; the form's title

  // The form this control belongs to (the control itself for a form).
  Form& OwnerForm() { return *owner_; }

 private:
  friend class Form;
  Form* owner_ = nullptr;
};

class Panel : public Control {
 public:
  Panel(Control& parent, std::u16string name, Rect place, int32_t tabOrder)
      : Control(ControlKind::Panel, &parent, std::move(name), place, tabOrder) {}
  Align Alignment = Align::None;
  int32_t Color = 0xFFFFFF;  // red + 256 * green + 65536 * blue
};

class Label : public Control {
 public:
  Label(Control& parent, std::u16string name, Rect place)
      : Control(ControlKind::Label, &parent, std::move(name), place, -1) {}
  Align Alignment = Align::None;
  bool Centered = false;        // text centred in the label's width
  std::optional<Font> OwnFont;  // empty: the form's font
};

// A single-line edit field. MaxLength counts UTF-16 code units; 0 means no limit. The text holds
// no line break: each CR or LF the user enters becomes a blank when the form reads it back.
class Edit : public Control {
 public:
  Edit(Control& parent, std::u16string name, Rect place, int32_t tabOrder)
      : Control(ControlKind::Edit, &parent, std::move(name), place, tabOrder) {}
  std::u16string Text;
  int32_t MaxLength = 0;
  bool ImeOff = false;  // the input method is disabled: only direct input reaches the field
  // Runs after the user changed the text (typing, pasting, deleting), with Text already read
  // back; whatever it leaves in Text is shown. Texts the window's logic sets do not run it.
  std::function<void()> OnChange;
};

// A drop-down list that accepts no typed text. ItemIndex -1 means no entry selected; an index
// outside Items shows no selection too (Selected() tells whether a real entry is chosen).
class DropDown : public Control {
 public:
  DropDown(Control& parent, std::u16string name, Rect place, int32_t tabOrder)
      : Control(ControlKind::DropDown, &parent, std::move(name), place, tabOrder) {}
  std::vector<std::u16string> Items;
  int32_t ItemIndex = -1;
  bool ImeOff = false;

  // Selects entry index; an index outside the entries leaves the list without selection (-1).
  void Select(int32_t index);
  bool Selected() const { return ItemIndex >= 0 && ItemIndex < static_cast<int32_t>(Items.size()); }
};

// Radio buttons with the same parent form one group: checking one through Check() clears the
// others.
class RadioButton : public Control {
 public:
  RadioButton(Control& parent, std::u16string name, Rect place, int32_t tabOrder)
      : Control(ControlKind::RadioButton, &parent, std::move(name), place, tabOrder) {}
  bool Checked = false;
  void Check();
};

class CheckBox : public Control {
 public:
  CheckBox(Control& parent, std::u16string name, Rect place, int32_t tabOrder)
      : Control(ControlKind::CheckBox, &parent, std::move(name), place, tabOrder) {}
  bool Checked = false;
};

// A push button. The default button is pressed by Enter and the cancel button by Esc, wherever
// the focus is (unless a drop-down list is open), except that Enter presses a push button that
// has the focus itself.
class PushButton : public Control {
 public:
  PushButton(Control& parent, std::u16string name, Rect place, int32_t tabOrder)
      : Control(ControlKind::PushButton, &parent, std::move(name), place, tabOrder) {}
  bool IsDefault = false;
  bool IsCancel = false;
  bool WordWrap = false;        // the caption shows on one line per blank-separated part
  std::optional<Font> OwnFont;  // empty: the form's font
  // Pressed by a click or by its Alt key, the button gives the keyboard focus back to the control
  // that had it, so that the next Enter still presses the default button. (Pressed from the
  // keyboard while it has the focus, it keeps it: it had it before.)
  bool ReturnsFocus = false;
  std::function<void()> OnClick;
};

// A drawing area without a tab stop; what it shows is the backend's business (the Win32 backend
// paints the dimension's preview into it). Hidden, it takes no room. Its place is the least room
// it has: shown in a client area that reaches further right or down, it takes the room up to the
// client area's right and bottom edges.
class Pane : public Control {
 public:
  Pane(Control& parent, std::u16string name, Rect place)
      : Control(ControlKind::Pane, &parent, std::move(name), place, -1) {}
  bool Visible = false;
};

// The window: a dialog with a title (Caption), client size, colour and font, of a fixed size
// unless it is Resizable. It owns the list of its controls and the connection to the backend, and
// it is the one place where the backend's events enter the window's logic.
class Form : public Control {
 public:
  explicit Form(std::u16string name);

  // The client area's size. While the window is Resizable, reading the window back brings in the
  // size the user gave it.
  int32_t ClientWidth = 0;
  int32_t ClientHeight = 0;
  int32_t Color = 0xFFFFFF;  // red + 256 * green + 65536 * blue
  Font WindowFont;
  bool MinimizeButton = true;  // never a maximise box
  // The user may size the window by its border, down to the least client size below; otherwise
  // the border is fixed.
  bool Resizable = false;
  int32_t MinClientWidth = 0;
  int32_t MinClientHeight = 0;
  int32_t Left = 0;  // the window's position on the screen, in pixels
  int32_t Top = 0;

  std::function<void()> OnShow;
  std::function<void()> OnClose;  // runs whatever closes the window, before it is gone
  // Runs after the user changed a control's value (a keystroke in an edit, a list choice, a check
  // box or radio button), once the model holds the new value.
  std::function<void()> OnChange;

  // Every control of the window except the form, in declaration order (parents first).
  const std::vector<Control*>& Controls() const { return controls_; }
  // The control of that name, or null.
  Control* FindControl(std::u16string_view name) const;
  // The tab stops in the order Tab visits them: by TabOrder within each parent, parents first.
  std::vector<Control*> TabSequence() const;

  // ---- Called by the window's logic ----------------------------------------------------------
  void SetFocus(Control& control);
  void RepaintNow(Label& label);  // pushes the label's caption out and paints it at once
  void ShowMessage(const std::u16string& text);  // modal, one OK button
  // A balloon tip pointing at the control, with the text a line each. It goes with the user's
  // next key or click (each entry point below takes it away before it acts).
  void ShowTip(Control& control, const std::u16string& text);
  void Close();  // OnClose, then the window is gone
  bool IsClosed() const { return closed_; }

  // ---- Called by a backend when the user acts ---------------------------------------------------
  // Each reads the user's edits back into the model, runs the handler and pushes the model's
  // changes out again. Nothing happens once the window is closed or before it is attached.
  void Attach(WindowBackend& backend);  // realises the window through the backend
  void Show();                          // OnShow, push out, focus on the first tab stop
  void Click(PushButton& button);       // a button was pressed
  // Enter with the focus on focused (null: unknown): presses focused when it is a push button,
  // otherwise the default button.
  void PressEnter(Control* focused = nullptr);
  void PressEscape();           // presses the cancel button
  void UserEdited(Edit& edit);  // the user changed the edit's text: its OnChange runs
  // The user set the edit's text other than by typing into it (a grip dragged in the preview
  // pane): the model takes the text, shows it and OnChange runs. The edit's own OnChange does not
  // run: the text is one the window's logic made.
  void UserSetText(Edit& edit, std::u16string text);
  void CloseBox();     // the close box or the system menu's close
  void UserChanged();  // the user changed a control's value

  // Pushes every control's state out to the backend.
  void PushAll();
  // Reads every control's state (and the window position) back from the backend.
  void ReadBackAll();

 private:
  friend class Control;
  void Register(Control* control) { controls_.push_back(control); }
  void HideTip();

  std::vector<Control*> controls_;
  WindowBackend* backend_ = nullptr;
  bool closed_ = false;
  bool closing_ = false;
  bool tipShown_ = false;
};

}  // namespace ui
