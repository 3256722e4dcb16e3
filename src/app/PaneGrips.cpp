/*
 * Lets the user change the dimension's direction and lengths by dragging, double-clicking or
 * pressing keys in the preview pane, and draws the grips and the readout over the picture. A press
 * copies the grips and the form's values into drag_; each move then reads the pointer against that
 * copy and writes the result into the form as it goes. The direction goes through SetDirection and
 * the lengths through SetField, which both try a value against FirstInputFault before they
 * announce it. Release therefore has nothing left to commit, while CancelDrag writes the saved
 * values back.
 */
#include "app/PaneGrips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/ArcDimensionPlan.h"
#include "preview/Style.h"
#include "util/MyFunc.h"

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// Nearer the centre than this (pixels), the pointer gives no direction worth following.
constexpr double kLeastTurningRadiusPx = 2.0;
// The arrow keys turn the direction by this much, or kShiftTurnDeg with Shift.
constexpr double kKeyTurnDeg = 1.0;

// The readout shows a direction to a hundredth of a degree (steps, axes and 15-degree turns show
// whole; the direction point's own as it is).
constexpr GripStep kReadoutAngleStep{1, -2};
constexpr char16_t kDegreeSign[] = u"°";
constexpr char16_t kMillimetres[] = u" mm";

PlanePoint AsPlane(preview::Pt p) {
  return {p.x, p.y};
}
preview::Pt AsPt(PlanePoint p) {
  return {p.x, p.y};
}

// The pane's pixels per paper mm at the grips' scale.
double PixelsPerMm(const preview::PaneView& view, const DimensionGrips& grips) {
  // Pixels per drawing unit times drawing units per mm: 0.04 px per unit at scale 100 is 4 px per
  // mm.
  return view.pxPerUnit * grips.scale;
}

// A square of side pixels about the pixel at, as a path in drawing units (square on the screen).
preview::Path PixelSquare(const preview::PixelView& pixels, preview::Pt at, double side) {
  const double h = side / 2;
  preview::Path square;
  for (const preview::Pt corner :
       {preview::Pt{at.x - h, at.y - h}, preview::Pt{at.x + h, at.y - h},
        preview::Pt{at.x + h, at.y + h}, preview::Pt{at.x - h, at.y + h}}) {
    square.points.push_back(pixels.DrawingPoint(corner));
  }
  square.closed = true;
  return square;
}

}  // namespace

// Worked out afresh from the form on each call, so the grips follow every edit. There are none
// while a field is refused, since no dimension is drawn then.
std::optional<DimensionGrips> PaneGrips::CurrentGrips() const {
  if (form_.JG == nullptr || form_.FirstInputFault()) return std::nullopt;
  const TJGdata& jg = *form_.JG;
  const ArcDimensionPlan plan = PlanArcDimension(jg, form_.DimensionSettings());
  return PlaceGrips(plan, ReadDimensionPoints(jg).centre(), CurrentLayerGroupScale(jg));
}

std::optional<GripKind> PaneGrips::HotGrip() const {
  return drag_ ? std::optional<GripKind>(drag_->kind) : hovered_;
}

bool PaneGrips::Hover(const preview::PaneView& view, preview::Pt px) {
  const std::optional<DimensionGrips> grips = CurrentGrips();
  const std::optional<GripKind> over = grips ? GripAt(*grips, view, px) : std::nullopt;
  // Must run before the state below is overwritten: it compares the old state with the new, so
  // that moving about within one grip asks for no redraw.
  if (!inside_ || over != hovered_) OverlayChanged();
  inside_ = true;
  pointer_ = px;
  hovered_ = over;
  return over.has_value();
}

// Leaves drag_ alone: a drag goes on outside the pane, and DrawOverlay keeps drawing for it.
void PaneGrips::Leave() {
  if (inside_) OverlayChanged();
  inside_ = false;
  hovered_.reset();
}

