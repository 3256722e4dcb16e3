// The entity commands: the lines each writes, and the degenerate geometry each drops.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "exchange/PointMarkers.h"
#include "support/OutputBuffer.h"

namespace {

// A line is dropped when its ends coincide within the tolerance on both axes; an offset of exactly
// 1E-10 on one axis keeps it. The last row fixes the number format: 0.1 + 0.2 is
// 0.30000000000000004 as a double but goes out as 0.3, and exponents have a capital E without plus
// sign or padding.
TEST(OutputEntities, Lines) {
  ExpectOutputCases({
      {"zero length", [](TJGdata& jg) { jg.S_Line(0, 0, 0, 0); }, {}},
      {"below tolerance", [](TJGdata& jg) { jg.S_Line(1, 1, 1 + 1e-11, 1 - 1e-11); }, {}},
      {"just at tolerance", [](TJGdata& jg) { jg.S_Line(0, 0, 0, 1e-10); }, {"0 0 0 1E-10"}},
      {"plain", [](TJGdata& jg) { jg.S_Line(0, 0, 10, 0); }, {"0 0 10 0"}},
      {"reals",
       [](TJGdata& jg) { jg.S_Line(-1.5, 0.1 + 0.2, 1e15, 1e-5); },
       {"-1.5 0.3 1E15 1E-5"}},
  });
}

// S_PLineSet collects segments, S_PLine writes what has been collected and S_PLineReset empties
// the list. The brackets "pl" and "#" depend on how many segments were collected, not on how many
// are long enough to be written.
TEST(OutputEntities, CollectedPolylines) {
  ExpectOutputCases({
      {"no segment", [](TJGdata& jg) { jg.S_PLine(); }, {}},
      {"one segment: a plain line",
       [](TJGdata& jg) {
         // A single segment needs no brackets and is written like an ordinary line.
         jg.S_PLineSet(0, 0, 5, 0);
         jg.S_PLine();
       },
       {"0 0 5 0"}},
      {"one zero-length segment",
       [](TJGdata& jg) {
         jg.S_PLineSet(1, 1, 1, 1);
         jg.S_PLine();
       },
       {}},
      {"zero-length segment skipped",
       [](TJGdata& jg) {
         jg.S_PLineSet(0, 0, 5, 0);
         // Dropped when written, yet it still counts as collected.
         jg.S_PLineSet(5, 0, 5, 0);
         jg.S_PLineSet(5, 0, 5, 5);
         jg.S_PLine();
       },
       {"pl", "0 0 5 0", "5 0 5 5", "#"}},
      {"only zero-length segments",
       [](TJGdata& jg) {
         // Two collected segments call for the brackets even though neither produces a line, so an
         // empty pair is the expected result.
         jg.S_PLineSet(0, 0, 0, 0);
         jg.S_PLineSet(2, 2, 2, 2);
         jg.S_PLine();
       },
       {"pl", "#"}},
      {"written twice without a reset",
       [](TJGdata& jg) {
         jg.S_PLineSet(0, 0, 1, 0);
         jg.S_PLineSet(1, 0, 1, 1);
         jg.S_PLine();
         // Writing does not empty the list, so the same polyline comes out again.
         jg.S_PLine();
       },
       {"pl", "0 0 1 0", "1 0 1 1", "#", "pl", "0 0 1 0", "1 0 1 1", "#"}},
      {"reset between polylines",
       [](TJGdata& jg) {
         jg.S_PLineSet(0, 0, 1, 0);
         jg.S_PLineSet(1, 0, 1, 1);
         jg.S_PLine();
         // Without this call the next segment would join the two already written, and all three
         // would come out as one polyline.
         jg.S_PLineReset();
         jg.S_PLineSet(7, 7, 8, 8);
         jg.S_PLine();
       },
       {"pl", "0 0 1 0", "1 0 1 1", "#", "7 7 8 8"}},
      {"brackets of the caller",
       [](TJGdata& jg) {
         // These two calls write the brackets directly; the line between them does not go through
         // the collected list.
         jg.S_PLineStart();
         jg.S_Line(0, 0, 1, 1);
         jg.S_PLineEnd();
       },
       {"pl", "0 0 1 1", "#"}},
  });
}

// The list is public state: t_PLineN and the vector's size have to agree after each added segment,
// unlike the output buffer, which grows in blocks.
TEST(OutputEntities, SegmentListGrowsByOneAndIsReleasedOnReset) {
  TJGdata jg;
  for (int i = 1; i <= 3; ++i) {
    jg.S_PLineSet(i, 0, i + 1, 0);
    EXPECT_EQ(jg.t_PLineN, i);
    EXPECT_EQ(jg.t_PLine.size(), static_cast<size_t>(i));
  }
  EXPECT_EQ(jg.t_PLine[2].x1, 3.0);
  EXPECT_EQ(jg.t_PLine[2].x2, 4.0);
  jg.S_PLine();
  EXPECT_EQ(jg.t_PLineN, 3);
  jg.S_PLineReset();
  EXPECT_EQ(jg.t_PLineN, 0);
  // Clearing a vector keeps its memory, so a zero capacity requires the reset to release it as
  // well.
  EXPECT_EQ(jg.t_PLine.capacity(), 0u);
}

// The marker arguments go out in the order given. A size within the tolerance is replaced by 1 and
// an unknown code by -3, so a marker with such values is still written instead of dropped.
TEST(OutputEntities, PointsAndMarkers) {
  ExpectOutputCases({
      {"point", [](TJGdata& jg) { jg.S_Ten(1.5, -2); }, {"pt 1.5 -2"}},
      {"point at the origin", [](TJGdata& jg) { jg.S_Ten(0, 0); }, {"pt 0 0"}},
      {"marker with zero size", [](TJGdata& jg) { jg.S_Mark(1, 2, 0, 45, 5); }, {"pt 1 2 1 45 5"}},
      {"marker size at tolerance",
       [](TJGdata& jg) { jg.S_Mark(1, 2, -1e-10, 0, 1); },
       {"pt 1 2 1 0 1"}},
      {"negative size kept", [](TJGdata& jg) { jg.S_Mark(1, 2, -2, 0, 1); }, {"pt 1 2 -2 0 1"}},
      {"the first code beyond the table",
       [](TJGdata& jg) { jg.S_Mark(0, 0, 2, 0, kLastPointMarkerCode + 1); },
       {"pt 0 0 2 0 -3"}},
      {"code -8", [](TJGdata& jg) { jg.S_Mark(0, 0, 2, 0, -8); }, {"pt 0 0 2 0 -3"}},
      {"code -7 and every code of the table",
       [](TJGdata& jg) {
         jg.S_Mark(0, 0, 2, 0, -7);
         for (const PointMarkerKind& marker : kPointMarkers) jg.S_Mark(0, 0, 2, 0, marker.code);
       },
       [] {
         // The expected lines are built from the same table the calls walk, so both lists grow
         // together when a marker code is added.
         Lines kept = {"pt 0 0 2 0 -7"};
         for (const PointMarkerKind& marker : kPointMarkers) {
           kept.push_back("pt 0 0 2 0 " + std::to_string(marker.code));
         }
         return kept;
       }()},
  });
}

// The radius has to be positive and above the tolerance, while the flattening may be negative as
// long as its magnitude exceeds it. Angles are written as passed: -90 and 720 are not brought into
// one turn.
TEST(OutputEntities, CirclesAndArcs) {
  ExpectOutputCases({
      {"circle", [](TJGdata& jg) { jg.S_Circle(1, 2, 3.25); }, {"ci 1 2 3.25"}},
      {"circle r 0", [](TJGdata& jg) { jg.S_Circle(1, 2, 0); }, {}},
      {"circle r at tolerance", [](TJGdata& jg) { jg.S_Circle(1, 2, 1e-10); }, {}},
      {"circle r negative", [](TJGdata& jg) { jg.S_Circle(1, 2, -5); }, {}},
      {"arc", [](TJGdata& jg) { jg.S_Arc(0, 0, 10, 30, 60, 1, 0); }, {"ci 0 0 10 30 60 1 0"}},
      {"arc h 0", [](TJGdata& jg) { jg.S_Arc(0, 0, 10, 30, 60, 0, 0); }, {}},
      {"arc h at tolerance", [](TJGdata& jg) { jg.S_Arc(0, 0, 10, 30, 60, -1e-10, 0); }, {}},
      {"arc h negative",
       [](TJGdata& jg) { jg.S_Arc(0, 0, 10, 30, 60, -1, 0); },
       {"ci 0 0 10 30 60 -1 0"}},
      {"arc r 0", [](TJGdata& jg) { jg.S_Arc(0, 0, 0, 30, 60, 1, 0); }, {}},
      {"angles unchanged",
       [](TJGdata& jg) { jg.S_Arc(1, 2, 3, -90, 720, 0.5, 15); },
       {"ci 1 2 3 -90 720 0.5 15"}},
  });
}

// The kind selects the two-letter command, and a kind outside 0 to 9 falls back to "ch". The text
// follows a single opening quote and runs to the end of the line, so quotes inside it need no
// escaping and trailing blanks are kept.
TEST(OutputEntities, Texts) {
  auto text = [](int no, std::u16string m) {
    // Both values are captured by copy because the returned function is called after the helper
    // has returned; references to its parameters would dangle.
    return [no, m](TJGdata& jg) { jg.S_Text(no, 1, 2, 3, 0, m); };
  };
  ExpectOutputCases({
      {"kind 0", text(0, u"A"), {"ch 1 2 3 0 \"A"}},
      {"kind 1", text(1, u"A"), {"cv 1 2 3 0 \"A"}},
      {"kind 2", text(2, u"A"), {"cs 1 2 3 0 \"A"}},
      {"kind 3", text(3, u"A"), {"cr 1 2 3 0 \"A"}},
      {"kind 4", text(4, u"A"), {"co 1 2 3 0 \"A"}},
      {"kind 5", text(5, u"A"), {"cp 1 2 3 0 \"A"}},
      {"kind 6", text(6, u"A"), {"ct 1 2 3 0 \"A"}},
      {"kind 7", text(7, u"A"), {"ck 1 2 3 0 \"A"}},
      {"kind 8", text(8, u"A"), {"cz 1 2 3 0 \"A"}},
      {"kind 9", text(9, u"A"), {"c2 1 2 3 0 \"A"}},
      {"kind 10", text(10, u"A"), {"ch 1 2 3 0 \"A"}},
      {"kind -1", text(-1, u"A"), {"ch 1 2 3 0 \"A"}},
      {"blanks kept", text(0, u" A "), {"ch 1 2 3 0 \" A "}},
      {"quotes and equals kept", text(0, u"a\"b=c"), {"ch 1 2 3 0 \"a\"b=c"}},
      {"Japanese",
       text(0, u"\u5bf8\u6cd5\u3000\u5024"),
       {"ch 1 2 3 0 \"\xE5\xAF\xB8\xE6\xB3\x95\xE3\x80\x80\xE5\x80\xA4"}},
      {"empty", text(0, u""), {}},
      {"blanks, full-width blanks and tabs", text(0, u" \u3000\t "), {}},
      {"zero direction", [](TJGdata& jg) { jg.S_Text(0, 1, 2, 1e-10, -1e-10, u"A"); }, {}},
      {"tiny direction",
       [](TJGdata& jg) { jg.S_Text(0, 1, 2, 0, 2e-10, u"A"); },
       {"ch 1 2 0 2E-10 \"A"}},
  });
}

// A dimension takes three lines: "msg", the measured line and its text. A blank value is replaced
// by the measured length, so 3 by 4 gives 5. That length is rounded to ten decimals, half up:
// 1.5E-10 becomes 2E-10. At 1E300 squaring the offset or scaling it by 1E10 would overflow a
// double, yet the length has to survive. If either the line or the text vector is degenerate, none
// of the three lines may appear, so both tests have to come before the first write.
TEST(OutputEntities, Dimensions) {
  ExpectOutputCases({
      {"given value",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 100, 0, 40, 2, 10, 0, u" 100 mm "); },
       {"msg", "0 0 100 0", "cs 40 2 10 0 \" 100 mm "}},
      {"blank value is the length",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 1, 1, 0, 10, u" \u3000"); },
       {"msg", "0 0 3 4", "cs 1 1 0 10 \"5"}},
      {"empty value is the length",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 1, 1, 0, 10, u""); },
       {"msg", "0 0 3 4", "cs 1 1 0 10 \"5"}},
      {"length rounded to 1e-10, half up",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 0.12345678905, 0, 0, 0, 1, 0, u""); },
       {"msg", "0 0 0.12345678905 0", "cs 0 0 1 0 \"0.1234567891"}},
      {"length below 1e-10 rounds to 0 but is written",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 0, 1.5e-10, 0, 0, 1, 0, u""); },
       {"msg", "0 0 0 1.5E-10", "cs 0 0 1 0 \"2E-10"}},
      {"huge length",
       [](TJGdata& jg) { jg.S_Dim(0, 0, 1e300, 0, 0, 0, 1, 0, u""); },
       {"msg", "0 0 1E300 0", "cs 0 0 1 0 \"1E300"}},
      {"degenerate line", [](TJGdata& jg) { jg.S_Dim(5, 5, 5, 5 + 1e-11, 0, 0, 1, 0, u"1"); }, {}},
      {"zero text vector", [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 0, 0, 0, 0, u"5"); }, {}},
  });
}

}  // namespace
