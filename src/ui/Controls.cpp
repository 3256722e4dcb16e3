/*
 * Implements the control model's behaviour and the form's traffic with its backend. Controls
 * register with their form as they are constructed, and that list drives tab order, button lookup
 * and the transfer of state. When the user acts, the form reads the window's state into the model
 * before a handler runs, so handlers see current values. The closed and closing flags keep late or
 * nested events from reaching a window that is going away.
 */
#include "ui/Controls.h"

#include <algorithm>

#include "ui/ControlKinds.h"
#include "ui/WindowBackend.h"
#include "util/OneLine.h"

namespace ui {
namespace {

// A line break typed or pasted into a single-line field counts as a blank.
void KeepOnOneLine(Edit& edit) {
  edit.Text = OnOneLine(edit.Text);
}

}  // namespace

Control::Control(ControlKind kind, Control* parent, std::u16string name, Rect place,
                 int32_t tabOrder)
    : Kind(kind), Parent(parent), Name(std::move(name)), Place(place), TabOrder(tabOrder) {
  // A form sets its owner itself once it is constructed; every other control joins its parent's.
  if (parent != nullptr) {
    // The parent must be constructed before its children, since its owner is copied here. Register
    // may only store the pointer, as the derived part of this control does not exist yet. The list
    // never drops an entry, so a control has to live as long as its form is used.
    owner_ = parent->owner_;
    owner_->Register(this);
  }
}

// The index is stored first because Selected() tests ItemIndex: with 3 items, 2 stays and 3
// becomes -1.
void DropDown::Select(int32_t index) {
  ItemIndex = index;
  if (!Selected()) ItemIndex = -1;
}

// Clears the whole group, this button included, and then sets this one. Only the model changes;
// the window shows it at the next push.
void RadioButton::Check() {
  for (Control* c : OwnerForm().Controls()) {
    if (c->Kind == ControlKind::RadioButton && c->Parent == Parent) {
      static_cast<RadioButton*>(c)->Checked = false;
    }
  }
  Checked = true;
}

Form::Form(std::u16string name) : Control(ControlKind::Form, nullptr, std::move(name), {}, -1) {
  owner_ = this;
}

Control* Form::FindControl(std::u16string_view name) const {
  for (Control* c : controls_) {
    if (c->Name == name) return c;
  }
  return nullptr;
}

namespace {

// Appends the tab stops below parent: its children by tab order (a stable sort keeps the
// declaration order among equal numbers), each container followed by its own tab stops.
void CollectTabStops(const std::vector<Control*>& all, const Control* parent,
                     std::vector<Control*>& out) {
  std::vector<Control*> children;
  for (Control* c : all) {
    // A negative tab order leaves a control out, and for a container everything inside it as well.
    if (c->Parent == parent && c->TabOrder >= 0) children.push_back(c);
  }
  std::stable_sort(children.begin(), children.end(),
                   [](const Control* a, const Control* b) { return a->TabOrder < b->TabOrder; });
  for (Control* c : children) {
    // The container itself is no stop. With an edit at 0, a panel at 1 holding X and Y, and a
    // button at 2, the sequence is edit, X, Y, button.
    if (TraitsOf(c->Kind).holdsControls) {
      CollectTabStops(all, c, out);
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace

std::vector<Control*> Form::TabSequence() const {
  std::vector<Control*> sequence;
  CollectTabStops(controls_, this, sequence);
  return sequence;
}

void Form::SetFocus(Control& control) {
  if (backend_ != nullptr && !closed_) backend_->SetFocus(control);
}

void Form::RepaintNow(Label& label) {
  if (backend_ == nullptr || closed_) return;
  // The backend paints what it was last given, so the new caption has to reach it before the
  // repaint.
  backend_->PushOut(label);
  backend_->RepaintNow(label);
}

void Form::ShowMessage(const std::u16string& text) {
  if (backend_ != nullptr && !closed_) backend_->ShowMessage(*this, text);
}

void Form::ShowTip(Control& control, const std::u16string& text) {
  if (backend_ == nullptr || closed_) return;
  backend_->ShowTip(control, text);
  tipShown_ = true;
}

void Form::HideTip() {
  if (!tipShown_ || backend_ == nullptr) return;
  tipShown_ = false;
  backend_->HideTip();
}

void Form::Close() {
  // A second close from inside OnClose, or after the window is gone, does nothing.
  if (closed_ || closing_) return;
  // While OnClose runs, closed_ is still false, so the handler can still show messages or read the
  // controls; closing_ alone stops it from closing again.
  closing_ = true;
  HideTip();
  if (OnClose) OnClose();
  // Set before the backend destroys the window, so that events arriving during the destruction
  // find the form closed.
  closed_ = true;
  if (backend_ != nullptr) backend_->Close(*this);
}

// Keeps a plain pointer without owning the backend, which must outlive its use by the form. It is
// set before Create so that calls made during creation already find it.
void Form::Attach(WindowBackend& backend) {
  backend_ = &backend;
  backend.Create(*this);
}

void Form::Show() {
  if (backend_ == nullptr || closed_) return;
  if (OnShow) OnShow();
  // OnShow may have closed the form, and then there is nothing left to fill or focus.
  if (closed_) return;
  PushAll();
  const std::vector<Control*> tabStops = TabSequence();
  if (!tabStops.empty()) SetFocus(*tabStops.front());
}

// Reading back comes first so that OnClick works on what the user entered; the push afterwards
// shows what it changed, unless it closed the form.
void Form::Click(PushButton& button) {
  if (backend_ == nullptr || closed_) return;
  HideTip();
  ReadBackAll();
  if (button.OnClick) button.OnClick();
  if (!closed_) PushAll();
}

void Form::PressEnter(Control* focused) {
  // A focused push button takes Enter itself: Enter on Cancel must never run OK.
  if (focused != nullptr && focused->Kind == ControlKind::PushButton) {
    Click(*static_cast<PushButton*>(focused));
    return;
  }
  // The first default button in declaration order wins; without one, Enter does nothing.
  for (Control* c : controls_) {
    if (c->Kind == ControlKind::PushButton && static_cast<PushButton*>(c)->IsDefault) {
      Click(*static_cast<PushButton*>(c));
      return;
    }
  }
}

void Form::PressEscape() {
  for (Control* c : controls_) {
    if (c->Kind == ControlKind::PushButton && static_cast<PushButton*>(c)->IsCancel) {
      Click(*static_cast<PushButton*>(c));
      return;
    }
  }
}

void Form::UserEdited(Edit& edit) {
  if (closed_) return;
  HideTip();
  if (backend_ != nullptr) backend_->ReadBack(edit);
  // Line breaks are replaced before OnChange runs, so the handler never sees them, and the push
  // below shows the cleaned text.
  KeepOnOneLine(edit);
  if (edit.OnChange) edit.OnChange();
  if (backend_ != nullptr && !closed_) backend_->PushOut(edit);
}

void Form::UserSetText(Edit& edit, std::u16string text) {
  if (backend_ == nullptr || closed_) return;
  HideTip();
  // Must precede the assignment: read back later, the window's old text would overwrite the new
  // one. The push comes before OnChange for the same reason, in case the handler reads back.
  ReadBackAll();
  edit.Text = std::move(text);
  backend_->PushOut(edit);
  if (OnChange) OnChange();
}

void Form::CloseBox() {
  if (backend_ == nullptr || closed_) return;
  // Brings the last edits into the model, so that OnClose sees them while the window still exists.
  ReadBackAll();
  Close();
}

void Form::UserChanged() {
  if (backend_ == nullptr || closed_) return;
  HideTip();
  ReadBackAll();
  if (OnChange) OnChange();
}

void Form::PushAll() {
  if (backend_ == nullptr || closed_) return;
  backend_->PushOut(*this);
  for (Control* c : controls_) backend_->PushOut(*c);
}

void Form::ReadBackAll() {
  if (backend_ == nullptr || closed_) return;
  backend_->ReadBack(*this);
  for (Control* c : controls_) {
    backend_->ReadBack(*c);
    if (c->Kind == ControlKind::Edit) KeepOnOneLine(static_cast<Edit&>(*c));
  }
}

}  // namespace ui
