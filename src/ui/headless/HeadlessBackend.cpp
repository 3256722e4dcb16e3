/*
 * Stands in for a real window by holding its position and client size itself and logging what it
 * is told to show. Create and PushOut copy the form's geometry in, the simulated user actions
 * alter that copy, and ReadBack writes it into the model. It keeps plain pointers to the form and
 * to controls, which must outlive their use here.
 */
#include "ui/headless/HeadlessBackend.h"

#include <algorithm>

namespace ui {

void HeadlessBackend::Create(Form& form) {
  created_ = true;
  form_ = &form;
  PushOut(form);
}

void HeadlessBackend::PushOut(const Control& control) {
  if (control.Kind != ControlKind::Form) return;
  const Form& form = static_cast<const Form&>(control);
  left_ = form.Left;
  top_ = form.Top;
  clientWidth_ = form.ClientWidth;
  clientHeight_ = form.ClientHeight;
}

void HeadlessBackend::ReadBack(Control& control) {
  // The user's edits are made in the model directly; only the position and size live here.
  if (control.Kind != ControlKind::Form) return;
  Form& form = static_cast<Form&>(control);
  form.Left = left_;
  form.Top = top_;
  // A form that is not resizable keeps its own client size, even one changed since the last
  // PushOut.
  if (form.Resizable) {
    form.ClientWidth = clientWidth_;
    form.ClientHeight = clientHeight_;
  }
}

void HeadlessBackend::UserResizesWindow(int32_t width, int32_t height) {
  if (form_ == nullptr || !form_->Resizable) return;
  // With a least width of 300, a request for 200 gives 300, while 400 is taken as asked.
  clientWidth_ = std::max(width, form_->MinClientWidth);
  clientHeight_ = std::max(height, form_->MinClientHeight);
}

void HeadlessBackend::SetFocus(const Control& control) {
  focused_ = &control;
}

void HeadlessBackend::RepaintNow(const Label& label) {
  repaints_.emplace_back(label.Name, label.Caption);
}

void HeadlessBackend::ShowMessage(const Form&, const std::u16string& text) {
  messages_.push_back(text);
}

void HeadlessBackend::ShowTip(const Control& control, const std::u16string& text) {
  tip_ = text;
  tipAt_ = &control;
}

void HeadlessBackend::HideTip() {
  tip_.clear();
  tipAt_ = nullptr;
}

void HeadlessBackend::Close(const Form&) {
  closed_ = true;
}

std::u16string HeadlessBackend::FocusedName() const {
  return focused_ != nullptr ? focused_->Name : std::u16string();
}

}  // namespace ui
