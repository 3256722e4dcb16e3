// The fixed sizes and colours every picture of a drawing shares, in pixels of a picture at 96 DPI
// (a picture for a denser screen multiplies them by its density): the SVG writer, the raster
// renderer and the pane take them from here and nowhere else. Colours are drawing colours (red +
// 256 * green + 65536 * blue) unless they say otherwise.
#pragma once

namespace preview::style {

// A written picture (the SVG, and its raster twin) fits the drawing into a square of this side,
// with this much left free on each side.
inline constexpr double kPictureBoxPx = 1000.0;
inline constexpr double kPictureMarginPx = 40.0;
// What every picture is drawn on.
inline constexpr int kPaperRgb = 0xFFFFFF;

inline constexpr double kLineWidthPx = 1.0;
inline constexpr double kDotRadiusPx = 2.0;  // a point entity

// The host's line types as dash patterns in pixels, "on off on off ...": line type 1 is solid (no
// pattern), 2 to 9 have patterns of their own, every other code is drawn in the last one.
struct DashPatternPx {
  int count = 0;
  double lengths[6] = {};
};
inline constexpr DashPatternPx kLineTypeDashes[] = {
    {0, {}},                   // 1
    {2, {8, 4}},               // 2
    {2, {2, 3}},               // 3
    {4, {12, 3, 2, 3}},        // 4
    {6, {12, 3, 2, 3, 2, 3}},  // 5
    {2, {6, 3}},               // 6
    {2, {3, 3}},               // 7
    {4, {16, 4, 4, 4}},        // 8
    {6, {12, 4, 4, 4, 4, 4}},  // 9
    {4, {10, 3, 3, 3}},        // any other code
};

// The indicated points: a circle, and the point's number above and right of it.
inline constexpr double kPinRadiusPx = 6.0;
inline constexpr double kPinLineWidthPx = 1.5;
inline constexpr double kPinNumberGapPx = 2.0;  // between the circle's box and the number
inline constexpr double kPinNumberPx = 14.0;
inline constexpr int kPinRgb = 0x0000E0;  // red
// The host's entities in the pane, under the dimension: each colour this share of the way to
// white, so that the dimension in full colour stands out over any selection.
inline constexpr double kMutedShare = 0.6;
// The note (why OK would refuse): its lines in the top-left corner, on a band across the picture.
inline constexpr double kNoteLeftPx = 8.0;
inline constexpr double kNoteBaselinePx = 20.0;  // the first line's
inline constexpr double kNoteLineStepPx = 20.0;  // from one line's baseline to the next
inline constexpr double kNoteTextPx = 14.0;
inline constexpr double kNoteBandPx = 28.0;  // for one line; each further line adds a step
inline constexpr int kNoteRgb = kPinRgb;
// The band is the paper's colour, this opaque (of 255): the drawing under it still shows.
inline constexpr unsigned kNoteBandAlpha = 230;

// The pane's view fitted to the drawing leaves this much free on each side.
inline constexpr double kPaneFitMarginPx = 24.0;

// The grips on the dimension in the pane: squares of this side in a colour of their own, hollow
// (white inside), the one under the mouse or being dragged filled.
inline constexpr double kGripSidePx = 8.0;
// Blue, far from the red of the indicated points.
inline constexpr int kGripRgb = 0xFF901E;
inline constexpr int kGripInsideRgb = 0xFFFFFF;
// The readout beside the pointer while a grip is dragged: its text on a white band, below and
// right of the pointer.
inline constexpr double kReadoutTextPx = 12.0;
inline constexpr double kReadoutOffsetXPx = 14.0;
inline constexpr double kReadoutOffsetYPx = 28.0;  // to the text's baseline
inline constexpr double kReadoutPadPx = 3.0;
inline constexpr int kReadoutRgb = 0x202020;

// The pane's drawing marker, shown while the host's entities for the view are still being drawn:
// a bar along the picture's bottom edge, filled from the left as far as the drawing has come.
inline constexpr double kDrawingBarPx = 4.0;
inline constexpr unsigned kDrawingBarTrack = 0xC8C8C8;  // pixel colours (0xRRGGBB)
inline constexpr unsigned kDrawingBarDone = 0x1E64DC;

}  // namespace preview::style
