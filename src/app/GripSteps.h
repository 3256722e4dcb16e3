// How a dragged grip's value is rounded and written: to a step that suits the view (about a pixel
// of the pane), in the form a user would type it, and, for the direction, snapped to the
// directions a drafter aims at.
#pragma once

#include <string>

// A step of the value: mantissa times ten to the power exponent (0.05 is 5, -2).
struct GripStep {
  int mantissa = 1;
  int exponent = 0;

  double Value() const;
  // The decimals a value on this step is written with.
  int Decimals() const { return exponent < 0 ? -exponent : 0; }
};

// Lengths in paper mm go in steps of 1, 2 or 5 times a power of ten, at least 0.001 mm: the
// finest such step that is at least mmPerPixel.
GripStep LengthStep(double mmPerPixel);
// Directions go in steps of 0.01, 0.05, 0.1, 0.5, 1 or 5 degrees: the finest that is at least
// degPerPixel (5 degrees when none is).
GripStep AngleStep(double degPerPixel);

// The value rounded to the step (halves away from zero), written as a user types it: no
// trailing zeros, no point without decimals, no sign on zero ("2.5", "3", "-0.05").
std::u16string StepText(double value, GripStep step);
// The value rounded to the step.
double OnStep(double value, GripStep step);

// How far from a direction the pointer may be and still snap to it, in pixels at 96 DPI along
// the circle through the pointer.
inline constexpr double kSnapReachPx = 8.0;
// With Shift, the direction goes in steps of this many degrees.
inline constexpr double kShiftTurnDeg = 15.0;

struct SnappedDirection {
  double deg = 0.0;       // in [0, 360)
  bool original = false;  // the direction point's own direction: no direction of the user's
};

// The direction a dragged direction grip gives for the pointer's direction pointerDeg. The
// direction point's own direction originalDeg and the drawing's axes (0, 90, 180, 270) take it
// within reachDeg; otherwise it goes in steps of kShiftTurnDeg with shift, or of step without.
SnappedDirection SnapDirection(double pointerDeg, double originalDeg, double reachDeg,
                               GripStep step, bool shift);

// The direction an arrow key turns currentDeg to: the next multiple of stepDeg beyond it,
// counter-clockwise when turns is +1, clockwise when -1; in [0, 360).
double TurnedToNextStep(double currentDeg, int turns, double stepDeg);

// The direction brought into [0, 360).
double NormalDirection(double deg);