bool PaneGrips::Press(const preview::PaneView& view, preview::Pt px) {
  const std::optional<DimensionGrips> grips = CurrentGrips();
  if (!grips) return false;
  const std::optional<GripKind> kind = GripAt(*grips, view, px);
  if (!kind) return false;
  const PlanePoint pressed = AsPlane(view.Pixels().DrawingPoint(px));
  const PlanePoint grip = grips->At(*kind);
  // The grab offset keeps the grip from jumping to the pointer: a grip at (10, 5) pressed at (9,
  // 5) gives (1, 0), and a pointer later at (20, 5) stands for (21, 5).
  Drag drag{*kind, *grips, {grip.x - pressed.x, grip.y - pressed.y}, 0.0, CurrentValues()};
  // The line can be taken anywhere along its length, so its offset is an angle: a ray at 30
  // degrees pressed at 28 gives 2, which DragDirection adds back.
  drag.grabTurnDeg = TurnBetween(DirectionOf(*grips, pressed), grips->rayDeg);
  const ArcDimensionSettings values = form_.DimensionSettings();
  // The first reading of the drag picks the whole turn nearest this length. The overshoot counts
  // by its size, because the drag reads lengths from 0 up.
  drag.lastMm = *kind == GripKind::Gap ? values.g : std::fabs(values.o);
  drag_ = drag;
  inside_ = true;
  pointer_ = px;
  hovered_ = kind;
  readout_.clear();
  OverlayChanged();
  return true;
}

void PaneGrips::DragTo(const preview::PaneView& view, preview::Pt px, bool shift) {
  if (!drag_) return;
  pointer_ = px;
  if (drag_->kind == GripKind::Direction) {
    DragDirection(view, px, shift);
  } else {
    DragLength(view, px);
  }
  OverlayChanged();
}

void PaneGrips::DragDirection(const preview::PaneView& view, preview::Pt px, bool shift) {
  // The grips as they stood at the press, not as this drag has since moved them; the grab offsets
  // hold only against these.
  const DimensionGrips& grips = drag_->grips;
  const preview::Pt centre = view.Pixels().Pixel(AsPt(grips.centre));
  const double radiusPx = std::hypot(px.x - centre.x, px.y - centre.y);
  // Direction and readout stay as they were this near the centre. Written negated, the test also
  // turns away a NaN.
  if (!(radiusPx >= kLeastTurningRadiusPx)) return;
  const PlanePoint at = AsPlane(view.Pixels().DrawingPoint(px));
  const double pointerDeg = NormalDirection(DirectionOf(grips, at) + drag_->grabTurnDeg);
  // The angle one pixel spans on the circle through the pointer. At 100 px it is about 0.57
  // degrees, so the step becomes 1 degree and, at markScale 1, the snap reach about 4.6 degrees.
  const double degPerPixel = kDegreesPerRadian / radiusPx;
  const GripStep step = AngleStep(degPerPixel);
  const SnappedDirection snapped = SnapDirection(
      pointerDeg, OriginalDirection(), kSnapReachPx * view.markScale * degPerPixel, step, shift);
  SetDirection(snapped.original ? std::nullopt : std::optional<double>(snapped.deg));
  // Read back from the form, because SetDirection may have refused the new direction.
  const double shown = form_.DimensionDirection.value_or(OriginalDirection());
  readout_ = StepText(shown, kReadoutAngleStep) + kDegreeSign;
}

