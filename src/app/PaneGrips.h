// The grips of the dimension in the dialog's preview pane: the window's mouse and arrow keys
// turned into the dialog's values. Dragging the direction grip turns the dimension line about the
// centre (TForm1::DimensionDirection); dragging the text, overshoot or gap grip writes Edit4,
// Edit6 or Edit5 as a user would type it, so that the field stays the one source of truth: OK
// checks it, the settings file stores it, the pane's note explains a refused value. A drag never
// leaves a value OK would refuse: it stops at the last one accepted.
//
// The grips are shown while the mouse is over the pane and the dimension is drawn (no refusal).
// Esc during a drag puts back everything as it was before it; a double-click on a grip puts its
// value back as the window was shown. The arrow keys turn the direction by 1 degree (Shift: 15).
#pragma once

#include <optional>
#include <string>

#include "app/DimensionGrips.h"
#include "app/GripSteps.h"
#include "app/Unit1.h"
#include "preview/PaneGestures.h"

class PaneGrips : public preview::PaneGestures {
 public:
  explicit PaneGrips(TForm1& form) : form_(form) {}

  bool Hover(const preview::PaneView& view, preview::Pt px) override;
  void Leave() override;
  bool Press(const preview::PaneView& view, preview::Pt px) override;
  void DragTo(const preview::PaneView& view, preview::Pt px, bool shift) override;
  void Release() override;
  bool Dragging() const override { return drag_.has_value(); }
  bool CancelDrag() override;
  bool DoubleClick(const preview::PaneView& view, preview::Pt px) override;
  bool Key(preview::PaneKey key, bool shift) override;
  int OverlayVersion() const override { return overlayVersion_; }
  void DrawOverlay(const preview::PaneView& view, preview::SceneSink& sink) const override;

  // The grips of the dimension as it now stands; nothing while OK would refuse the values (the
  // pane then draws no dimension).
  std::optional<DimensionGrips> CurrentGrips() const;
  // The grip being dragged, or the one under the mouse.
  std::optional<GripKind> HotGrip() const;
  // What the readout beside the pointer says while a grip is dragged (empty otherwise).
  const std::u16string& Readout() const { return readout_; }

 private:
  // The values a drag may change, as they stood when it began.
  struct Values {
    std::u16string edit4, edit5, edit6;
    std::optional<double> direction;
  };
  struct Drag {
    GripKind kind;
    DimensionGrips grips;  // as they stood when the drag began
    PlanePoint grab;       // from the pointer to the grip, drawing units
    double grabTurnDeg = 0.0;
    Values before;
    double lastMm = 0.0;  // the length the drag set last: the reading round the arc follows it
  };

  void DragDirection(const preview::PaneView& view, preview::Pt px, bool shift);
  void DragLength(const preview::PaneView& view, preview::Pt px);
  // Sets the field to text when OK would accept it; true when it holds text afterwards.
  bool SetField(ui::Edit& edit, const std::u16string& text);
  bool SetDirection(std::optional<double> direction);
  Values CurrentValues() const;
  void PutBack(const Values& values);
  // The direction point's own direction from the centre.
  double OriginalDirection() const;
  ui::Edit& FieldOf(GripKind kind) const;
  void OverlayChanged() { ++overlayVersion_; }

  TForm1& form_;
  bool inside_ = false;
  preview::Pt pointer_;
  std::optional<GripKind> hovered_;
  std::optional<Drag> drag_;
  std::u16string readout_;
  int overlayVersion_ = 0;
};
