#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "preview/Glyphs.h"

namespace {

using preview::Pt;

// Half a pixel at a thousand pixels an em: the finest the characters' curves are drawn.
constexpr double kFlatnessEm = 0.5 / 1000;

double DistanceToSegment(Pt p, Pt a, Pt b) {
  const double dx = b.x - a.x, dy = b.y - a.y, squared = dx * dx + dy * dy;
  const double t =
      squared > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How far the point lies from the closed contour.
double DistanceToContour(Pt p, const std::vector<Pt>& contour) {
  double nearest = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < contour.size(); ++i) {
    nearest =
        std::min(nearest, DistanceToSegment(p, contour[i], contour[(i + 1) % contour.size()]));
  }
  return nearest;
}

// The outer edge of an "O" as fonts give it: a circle of 0.3 em about (0.35, 0.35), in eight
// quadratic arcs as TrueType outlines have it, or in four cubic arcs as CFF outlines have it.
struct CurvedO {
  int arcs;
  bool cubic;
};

Pt OnCircle(double radius, double angle) {
  return {0.35 + radius * std::cos(angle), 0.35 + radius * std::sin(angle)};
}

// The character's curves flattened into lines stray from them by at most the flatness: every
// point of every curve lies that close to the outline. A curve drawn as its chord would stray
// by a twentieth of an em.
TEST(OutlineBuilder, TheCurvesOfAnOAreFollowedWithinTheFlatness) {
  constexpr double kRadius = 0.3;
  for (const CurvedO o : {CurvedO{8, false}, CurvedO{4, true}}) {
    SCOPED_TRACE(o.cubic ? "cubic" : "quadratic");
    const double step = 2 * std::numbers::pi / o.arcs;
    std::vector<std::function<Pt(double)>> curves;
    preview::GlyphOutline outline;
    {
      preview::OutlineBuilder build(outline);
      build.MoveTo(OnCircle(kRadius, 0));
      for (int i = 0; i < o.arcs; ++i) {
        const Pt from = OnCircle(kRadius, i * step), to = OnCircle(kRadius, (i + 1) * step);
        if (o.cubic) {
          // The usual cubic quarter circle: controls along the tangents, 0.5523 radii long.
          const double reach = 4.0 / 3 * std::tan(step / 4) * kRadius;
          const double a = i * step, b = (i + 1) * step;
          const Pt c1{from.x - reach * std::sin(a), from.y + reach * std::cos(a)};
          const Pt c2{to.x + reach * std::sin(b), to.y - reach * std::cos(b)};
          build.CubicTo(c1, c2, to);
          curves.push_back([=](double t) {
            const double u = 1 - t, w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t,
                         w3 = t * t * t;
            return Pt{w0 * from.x + w1 * c1.x + w2 * c2.x + w3 * to.x,
                      w0 * from.y + w1 * c1.y + w2 * c2.y + w3 * to.y};
          });
        } else {
          // The control point where the tangents at both ends meet.
          const Pt control = OnCircle(kRadius / std::cos(step / 2), (i + 0.5) * step);
          build.QuadTo(control, to);
          curves.push_back([=](double t) {
            const double u = 1 - t;
            return Pt{u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                      u * u * from.y + 2 * u * t * control.y + t * t * to.y};
          });
        }
      }
    }
    ASSERT_EQ(outline.contourEnds.size(), 1u);
    for (const auto& curve : curves) {
      for (int k = 0; k <= 200; ++k) {
        const Pt exact = curve(k / 200.0);
        ASSERT_LE(DistanceToContour(exact, outline.points), kFlatnessEm)
            << "at " << exact.x << ", " << exact.y;
      }
    }
  }
}

}  // namespace