void PaneGrips::DragLength(const preview::PaneView& view, preview::Pt px) {
  const DimensionGrips& grips = drag_->grips;
  const PlanePoint pointer = AsPlane(view.Pixels().DrawingPoint(px));
  const PlanePoint at{pointer.x + drag_->grab.x, pointer.y + drag_->grab.y};
  double value = 0.0;
  switch (drag_->kind) {
    case GripKind::Text:
      value = TextDistanceAt(grips, at);
      break;
    case GripKind::Overshoot:
      value = std::max(0.0, OvershootAt(grips, at, drag_->lastMm));  // no length is below 0
      // Kept unrounded for the next move, so that the length grows past a full turn: with 100 mm
      // to the turn and 95 read last, a pointer at 3 reads as 103.
      drag_->lastMm = value;
      break;
    case GripKind::Gap:
      value = std::max(0.0, GapAt(grips, at, drag_->lastMm));
      drag_->lastMm = value;
      break;
    case GripKind::Direction:
      return;
  }
  ui::Edit& field = FieldOf(drag_->kind);
  // At 4 px per mm a pixel is 0.25 mm, so the step is 0.5 and 3.37 is written "3.5". If SetField
  // refuses the text, the field and the readout keep the last accepted one.
  SetField(field, StepText(value, LengthStep(1 / PixelsPerMm(view, grips))));
  readout_ = field.Text + kMillimetres;
}

void PaneGrips::Release() {
  if (!drag_) return;
  drag_.reset();
  readout_.clear();
  OverlayChanged();
}

bool PaneGrips::CancelDrag() {
  if (!drag_) return false;
  // Copied out first, because the reset destroys the drag that holds it.
  const Values before = drag_->before;
  drag_.reset();
  readout_.clear();
  PutBack(before);
  OverlayChanged();
  return true;
}

bool PaneGrips::DoubleClick(const preview::PaneView& view, preview::Pt px) {
  const std::optional<DimensionGrips> grips = CurrentGrips();
  const std::optional<GripKind> kind = grips ? GripAt(*grips, view, px) : std::nullopt;
  if (!kind) return false;
  if (*kind == GripKind::Direction) {
    SetDirection(std::nullopt);
  } else {
    // As the window was shown, accepted or not: the field then explains it as for a typed value.
    ui::Edit& field = FieldOf(*kind);
    const auto shown = form_.ShownTexts.find(&field);
    if (shown != form_.ShownTexts.end() && shown->second != field.Text) {
      form_.UserSetText(field, shown->second);
    }
  }
  OverlayChanged();
  return true;
}

bool PaneGrips::Key(preview::PaneKey key, bool shift) {
  if (drag_ || !CurrentGrips()) return false;
  const int turns = key == preview::PaneKey::Left || key == preview::PaneKey::Up ? 1 : -1;
  const double original = OriginalDirection();
  const double turned = TurnedToNextStep(form_.DimensionDirection.value_or(original), turns,
                                         shift ? kShiftTurnDeg : kKeyTurnDeg);
  // Landing on the direction point's own direction clears the user's direction instead of storing
  // an equal number. TurnBetween keeps the comparison right across 0 and 360.
  const bool backHome = std::fabs(TurnBetween(turned, original)) < 1e-9;
  return SetDirection(backHome ? std::nullopt : std::optional<double>(turned));
}

// True when the field holds the text afterwards, even if nothing had to change; SetDirection, by
// contrast, returns false for an unchanged direction.
bool PaneGrips::SetField(ui::Edit& edit, const std::u16string& text) {
  if (text == edit.Text) return true;
  if (edit.MaxLength > 0 && text.size() > static_cast<size_t>(edit.MaxLength)) return false;
  // Tried on the model alone first: a value OK would refuse never reaches the window.
  const std::u16string kept = edit.Text;
  edit.Text = text;
  const bool accepted = !form_.FirstInputFault();
  // Put back whatever the outcome: a refused text leaves no trace, and UserSetText starts from the
  // field's real old text.
  edit.Text = kept;
  if (!accepted) return false;
  form_.UserSetText(edit, text);
  return true;
}

bool PaneGrips::SetDirection(std::optional<double> direction) {
  if (direction == form_.DimensionDirection) return false;
  const std::optional<double> kept = form_.DimensionDirection;
  form_.DimensionDirection = direction;
  if (form_.FirstInputFault()) {
    form_.DimensionDirection = kept;
    return false;
  }
  form_.UserChanged();
  return true;
}

