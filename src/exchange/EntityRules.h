// The rules by which an entity or a setting is accepted, dropped or given a substitute value. The
// output commands (S_) and the entity store (A_) apply the same rules, so that the store never
// holds what the output would refuse to write; each rule lives here once and both call it.
//
// Closeness is measured against kGeometricTolerance. A value that is not a number fails every
// "must exceed" test, so such a radius or flattening is refused by both sides alike.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "exchange/JwwGaibu.h"
#include "exchange/PointMarkers.h"
#include "util/MyFunc.h"

namespace entity_rules {

// ---- Geometry ----------------------------------------------------------------------------------

// Two points coincide when they differ by less than the tolerance in both x and y.
inline bool SamePoint(double x1, double y1, double x2, double y2) {
  return std::fabs(x2 - x1) < kGeometricTolerance && std::fabs(y2 - y1) < kGeometricTolerance;
}

// A direction vector is zero when both its components are at most the tolerance.
inline bool ZeroVector(double x, double y) {
  return std::fabs(x) <= kGeometricTolerance && std::fabs(y) <= kGeometricTolerance;
}

// A radius must exceed the tolerance; a negative radius does not.
inline bool RadiusAccepted(double r) {
  return r > kGeometricTolerance;
}

// A flattening (the ratio of an ellipse's axes) must exceed the tolerance in absolute value.
inline bool FlatteningAccepted(double h) {
  return std::fabs(h) > kGeometricTolerance;
}

// A circle or ellipse needs a radius and a flattening.
inline bool RoundAccepted(double r, double h) {
  return RadiusAccepted(r) && FlatteningAccepted(h);
}

// A ring needs an outer and an inner radius, a real gap between them, and a flattening.
inline bool RingAccepted(double r, double h, double ri) {
  return RadiusAccepted(r) && RadiusAccepted(ri) && ri < r - kGeometricTolerance &&
         FlatteningAccepted(h);
}

// ---- Solids ------------------------------------------------------------------------------------

// The codes the host accepts for a circular solid: "sc" takes 100, 5, 0 and -1, "se" 100 and 0.
inline bool SolidCCodeAccepted(int32_t cod) {
  return cod == 100 || cod == 5 || cod == 0 || cod == -1;
}
inline bool SolidDCodeAccepted(int32_t cod) {
  return cod == 100 || cod == 0;
}

// A triangle needs three distinct corners; collinear corners are not tested.
inline bool TriangleAccepted(double x1, double y1, double x2, double y2, double x3, double y3) {
  return !SamePoint(x1, y1, x2, y2) && !SamePoint(x2, y2, x3, y3) && !SamePoint(x3, y3, x1, y1);
}

// The corners that remain of a solid, x and y alternating in xy: count corners, or none. The
// writing side and the reader each have their own rule for which corners remain (below).
struct SolidCorners {
  int32_t count;
  std::array<double, 8> xy;
};

// The writing side's rule. What remains of a quadrilateral after two coinciding corners (closer
// than the tolerance) are left out: all four corners, the triangle of the other three, or nothing
// when opposite corners coincide. The tests are made in this order and the first that holds
// decides; the triangle then passes the triangle's own test.
inline SolidCorners CollapseQuadrilateral(const std::array<double, 8>& p) {
  const auto same = [&p](int a, int b) {
    return SamePoint(p[2 * a], p[2 * a + 1], p[2 * b], p[2 * b + 1]);
  };
  const auto triangle = [&p](int a, int b, int c) {
    return SolidCorners{3,
                        {p[2 * a], p[2 * a + 1], p[2 * b], p[2 * b + 1], p[2 * c], p[2 * c + 1]}};
  };
  if (same(0, 1)) return triangle(0, 2, 3);
  if (same(0, 2)) return {0, {}};
  if (same(0, 3)) return triangle(0, 1, 2);
  if (same(1, 2)) return triangle(0, 1, 3);
  if (same(1, 3)) return {0, {}};
  if (same(2, 3)) return triangle(0, 1, 2);
  return {4, p};
}

// The reader's rule for the host's "sl" lines of count corners (2, 3 or 4): corners coincide when
// both coordinates lie within 1e-12, bound included, and a solid always keeps two corners at
// least. The cases are tried in this order and the first that holds decides.
inline SolidCorners CollapseReadCorners(const std::array<double, 8>& p, int32_t count) {
  const auto same = [&p](int a, int b) {
    return std::fabs(p[2 * a] - p[2 * b]) <= 1e-12 &&
           std::fabs(p[2 * a + 1] - p[2 * b + 1]) <= 1e-12;
  };
  const auto keep = [&p](std::initializer_list<int> corners) {
    SolidCorners kept{static_cast<int32_t>(corners.size()), {}};
    size_t k = 0;
    for (int c : corners) {
      kept.xy[k++] = p[2 * c];
      kept.xy[k++] = p[2 * c + 1];
    }
    return kept;
  };
  if (count == 2) return keep({0, 1});
  if (count == 3) {
    if (same(0, 1)) return keep({0, 2});
    if (same(1, 2)) return keep({0, 1});
    return keep({0, 1, 2});
  }
  if (same(1, 0) && same(2, 0)) return keep({0, 3});
  if (same(2, 1) && same(3, 1)) return keep({0, 1});
  if (same(0, 1) && same(2, 3)) return keep({0, 2});
  if (same(3, 0) || same(3, 1) || same(3, 2)) return keep({0, 1, 2});
  if (same(2, 0) || same(2, 1)) return keep({0, 1, 3});
  if (same(1, 0)) return keep({0, 2, 3});
  return keep({0, 1, 2, 3});
}

// A solid colour is an RGB value, 0 to 0xFFFFFF; any other number becomes 0.
inline int32_t SolidColour(int32_t col) {
  return (col < 0 || col > 0xFFFFFF) ? 0 : col;
}

// An RGB component outside 0 to 255 becomes 0.
inline int32_t RgbComponent(int32_t v) {
  return (v < 0 || v > 255) ? 0 : v;
}

// ---- Points and markers ------------------------------------------------------------------------

// A marker code outside -7 to the last point marker's code (PointMarkers.h) becomes -3.
inline int32_t MarkerCode(int32_t cod) {
  return (cod < -7 || cod > kLastPointMarkerCode) ? -3 : cod;
}

// A marker size factor of at most the tolerance in absolute value becomes 1.
inline double MarkerScale(double bai) {
  return std::fabs(bai) <= kGeometricTolerance ? 1.0 : bai;
}

// ---- Texts and their style ---------------------------------------------------------------------

// A text is blank when nothing is left after StripSpaces; a blank text is never stored or written.
inline bool BlankText(std::u16string_view text) {
  return StripSpaces(text).empty();
}

// A text kind outside 0 to 9 is a plain "ch" text, kind 0.
inline int32_t TextKind(int32_t no) {
  return (no < 0 || no > 9) ? 0 : no;
}

// The "cc" value: outside 0 to 8 it becomes 0.
inline int32_t MbsValue(int32_t mbs) {
  return (mbs < 0 || mbs > 8) ? 0 : mbs;
}

// A style number outside 0 to 10 falls back to the drawing's current style, with the current free
// sizes and colour when that is the free style.
inline TJwwTextStyle FallBackTextStyle(const TJGdata& jg, const TJwwTextStyle& s) {
  if (s.mjs >= 0 && s.mjs <= 10) return s;
  if (jg.CurMjs != 0) return {jg.CurMjs, s.look};
  return {0, jg.CurMjsLook()};
}

// An empty font name, or "<>", stands for the drawing's current font.
inline bool StandsForCurrentFont(std::u16string_view fnt) {
  return fnt.empty() || fnt == u"<>";
}
inline std::u16string_view FontName(const TJGdata& jg, std::u16string_view fnt) {
  return StandsForCurrentFont(fnt) ? std::u16string_view(jg.CurFont) : fnt;
}

// ---- Width --------------------------------------------------------------------------------------

// A width of -1 stands for the drawing's current width; then anything outside 0 to 30000 is 0.
inline int32_t LineWidth(const TJGdata& jg, int32_t wid) {
  if (wid == -1) wid = jg.CurWid;
  return (wid < 0 || wid > 30000) ? 0 : wid;
}

// ---- The value of a dimension given without one ------------------------------------------------
// The length of the dimension line rounded half up to a multiple of 1e-10. The store and the
// output round it differently, each as the host's own operations do: the store in extended
// precision, the output in double precision with a guard for lengths whose steps a double can no
// longer count. For some lengths the two texts differ in their last digit.

// A_Dim's value: length / 1e-10 + 0.5, truncated, times 1e-10, all in extended precision.
std::u16string StoredLengthText(double lx1, double ly1, double lx2, double ly2);

// S_Dim's value: the same steps in double precision; from 2^53 steps on, the length as it is.
std::u16string WrittenLengthText(double lx1, double ly1, double lx2, double ly2);

}  // namespace entity_rules
