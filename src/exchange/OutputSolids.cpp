// Solid-fill commands: solids given by two, three or four corners, circular solids with a code and
// ring solids with an inner radius. A solid line carries no colour; the host fills it with the
// line colour in force, so callers set it first. Degenerate shapes are dropped.
#include <cstdint>

#include "exchange/EntityKinds.h"
#include "exchange/EntityRules.h"
#include "exchange/JwwGaibu.h"
#include "exchange/OutputFormat.h"
#include "util/MyFunc.h"

using output_format::KeyedReals;

using entity_rules::CollapseQuadrilateral;
using entity_rules::RingAccepted;
using entity_rules::RoundAccepted;
using entity_rules::SamePoint;
using entity_rules::SolidCCodeAccepted;
using entity_rules::SolidCorners;
using entity_rules::SolidDCodeAccepted;
using entity_rules::TriangleAccepted;

// Two corners give a key and four reals, five fields in all. ReadEntityLine tells the corner
// solids apart by that count alone: 5, 7, or 9 and more.
void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (SamePoint(x1, y1, x2, y2)) return;
  SendMem(KeyedReals(EntityKey<kKindSolid2>(), {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (!TriangleAccepted(x1, y1, x2, y2, x3, y3)) return;
  SendMem(KeyedReals(EntityKey<kKindSolid3>(), {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  const SolidCorners kept = CollapseQuadrilateral({x1, y1, x2, y2, x3, y3, x4, y4});
  const auto& p = kept.xy;
  // The three remaining corners, not the arguments, go through S_Solid3, whose own triangle test
  // can still drop them.
  if (kept.count == 3) return S_Solid3(p[0], p[1], p[2], p[3], p[4], p[5]);
  // Any count other than 3 or 4 writes nothing.
  if (kept.count == 4)
    SendMem(KeyedReals(EntityKey<kKindSolid4>(), {x1, y1, x2, y2, x3, y3, x4, y4}));
}

// Unlike in S_Arc, flattening and tilt come before the angles, and da is a sweep, not an end
// angle.
void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (!RoundAccepted(r, h) || !SolidCCodeAccepted(cod)) return;
  // The blank keeps the code a ninth field: without it, da 90 and code 5 would merge into "905",
  // and the reader, needing nine fields, would skip the line.
  SendMem(KeyedReals(EntityKey<kKindSolidC>(), {x, y, r, h, ka, sa, da}) + u" " + IntStr(cod));
}

// Same field order as S_SolidC, but with its own key and its own rule for accepted codes.
void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (!RoundAccepted(r, h) || !SolidDCodeAccepted(cod)) return;
  SendMem(KeyedReals(EntityKey<kKindSolidE>(), {x, y, r, h, ka, sa, da}) + u" " + IntStr(cod));
}

// The inner radius takes the ninth field, where S_SolidC has its integer code, and is written as a
// real.
void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!RingAccepted(r, h, ri)) return;
  SendMem(KeyedReals(EntityKey<kKindSolidO>(), {x, y, r, h, ka, sa, da, ri}));
}

// Differs from S_SolidO only in the key, which decides the kind the reader stores.
void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!RingAccepted(r, h, ri)) return;
  SendMem(KeyedReals(EntityKey<kKindSolidG>(), {x, y, r, h, ka, sa, da, ri}));
}
