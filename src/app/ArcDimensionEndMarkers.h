// The end markers of the dimension line: a line arrow drawn as two short lines, or one of the
// host's point markers. When the two markers reach further along the line than it is long, both
// are turned round to stand outside its ends.
#pragma once

#include "app/ArcDimension.h"
#include "app/ArcDimensionGeometry.h"

// Writes the marker k1 at d1 and k2 at d2 (settings.k1, k2, ms, alen, aang), each entity preceded
// by S_Attr(4) and one more S_Attr(4) between the two ends. scale turns paper mm into drawing
// units; it applies to the reaches and the arrow length, not to a point marker's size factor ms.
// An index without a list entry (-1: no selection) reaches as far as a line arrow and is written
// as a point marker with that index as its code.
void DrawEndMarkers(TJGdata& jg, PlanePoint d1, PlanePoint d2, const ArcDimensionSettings& settings,
                    double scale);
