// The solid-fill commands: corner solids with the quadrilateral's collapse, circular and ring
// solids with their accepted codes and radii.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "support/OutputBuffer.h"

namespace {

// Only coinciding corners stop a solid. Three corners on one line are still written, while any
// equal pair among three leaves the buffer empty. The two distances mark the limit from both
// sides: 1e-11 apart counts as one corner, 1e-10 apart as two.
TEST(OutputSolids, TwoAndThreeCorners) {
  ExpectOutputCases({
      {"two coinciding", [](TJGdata& jg) { jg.S_Solid2(0, 0, 1e-11, 0); }, {}},
      {"two", [](TJGdata& jg) { jg.S_Solid2(0, 0, 5, 5); }, {"sl 0 0 5 5"}},
      {"three collinear", [](TJGdata& jg) { jg.S_Solid3(0, 0, 1, 1, 2, 2); }, {"sl 0 0 1 1 2 2"}},
      {"P1 = P2", [](TJGdata& jg) { jg.S_Solid3(0, 0, 0, 0, 2, 2); }, {}},
      {"P2 = P3", [](TJGdata& jg) { jg.S_Solid3(0, 0, 2, 2, 2, 2); }, {}},
      {"P3 = P1", [](TJGdata& jg) { jg.S_Solid3(0, 0, 2, 2, 0, 0); }, {}},
      {"corners 1e-10 apart differ",
       [](TJGdata& jg) { jg.S_Solid3(0, 0, 0, 1e-10, 2, 2); },
       {"sl 0 0 0 1E-10 2 2"}},
  });
}

// A coinciding pair of neighbours, P4 and P1 included, drops one corner and leaves a triangle,
// written as a six-number "sl" line. A coinciding diagonal pair, P1 = P3 or P2 = P4, writes
// nothing. With P1 = P2 and P3 = P4 the first rule leaves (0,0), (5,5), (5,5), which still has an
// equal pair, so nothing is written.
TEST(OutputSolids, QuadrilateralCollapse) {
  auto quad = [](double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                 double y4) {
    // The copies are needed because the command runs only after this helper has returned and its
    // parameters are gone.
    return [=](TJGdata& jg) { jg.S_Solid4(x1, y1, x2, y2, x3, y3, x4, y4); };
  };
  ExpectOutputCases({
      {"four distinct", quad(0, 0, 10, 0, 10, 10, 0, 10), {"sl 0 0 10 0 10 10 0 10"}},
      {"P1 = P2: P1 P3 P4", quad(0, 0, 0, 0, 10, 0, 10, 10), {"sl 0 0 10 0 10 10"}},
      {"P1 = P3: nothing", quad(0, 0, 10, 0, 0, 0, 0, 10), {}},
      {"P1 = P4: P1 P2 P3", quad(0, 0, 10, 0, 10, 10, 0, 0), {"sl 0 0 10 0 10 10"}},
      {"P2 = P3: P1 P2 P4", quad(0, 0, 10, 0, 10, 0, 0, 10), {"sl 0 0 10 0 0 10"}},
      {"P2 = P4: nothing", quad(0, 0, 10, 0, 10, 10, 10, 0), {}},
      {"P3 = P4: P1 P2 P3", quad(0, 0, 10, 0, 10, 10, 10, 10), {"sl 0 0 10 0 10 10"}},
      {"P1 = P2 and P3 = P4: nothing", quad(0, 0, 0, 0, 5, 5, 5, 5), {}},
      // The first test that holds decides: P1 = P2 wins over P2 = P3, and the triangle P1 P3 P4
      // left over still has two coinciding corners.
      {"P1 = P2 = P3", quad(1, 1, 1, 1, 1, 1, 4, 4), {}},
      {"P1 = P2, P3 distinct", quad(1, 1, 1, 1, 3, 1, 4, 4), {"sl 1 1 3 1 4 4"}},
  });
}

TEST(OutputSolids, CircularSolidsAcceptTheirCodes) {
  struct CodeCase {
    int cod;
    bool solidC;
    bool solidD;
  };
  // Both commands take 100 and 0, only S_SolidC takes 5 and -1, and neither takes -2 or 1.
  const CodeCase cases[] = {{100, true, true}, {5, true, false},   {0, true, true},
                            {-1, true, false}, {-2, false, false}, {1, false, false}};
  for (const CodeCase& c : cases) {
    TJGdata jg;
    jg.S_SolidC(1, 2, 10, 1, 0, 0, 360, c.cod);
    jg.S_SolidD(1, 2, 10, 1, 0, 0, 360, c.cod);
    // Stays empty when both commands refuse the code, so the comparison then demands an untouched
    // buffer. Otherwise "sc" comes first, in the order of the calls above.
    Lines expected;
    const std::string tail = " 1 2 10 1 0 0 360 " + std::to_string(c.cod);
    if (c.solidC) expected.push_back("sc" + tail);
    if (c.solidD) expected.push_back("se" + tail);
    EXPECT_EQ(BufferLines(jg), expected) << "code " << c.cod;
  }
}

// A radius or flattening of exactly 1e-10 is already too small. Flattening is judged by its size
// without the sign: -1e-10 is refused, while -2 is written with its sign kept.
TEST(OutputSolids, CircularSolidsNeedRadiusAndFlattening) {
  ExpectOutputCases({
      {"field order: flattening and tilt before the angles",
       [](TJGdata& jg) { jg.S_SolidC(1, 2, 3, 0.5, 15, 30, 90, 0); },
       {"sc 1 2 3 0.5 15 30 90 0"}},
      {"negative flattening",
       [](TJGdata& jg) { jg.S_SolidD(0, 0, 3, -2, 0, 0, 360, 100); },
       {"se 0 0 3 -2 0 0 360 100"}},
      {"r at tolerance", [](TJGdata& jg) { jg.S_SolidC(0, 0, 1e-10, 1, 0, 0, 360, 0); }, {}},
      {"h at tolerance", [](TJGdata& jg) { jg.S_SolidD(0, 0, 5, -1e-10, 0, 0, 360, 0); }, {}},
  });
}

// The inner radius must exceed the tolerance and stay clear of r: with r = 10, 9.9 is written, but
// 10 - 1e-10 counts as reaching r.
TEST(OutputSolids, RingSolidsNeedAnInnerRadiusInside) {
  // Sends the same values to both ring commands, so a case expects either an "so" line followed by
  // its "sg" twin or nothing at all.
  auto both = [](double r, double h, double ri) {
    return [=](TJGdata& jg) {
      jg.S_SolidO(0, 0, r, h, 0, 0, 360, ri);
      jg.S_SolidG(0, 0, r, h, 0, 0, 360, ri);
    };
  };
  ExpectOutputCases({
      {"ri inside", both(10, 1, 9.9), {"so 0 0 10 1 0 0 360 9.9", "sg 0 0 10 1 0 0 360 9.9"}},
      {"ri = r", both(10, 1, 10), {}},
      {"ri within 1e-10 of r", both(10, 1, 10 - 1e-10), {}},
      {"ri 0", both(10, 1, 0), {}},
      {"ri at tolerance", both(10, 1, 1e-10), {}},
      {"ri above r", both(10, 1, 11), {}},
      {"negative flattening",
       both(10, -1, 5),
       {"so 0 0 10 -1 0 0 360 5", "sg 0 0 10 -1 0 0 360 5"}},
      {"h 0", both(10, 0, 5), {}},
      {"field order",
       [](TJGdata& jg) { jg.S_SolidG(1, 2, 3, 0.5, 15, 30, 90, 1.5); },
       {"sg 1 2 3 0.5 15 30 90 1.5"}},
  });
}

}  // namespace
