// The arc-leader dimension: from the exchange object's four indicated points and the dialog's
// values, writes one radial-length dimension (extension arcs, dimension line with its value text,
// end markers) into the output buffer and saves it over the exchange file.
#pragma once

#include <functional>
#include <string>

#include "exchange/JwwGaibu.h"

// Every dialog value the dimension reads, already converted the way the window converts them.
struct ArcDimensionSettings {
  int k1 = 0;               // end-marker kind at the start-point end (ComboBox1 index)
  int k2 = 0;               // end-marker kind at the end-point end (ComboBox2 index)
  double ms = 0.0;          // point-marker scale factor (Edit1)
  int s = 0;                // text-style choice (ComboBox3 index, -1 for none)
  std::u16string prefix;    // Edit2
  std::u16string suffix;    // Edit3
  double dt = 0.0;          // text distance from the dimension line, paper mm (Edit4)
  double g = 0.0;           // gap at the measured points, paper mm (Edit5)
  double o = 0.0;           // overshoot past the dimension line, paper mm (|Edit6|)
  bool comma = false;       // group thousands (CheckBox1)
  bool unit = false;        // append the unit (CheckBox2)
  double alen = 0.0;        // line-arrow length, paper mm (Edit7)
  double aang = 0.0;        // line-arrow angle, degrees (Edit8)
  bool metres = false;      // value in metres instead of millimetres
  int precision = -1;       // decimals choice (ComboBox4 index, -1 for none)
};

// Shows a status text at once (the window repaints its status label immediately).
using StatusTextSink = std::function<void(const std::u16string&)>;

// Writes the dimension into jg's output buffer and saves it to exchangeFile with SaveTempFile.
void DrawArcDimension(TJGdata& jg, const ArcDimensionSettings& settings,
                      const std::u16string& exchangeFile, const StatusTextSink& showStatus);
