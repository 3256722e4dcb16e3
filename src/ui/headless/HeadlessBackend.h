// A backend without a screen: it keeps no controls of its own (the model is what the user sees)
// and records what the window did, so that tests and the console companion can read which
// control has the focus, which messages were shown, which balloon tip is shown, what the status
// label showed when it was repainted, where the window stands and whether it closed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ui/WindowBackend.h"

namespace ui {

class HeadlessBackend : public WindowBackend {
 public:
  void Create(Form& form) override;
  void PushOut(const Control& control) override;
  void ReadBack(Control& control) override;
  void SetFocus(const Control& control) override;
  void RepaintNow(const Label& label) override;
  void ShowMessage(const Form& form, const std::u16string& text) override;
  void ShowTip(const Control& control, const std::u16string& text) override;
  void HideTip() override;
  void Close(const Form& form) override;

  // The user drags the window to (left, top); the form reads it back before its next handler.
  void UserMovesWindow(int32_t left, int32_t top) {
    left_ = left;
    top_ = top;
  }
  // The user drags the window's border until its client area is width x height; only a window
  // with a sizing border (Resizable) takes it, and never below its least client size, as the
  // system keeps it. The form reads it back before its next handler.
  void UserResizesWindow(int32_t width, int32_t height);

  bool Created() const { return created_; }
  bool Closed() const { return closed_; }
  // The control that has the keyboard focus, or null.
  const Control* Focused() const { return focused_; }
  // Its name, empty when no control has the focus.
  std::u16string FocusedName() const;
  // Every message box shown, in order.
  const std::vector<std::u16string>& Messages() const { return messages_; }
  // The balloon tip now shown (empty when none), and the control it points at (null when none).
  const std::u16string& Tip() const { return tip_; }
  const Control* TipAt() const { return tipAt_; }
  // Every immediate repaint: the label's name and the caption it showed.
  const std::vector<std::pair<std::u16string, std::u16string>>& Repaints() const {
    return repaints_;
  }
  // The window's position on the screen as last pushed out or moved by the user.
  int32_t Left() const { return left_; }
  int32_t Top() const { return top_; }
  // The client area's size as last pushed out or sized by the user.
  int32_t ClientWidth() const { return clientWidth_; }
  int32_t ClientHeight() const { return clientHeight_; }

 private:
  bool created_ = false;
  bool closed_ = false;
  const Control* focused_ = nullptr;
  std::vector<std::u16string> messages_;
  std::u16string tip_;
  const Control* tipAt_ = nullptr;
  std::vector<std::pair<std::u16string, std::u16string>> repaints_;
  const Form* form_ = nullptr;
  int32_t left_ = 0;
  int32_t top_ = 0;
  int32_t clientWidth_ = 0;
  int32_t clientHeight_ = 0;
};

}  // namespace ui
