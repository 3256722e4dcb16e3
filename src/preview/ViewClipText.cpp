// The part of a text that the picture may show: the characters whose boxes touch it, each left
// where it stood in the whole text, so that a text far longer than the picture costs what its
// visible characters cost.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "preview/ViewClip.h"
#include "util/MyFunc.h"
#include "util/Utf.h"

namespace preview {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
// A character's box around its share of the baseline, generous enough for any glyph: below the
// baseline for descenders, above the height for accents, and beyond its share for overhangs.
constexpr double kBelowBaseline = 0.5;  // of the height
constexpr double kAboveBaseline = 1.5;  // of the height
constexpr double kBeyondShare = 0.25;   // of a full-width character's room

// The room a character takes along its text in full-width characters, as the host measures
// texts: a half-width character takes half.
double CharacterRoom(std::u16string_view text, size_t at) {
  return IsHalfWidth(text.substr(at, 1)) ? 0.5 : 1.0;
}

// Calls visit(first unit, units, room) for each character; a surrogate pair is one character.
template <typename Visit>
void ForEachCharacter(std::u16string_view text, Visit visit) {
  for (size_t i = 0, units = 1; i < text.size(); i += units) {
    CodePointAt(text, i, units);
    visit(i, units, CharacterRoom(text, i));
  }
}

}  // namespace

bool ViewClipper::VisibleText(const Label& label, TextPiece& piece) const {
  const std::u16string_view text = label.text;
  double room = 0.0;  // of the whole text, in full-width characters
  ForEachCharacter(text, [&](size_t, size_t, double r) { room += r; });
  const double sizePx = label.height * view_.pxPerUnit;
  const double lengthPx = label.length > 0.0 ? label.length * view_.pxPerUnit : sizePx * room;
  const Pt at = view_.Pixel(label.at);
  if (!(room > 0.0 && sizePx > 0.0 && std::isfinite(sizePx) && lengthPx > 0.0 &&
        std::isfinite(lengthPx) && std::isfinite(at.x) && std::isfinite(at.y))) {
    return false;
  }
  piece.roomPx = lengthPx / room;
  // Along the baseline and up the characters, in pixels with the y axis down.
  const double cosA = std::cos(label.angleDeg * kDegree), sinA = std::sin(label.angleDeg * kDegree);
  auto place = [&](double along, double up) {
    return Pt{at.x + cosA * along - sinA * up, at.y - sinA * along - cosA * up};
  };
  const double low = -kBelowBaseline * sizePx, high = kAboveBaseline * sizePx;
  const double beyond = kBeyondShare * piece.roomPx;
  const double minX = -marginPx_, minY = -marginPx_;
  const double maxX = view_.width + marginPx_, maxY = view_.height + marginPx_;
  bool found = false;
  double pen = 0.0;  // full-width characters before this one
  double firstPen = 0.0, endPen = 0.0;
  ForEachCharacter(text, [&](size_t first, size_t units, double r) {
    const double from = pen * piece.roomPx - beyond, to = (pen + r) * piece.roomPx + beyond;
    Bounds box;
    for (Pt corner : {place(from, low), place(to, low), place(to, high), place(from, high)}) {
      box.Add(corner);
    }
    if (!box.Empty() && box.maxX >= minX && box.minX <= maxX && box.maxY >= minY &&
        box.minY <= maxY) {
      if (!found) piece.first = first, firstPen = pen, found = true;
      piece.end = first + units;
      endPen = pen + r;
    }
    pen += r;
  });
  if (!found) return false;
  piece.startPx = place(firstPen * piece.roomPx, 0.0);
  piece.lengthPx = (endPen - firstPen) * piece.roomPx;
  return true;
}

}  // namespace preview
