// A label as a static text: left-aligned or centred, in the form's font or its own. A left-aligned
// label grows to show its whole caption, and no label is shorter than its font's line.
#pragma once

#include "ui/win32/ControlWindow.h"

namespace ui {

class LabelWindow : public ControlWindow {
 public:
  explicit LabelWindow(Label& label) : ControlWindow(label), label_(label) {}

  void PushOut() override;
  bool StandsOnParentColour() const override { return true; }

 protected:
  HWND Make(const WindowCreation& creation) override;
  void Place() override;
  const Font* OwnFont() const override { return label_.OwnFont ? &*label_.OwnFont : nullptr; }

 private:
  const Label& label_;
};

}  // namespace ui