// Texts rather than numbers, so that a cancelled drag restores exactly what was typed, such as
// "2.50".
PaneGrips::Values PaneGrips::CurrentValues() const {
  return Values{form_.Edit4.Text, form_.Edit5.Text, form_.Edit6.Text, form_.DimensionDirection};
}

// Skips the acceptance test and touches just what differs, so an unmoved field announces no
// change.
void PaneGrips::PutBack(const Values& values) {
  for (const auto& [edit, text] :
       {std::pair{&form_.Edit4, &values.edit4}, std::pair{&form_.Edit5, &values.edit5},
        std::pair{&form_.Edit6, &values.edit6}}) {
    if (edit->Text != *text) form_.UserSetText(*edit, *text);
  }
  if (form_.DimensionDirection != values.direction) {
    form_.DimensionDirection = values.direction;
    form_.UserChanged();
  }
}

double PaneGrips::OriginalDirection() const {
  if (form_.JG == nullptr) return 0.0;
  const DimensionPoints points = ReadDimensionPoints(*form_.JG);
  const PlanePoint c = points.centre(), q = points.direction();
  return NormalDirection(AngleDeg(q.x - c.x, q.y - c.y));
}

// Direction has no field and would fall to Edit6, so callers must deal with it first, as
// DragLength and DoubleClick do.
ui::Edit& PaneGrips::FieldOf(GripKind kind) const {
  switch (kind) {
    case GripKind::Text:
      return form_.Edit4;
    case GripKind::Gap:
      return form_.Edit5;
    default:
      return form_.Edit6;
  }
}

void PaneGrips::DrawOverlay(const preview::PaneView& view, preview::SceneSink& sink) const {
  if (!inside_ && !drag_) return;
  const std::optional<DimensionGrips> grips = CurrentGrips();
  if (!grips) return;
  namespace style = preview::style;
  const preview::PixelView pixels = view.Pixels();
  const double side = style::kGripSidePx * view.markScale;
  const std::optional<GripKind> hot = HotGrip();
  for (GripKind kind : kGripKinds) {
    // Filled first, then outlined, or the fill would cover the outline. The hot grip is filled in
    // the outline's colour and looks solid.
    preview::Path square = PixelSquare(pixels, pixels.Pixel(AsPt(grips->At(kind))), side);
    square.filled = true;
    square.rgb = kind == hot ? style::kGripRgb : style::kGripInsideRgb;
    sink.Draw(square);
    square.filled = false;
    square.rgb = style::kGripRgb;
    sink.Draw(square);
  }
  // The readout is empty from the press until a move sets it.
  if (!drag_ || readout_.empty()) return;
  // The readout: its text below and right of the pointer, on a white band.
  const double height = style::kReadoutTextPx * view.markScale;
  const double length = TextWidth(readout_, height, 0);
  const preview::Pt base{pointer_.x + style::kReadoutOffsetXPx * view.markScale,
                         pointer_.y + style::kReadoutOffsetYPx * view.markScale};
  const double pad = style::kReadoutPadPx * view.markScale;
  preview::Path band;
  // Pixel y grows downwards: the text stands on base and reaches up by its height, with the pad
  // around it. The band is drawn before the label, which it would otherwise hide.
  for (const preview::Pt corner :
       {preview::Pt{base.x - pad, base.y + pad}, preview::Pt{base.x + length + pad, base.y + pad},
        preview::Pt{base.x + length + pad, base.y - height - pad},
        preview::Pt{base.x - pad, base.y - height - pad}}) {
    band.points.push_back(pixels.DrawingPoint(corner));
  }
  band.closed = true;
  band.filled = true;
  band.rgb = style::kGripInsideRgb;
  sink.Draw(band);
  preview::Label label;
  label.at = pixels.DrawingPoint(base);
  // Measured in pixels, handed over in drawing units, so the text keeps its screen size at any
  // zoom.
  label.height = height / view.pxPerUnit;
  label.length = length / view.pxPerUnit;
  label.text = readout_;
  label.rgb = style::kReadoutRgb;
  sink.Draw(label);
}
