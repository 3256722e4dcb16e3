// Solid-fill commands: solids given by two, three or four corners, circular solids with a code and
// ring solids with an inner radius. A solid line carries no colour; the host fills it with the
// line colour in force, so callers set it first. Degenerate shapes are dropped.
#include <cmath>
#include <cstdint>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/OutputFormat.h"
#include "util/MyFunc.h"

using output_format::KeyedReals;
using output_format::SamePoint;

namespace {

constexpr double kTolerance = 1e-10;

// A circular shape needs a radius and a flattening above the tolerance.
bool RoundShape(double r, double h) {
  return r > kTolerance && std::fabs(h) > kTolerance;
}

// The host's circular solids ("sc", "se") accept only these codes.
bool SolidCCode(int32_t cod) {
  return cod == 100 || cod == 5 || cod == 0 || cod == -1;
}
bool SolidDCode(int32_t cod) {
  return cod == 100 || cod == 0;
}

// A ring needs an inner radius above the tolerance and clearly inside the outer one.
bool RingShape(double r, double h, double ri) {
  return RoundShape(r, h) && ri > kTolerance && ri < r - kTolerance;
}

}  // namespace

void TJGdata::S_Solid2(double x1, double y1, double x2, double y2) {
  if (SamePoint(x1, y1, x2, y2)) return;
  SendMem(KeyedReals(EntityKey<kKindSolid2>(), {x1, y1, x2, y2}));
}

void TJGdata::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
  if (SamePoint(x1, y1, x2, y2) || SamePoint(x2, y2, x3, y3) || SamePoint(x3, y3, x1, y1)) return;
  SendMem(KeyedReals(EntityKey<kKindSolid2>(), {x1, y1, x2, y2, x3, y3}));
}

void TJGdata::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4) {
  // Two coinciding corners leave the triangle of the other three, or nothing when they lie
  // diagonally opposite; the first test that holds decides.
  if (SamePoint(x1, y1, x2, y2)) return S_Solid3(x1, y1, x3, y3, x4, y4);
  if (SamePoint(x1, y1, x3, y3)) return;
  if (SamePoint(x1, y1, x4, y4)) return S_Solid3(x1, y1, x2, y2, x3, y3);
  if (SamePoint(x2, y2, x3, y3)) return S_Solid3(x1, y1, x2, y2, x4, y4);
  if (SamePoint(x2, y2, x4, y4)) return;
  if (SamePoint(x3, y3, x4, y4)) return S_Solid3(x1, y1, x2, y2, x3, y3);
  SendMem(KeyedReals(EntityKey<kKindSolid2>(), {x1, y1, x2, y2, x3, y3, x4, y4}));
}

void TJGdata::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (!RoundShape(r, h) || !SolidCCode(cod)) return;
  SendMem(KeyedReals(EntityKey<kKindSolidC>(), {x, y, r, h, ka, sa, da}) + u" " + IntStr(cod));
}

void TJGdata::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                       int32_t cod) {
  if (!RoundShape(r, h) || !SolidDCode(cod)) return;
  SendMem(KeyedReals(EntityKey<kKindSolidE>(), {x, y, r, h, ka, sa, da}) + u" " + IntStr(cod));
}

void TJGdata::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!RingShape(r, h, ri)) return;
  SendMem(KeyedReals(EntityKey<kKindSolidO>(), {x, y, r, h, ka, sa, da, ri}));
}

void TJGdata::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
  if (!RingShape(r, h, ri)) return;
  SendMem(KeyedReals(EntityKey<kKindSolidG>(), {x, y, r, h, ka, sa, da, ri}));
}
