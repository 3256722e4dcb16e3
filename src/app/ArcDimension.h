// The arc-leader dimension: from the exchange object's four indicated points and the dialog's
// values, writes one radial-length dimension (extension arcs, dimension line with its value text,
// end markers) into the output buffer and saves it over the exchange file.
//
// The four points are IPoints[1] (centre C), IPoints[2] (start point A), IPoints[3] (end point B)
// and IPoints[4] (direction point Q). FindArcDimensionFault tells whether they and the dialog's
// values make a dimension that can be drawn; the window's OK refuses them otherwise, and the
// builder itself checks nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/ArcDimensionGeometry.h"
#include "exchange/JwwGaibu.h"

// The entry each of the dialog's lists selects when the settings file gives none for it, or one
// outside the list: the first (the line arrow, the host's current text style, the precision "1").
inline constexpr int kDefaultListEntry = 0;

// Every dialog value the dimension reads, already converted the way the window converts them
// (numbers through ToReal, list choices as their selected index, -1 when a list has none).
// The defaults are the window's: it shows them where the settings file gives no value (its table
// in Settings.cpp takes each line's default from here), and OK on them draws with these.
struct ArcDimensionSettings {
  // End markers at the start-point end (ComboBox1) and at the end-point end (ComboBox2): 0 the
  // line arrow, then the host's point markers, each at the index of its code (PointMarkers.h).
  int k1 = kDefaultListEntry;
  int k2 = kDefaultListEntry;
  double ms = 1.0;  // size factor of point markers, not scaled by the layer group (Edit1)
  // Text style (ComboBox3): 0 the host's current one, 1..10 numbered.
  int s = kDefaultListEntry;
  std::u16string prefix;  // text before the value (Edit2), dropped when blank
  std::u16string suffix;  // text after the value (Edit3), dropped when blank
  double dt = 0.5;        // text distance from the dimension line, paper mm (Edit4); may be < 0
  double g = 2.0;         // gap between a measured point and its extension arc, paper mm (Edit5)
  double o = 2.0;         // overshoot past the dimension line, paper mm (Edit6); sign ignored
  bool comma = false;     // group the integer digits by three (CheckBox1)
  bool unit = false;      // append the unit, "mm" or "ｍ" (CheckBox2)
  double alen = 3.0;      // line-arrow length, paper mm (Edit7)
  double aang = 15.0;     // line-arrow angle to the dimension line, degrees (Edit8)
  bool metres = false;    // RadioButton2 checked: the value in metres, unit "ｍ"; else mm, "mm"
  // Decimals of the value (ComboBox4 index 0..8); below 0 means 3.
  int precision = kDefaultListEntry;
  // A point on the ray the user turned the dimension line to in the preview pane, standing in
  // for the direction point (IPoints[4]) in this run; empty: the direction point itself.
  std::optional<PlanePoint> directionPoint;
  friend bool operator==(const ArcDimensionSettings&, const ArcDimensionSettings&) = default;
};

// Drawing units per paper mm of the current layer group, the factor every dialog length is
// multiplied by; a group number outside the table leaves paper mm unscaled.
double CurrentLayerGroupScale(const TJGdata& jg);

// Points 1 to 4 of the host's file, as the dimension takes them.
DimensionPoints ReadDimensionPoints(const TJGdata& jg);

// Shows a status text at once (the window sets its status label and repaints it immediately).
using StatusTextSink = std::function<void(const std::u16string&)>;

// The two status texts, shown before the first output command and before the save.
inline constexpr char16_t kStatusWorking[] = u"処理中です";
inline constexpr char16_t kStatusSaving[] = u"ファイル生成中です";

// Why the indicated points and the values make no dimension that can be drawn, in the order in
// which FindArcDimensionFault tests them.
enum class ArcDimensionFault {
  None,
  CentreStartTooClose,  // radius CA at most the tolerance: no arc through the start point
  CentreEndTooClose,    // radius CB at most the tolerance: no arc through the end point
  OutOfRange,           // a derived length, angle or point is infinite or undefined, or an
                        // angle too large for the exchange file to tell which way it points
  ZeroLength,           // the radii differ by at most the tolerance: no dimension line
};

// The first fault of the dimension that WriteArcDimension would write for jg and settings, or
// None. The dimension line counts as of zero length when the radii CA and CB differ by at most
// the geometric tolerance, or when its ends are what S_Dim takes for one point.
ArcDimensionFault FindArcDimensionFault(const TJGdata& jg, const ArcDimensionSettings& settings);

// Writes the host's current attributes, both extension arcs, the dimension with its value text
// in the chosen text style, the end markers and the restored text style into jg's output buffer:
// every command that OK saves, and nothing else. The window's preview runs it on a scratch copy
// of the exchange object and reads the commands back.
void WriteArcDimension(TJGdata& jg, const ArcDimensionSettings& settings);

// Writes the host's current attributes, both extension arcs, the dimension with its value text
// in the chosen text style, the end markers and the restored text style into jg's output buffer,
// then saves it to exchangeFile (the executable's folder + "JWC_TEMP.TXT") with SaveTempFile.
// Calls showStatus with kStatusWorking first and kStatusSaving before the save (an empty sink is
// skipped). A text style outside 1..10 (-1: no selection) means the host's current style; an
// end-marker index outside the list is drawn as a point marker with that code. True when the
// exchange file was saved.
bool DrawArcDimension(TJGdata& jg, const ArcDimensionSettings& settings,
                      const std::u16string& exchangeFile, const StatusTextSink& showStatus);
