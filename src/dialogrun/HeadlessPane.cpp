/*
 * Turns scripted steps for the preview pane into calls on the grips and changes to the pane's
 * view. The helpers at the top split and parse a step's text, Enter picks Drag, DoubleClick or Key
 * by the step's name, and these work in pixels of view_. Follow has to run first, because it fills
 * view_ and the steps dereference it without a check of their own; Enter refuses a step while it
 * is empty. A fault travels back as text, and an empty optional means the step ran.
 */
#include "dialogrun/HeadlessPane.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "app/DimensionPreview.h"
#include "preview/Style.h"
#include "util/Utf.h"

namespace {

constexpr char16_t kPaneDrag[] = u"PaneDrag";
constexpr char16_t kPaneDoubleClick[] = u"PaneDoubleClick";
constexpr char16_t kPaneKey[] = u"PaneKey";

struct NamedGrip {
  std::u16string_view name;
  GripKind kind;
};
constexpr NamedGrip kGripNames[] = {{u"direction", GripKind::Direction},
                                    {u"text", GripKind::Text},
                                    {u"overshoot", GripKind::Overshoot},
                                    {u"gap", GripKind::Gap}};

struct NamedKey {
  std::u16string_view name;
  preview::PaneKey key;
};
constexpr NamedKey kKeyNames[] = {{u"left", preview::PaneKey::Left},
                                  {u"right", preview::PaneKey::Right},
                                  {u"up", preview::PaneKey::Up},
                                  {u"down", preview::PaneKey::Down}};

// Starts with one part, so an empty text gives one empty part and two separators in a row give an
// empty one between them. The callers can therefore judge a value by its number of parts.
std::vector<std::u16string> SplitAt(const std::u16string& text, char16_t separator) {
  std::vector<std::u16string> parts(1);
  for (char16_t c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  return parts;
}

// The whole text has to be one number: "12px", a leading blank or a leading plus sign gives
// nothing. from_chars also reads "inf" and "nan", which isfinite turns away before they can reach
// the view's arithmetic.
std::optional<double> ReadNumber(const std::u16string& text) {
  const std::string bytes = Utf16ToUtf8(text);
  double value = 0.0;
  const char* end = bytes.data() + bytes.size();
  const auto [stop, fault] = std::from_chars(bytes.data(), end, value);
  if (bytes.empty() || fault != std::errc() || stop != end || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// Fractions and negative values pass, so "10.5,-3" is a pixel left unchecked against the pane's
// size, while "10" and "1,2,3" fail on the number of parts.
std::optional<preview::Pt> ReadPixel(const std::u16string& text) {
  const std::vector<std::u16string> xy = SplitAt(text, u',');
  if (xy.size() != 2) return std::nullopt;
  const std::optional<double> x = ReadNumber(xy[0]), y = ReadNumber(xy[1]);
  if (!x || !y) return std::nullopt;
  return preview::Pt{*x, *y};
}

std::u16string Quoted(const std::u16string& text) {
  return u"'" + text + u"'";
}

}  // namespace

bool HeadlessPane::Takes(const std::u16string& control) {
  return control == kPaneDrag || control == kPaneDoubleClick || control == kPaneKey;
}

PaneSize HeadlessPane::Size() const {
  return PaneSizeInClient(form_.ClientWidth, form_.ClientHeight);
}

// Fits to the picture the form gives at this moment, so a fit after further inputs follows the
// values entered by then.
std::optional<preview::PaneView> HeadlessPane::FittedView() const {
  const DimensionPicture picture = DimensionPreview(form_).Current();
  const PaneSize size = Size();
  return preview::FitPaneView(picture.fit, size.width, size.height,
                              preview::style::kPaneFitMarginPx, 1.0);
}

// Leaves view_ as it is while the pane is closed, so a pane opened again keeps its earlier place
// and scale. When the fit yields nothing, view_ stays empty and the next call tries again.
void HeadlessPane::Follow() {
  if (!form_.PreviewOpen || form_.JG == nullptr) return;
  if (!view_) {
    view_ = FittedView();
    return;
  }
  // A sized pane keeps its middle and scale and shows more or less round them, as the window's.
  const PaneSize size = Size();
  view_->width = size.width;
  view_->height = size.height;
}

std::optional<std::u16string> HeadlessPane::Enter(const std::u16string& control,
                                                  const std::u16string& value) {
  // Both tests are needed: view_ outlives the closing of the pane, and an open pane may still have
  // no view.
  if (!form_.PreviewOpen || !view_) {
    return control + u": the preview pane is not shown (Preview=1 first)";
  }
  if (control == kPaneDrag) return Drag(value);
  if (control == kPaneDoubleClick) return DoubleClick(value);
  // Any name that is not one of the two above lands here, so the caller has to ask Takes first.
  return Key(value);
}

// Grip names are tried before pixels. A grip's point lies in the drawing's plane and goes through
// the view to become a pixel, so the same name gives another pixel after a pan.
std::optional<preview::Pt> HeadlessPane::PlaceOf(const std::u16string& text) const {
  for (const NamedGrip& grip : kGripNames) {
    if (text != grip.name) continue;
    const std::optional<DimensionGrips> grips = grips_.CurrentGrips();
    if (!grips) return std::nullopt;
    const PlanePoint at = grips->At(grip.kind);
    return view_->Pixels().Pixel(preview::Pt{at.x, at.y});
  }
  return ReadPixel(text);
}

std::optional<std::u16string> HeadlessPane::Drag(const std::u16string& value) {
  const std::vector<std::u16string> parts = SplitAt(value, u':');
  const std::u16string bad = u"bad value " + Quoted(value) + u" for PaneDrag";
  // FROM and TO are required, and the two flags bring the most to four parts, as in
  // "10,20:30,40:shift:esc".
  if (parts.size() < 2 || parts.size() > 4) return bad;
  bool shift = false;
  bool escape = false;
  // The flags may come in either order but each only once: "shift:shift" fails, since the first
  // has already set its flag.
  for (size_t i = 2; i < parts.size(); ++i) {
    if (parts[i] == u"shift" && !shift) {
      shift = true;
    } else if (parts[i] == u"esc" && !escape) {
      escape = true;
    } else {
      return bad;
    }
  }
  const std::optional<preview::Pt> from = PlaceOf(parts[0]);
  const std::optional<preview::Pt> to = ReadPixel(parts[1]);
  if (!to) return bad;
  if (!from) return u"PaneDrag: no grip " + Quoted(parts[0]) + u" in the pane";
  // The pointer is brought to the place before the button goes down. Press then decides the case:
  // true starts a drag of a grip, false leads to a pan by the difference of the pixels, so 10,20
  // to 30,15 pans by 20,-5.
  grips_.Hover(*view_, *from);
  if (grips_.Press(*view_, *from)) {
    grips_.DragTo(*view_, *to, shift);
    if (escape) grips_.CancelDrag();
    // The button still goes up after a cancelled drag, so Release follows in both cases.
    grips_.Release();
  } else {
    // Off every grip the drag moves the drawing under the mouse, as the window's pane does;
    // Esc does not stop a pan.
    view_ = preview::Panned(*view_, to->x - from->x, to->y - from->y);
  }
  return std::nullopt;
}

std::optional<std::u16string> HeadlessPane::DoubleClick(const std::u16string& value) {
  const std::optional<preview::Pt> at = PlaceOf(value);
  if (!at) return u"bad value " + Quoted(value) + u" for PaneDoubleClick";
  // False means that no grip took the double-click, and only then is the view fitted anew.
  if (!grips_.DoubleClick(*view_, *at)) view_ = FittedView();
  return std::nullopt;
}

// Cuts the prefix off before the lookup, so "shift+left" becomes "left" with shift true. The match
// is exact, and "Left" is refused.
std::optional<std::u16string> HeadlessPane::Key(const std::u16string& value) {
  constexpr std::u16string_view kShift = u"shift+";
  const bool shift = value.starts_with(kShift);
  const std::u16string name = shift ? value.substr(kShift.size()) : value;
  for (const NamedKey& key : kKeyNames) {
    if (name == key.name) {
      grips_.Key(key.key, shift);
      return std::nullopt;
    }
  }
  return u"bad value " + Quoted(value) + u" for PaneKey";
}
