#include "app/GripSteps.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "util/MyFunc.h"

namespace {

// Two directions closer than this (degrees) are one.
constexpr double kSameDirectionDeg = 1e-9;

// The finest step of mantissas times powers of ten, from minExponent up, that is at least
// resolution; the coarsest of the first decade above maxExponent when none is.
GripStep FinestStepAtLeast(double resolution, std::span<const int> mantissas, int minExponent,
                           int maxExponent) {
  for (int exponent = minExponent; exponent <= maxExponent; ++exponent) {
    for (int mantissa : mantissas) {
      const GripStep step{mantissa, exponent};
      if (!(step.Value() < resolution)) return step;
    }
  }
  return GripStep{mantissas.back(), maxExponent};
}

// Ten to a whole power up to 22, exactly: by multiplying, not by the library's pow, whose last
// bit differs between platforms.
double PowerOfTen(int exponent) {
  double power = 1.0;
  for (int i = 0; i < exponent; ++i) power *= 10.0;
  return power;
}

}  // namespace

// A step below 1 is its mantissa divided by a power of ten: the double nearest the decimal, as
// the same step typed would read.
double GripStep::Value() const {
  return exponent < 0 ? mantissa / PowerOfTen(-exponent) : mantissa * PowerOfTen(exponent);
}

GripStep LengthStep(double mmPerPixel) {
  static constexpr int kMantissas[] = {1, 2, 5};
  return FinestStepAtLeast(mmPerPixel, kMantissas, -3, 12);
}

GripStep AngleStep(double degPerPixel) {
  static constexpr int kMantissas[] = {1, 5};
  return FinestStepAtLeast(degPerPixel, kMantissas, -2, 0);
}

double OnStep(double value, GripStep step) {
  // Counted in whole steps, so that 0.1 steps land on the double nearest each tenth.
  const double count = std::round(value / step.Value());
  return step.exponent < 0 ? count * step.mantissa / PowerOfTen(-step.exponent)
                           : count * step.Value();
}

std::u16string StepText(double value, GripStep step) {
  std::u16string text = FixedStr(OnStep(value, step), step.Decimals());
  if (text.find(u'.') != std::u16string::npos) {
    while (text.back() == u'0') text.pop_back();
    if (text.back() == u'.') text.pop_back();
  }
  return text == u"-0" ? u"0" : text;
}

double NormalDirection(double deg) {
  double normal = std::fmod(deg, 360.0);
  if (normal < 0) normal += 360;
  return normal >= 360 ? 0.0 : normal;
}

namespace {

double Apart(double a, double b) {
  const double turn = std::fabs(NormalDirection(a - b));
  return std::min(turn, 360 - turn);
}

}  // namespace

SnappedDirection SnapDirection(double pointerDeg, double originalDeg, double reachDeg,
                               GripStep step, bool shift) {
  if (Apart(pointerDeg, originalDeg) <= reachDeg) return {NormalDirection(originalDeg), true};
  double deg = 0.0;
  bool onAxis = false;
  for (double axis : {0.0, 90.0, 180.0, 270.0}) {
    if (Apart(pointerDeg, axis) <= reachDeg) {
      deg = axis;
      onAxis = true;
    }
  }
  if (!onAxis) {
    deg = shift ? std::round(pointerDeg / kShiftTurnDeg) * kShiftTurnDeg : OnStep(pointerDeg, step);
  }
  deg = NormalDirection(deg);
  return {deg, Apart(deg, originalDeg) < kSameDirectionDeg};
}

double TurnedToNextStep(double currentDeg, int turns, double stepDeg) {
  const double steps = currentDeg / stepDeg;
  // A direction already on a step (up to rounding) moves a whole step.
  const double next = turns > 0 ? std::floor(steps + kSameDirectionDeg) + 1
                                : std::ceil(steps - kSameDirectionDeg) - 1;
  return NormalDirection(next * stepDeg);
}
