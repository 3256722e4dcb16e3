// The records of the exchange object's entity tables and of its polyline buffer, one struct per
// kind of entity; RecordFields.h lists each record's fields, EntityKinds.h the kinds.
#pragma once

#include <cstdint>
#include <string>

#include "util/SharedText.h"

// One entry of the entity order table.
struct TJwwEntNo {
  int32_t yn = 0;  // entity kind, a number of kEntityKinds (EntityKinds.h)
  int32_t no = 0;  // 0-based index in the table of its kind
  bool operator==(const TJwwEntNo&) const = default;
};

// The attributes every stored entity carries.
struct TJwwEntAttr {
  int32_t IPNo = 0;  // indicated point the entity came with ("hhp"), 0 for none
  int32_t LGrp = 0;  // layer group 0..15
  int32_t Lay = 0;   // layer 0..15
  int32_t Col = 0;   // colour code; 10: the RGB solid colour
  int32_t Ltp = 0;   // line-type code
  int32_t Wid = 0;   // line width
  int32_t Attr = 0;  // attribute bits 1, 2, 4, 8, 16 ("z1" .. "z5")
  bool operator==(const TJwwEntAttr&) const = default;
};

struct TJwwEntLine {
  TJwwEntAttr att;
  int32_t CrvNo = 0;  // polyline the segment belongs to, 0 for a single segment
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  bool operator==(const TJwwEntLine&) const = default;
};

struct TJwwEntCircle {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0, cr = 0.0;
  bool operator==(const TJwwEntCircle&) const = default;
};

struct TJwwEntArc {
  TJwwEntAttr att;
  double cx = 0.0, cy = 0.0, cr = 0.0;
  double sa = 0.0, ea = 0.0;  // start and end angle
  double he = 0.0;            // flattening, 1 for a circular arc
  double ka = 0.0;            // tilt angle
  bool operator==(const TJwwEntArc&) const = default;
};

struct TJwwEntText {
  TJwwEntAttr att;
  int32_t no = 0;  // text kind: 0 ch, 1 cv, 2 cs, 3 cr, 4 co, 5 cp, 6 ct, 7 ck, 8 cz, 9 c2
  int32_t cc = 0;  // the "cc" value in force, 0..8
  int32_t cn = 0;  // text style 1..10, any other number for a free size
  double mw = 0.0, mh = 0.0, md = 0.0;  // character width, height, spacing
  double x1 = 0.0, y1 = 0.0;            // position
  double x2 = 0.0, y2 = 0.0;            // direction vector
  SharedText fo;                        // font name: one storage for every text of that font
  std::u16string st;                    // the text
  bool operator==(const TJwwEntText&) const = default;
};

struct TJwwEntPnt {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
  bool operator==(const TJwwEntPnt&) const = default;
};

struct TJwwEntMark {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;
  double bai = 0.0;  // size factor
  double ang = 0.0;  // rotation angle
  int32_t cod = 0;   // marker code
  bool operator==(const TJwwEntMark&) const = default;
};

struct TJwwEntDim {
  TJwwEntAttr att;
  TJwwEntLine lin;  // the dimension line
  TJwwEntText txt;  // the dimension value
  bool operator==(const TJwwEntDim&) const = default;
};

struct TJwwEntBlk {
  TJwwEntAttr att;
  double px = 0.0, py = 0.0;  // insertion point
  std::u16string nam;         // block name
  bool operator==(const TJwwEntBlk&) const = default;
};

struct TJwwEntSld2 {
  TJwwEntAttr att;
  int32_t Color = 0;  // RGB value
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  bool operator==(const TJwwEntSld2&) const = default;
};

struct TJwwEntSld3 {
  TJwwEntAttr att;
  int32_t Color = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0;
  bool operator==(const TJwwEntSld3&) const = default;
};

struct TJwwEntSld4 {
  TJwwEntAttr att;
  int32_t Color = 0;
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, x3 = 0.0, y3 = 0.0, x4 = 0.0, y4 = 0.0;
  bool operator==(const TJwwEntSld4&) const = default;
};

// Circular solid with a code ("sc", "se").
struct TJwwEntSldC {
  TJwwEntAttr att;
  int32_t Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0;
  int32_t fl = 0;  // the code on the host's line
  bool operator==(const TJwwEntSldC&) const = default;
};

// Ring solid with an inner radius ("so", "sg").
struct TJwwEntSldD {
  TJwwEntAttr att;
  int32_t Color = 0;
  double cx = 0.0, cy = 0.0, cr = 0.0, he = 0.0, ka = 0.0, sa = 0.0, da = 0.0;
  double ri = 0.0;  // inner radius
  bool operator==(const TJwwEntSldD&) const = default;
};

// One buffered polyline segment.
struct TJwwPLine {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  bool operator==(const TJwwPLine&) const = default;
};
