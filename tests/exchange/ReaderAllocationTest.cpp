// Reading a file costs no allocation per line: lines of numbers, attributes and short texts are
// split and read in storage that the reader keeps from line to line. This program counts every
// allocation.
#include <gtest/gtest.h>

#include <string>

#include "exchange/JwwGaibu.h"
#include "support/AllocationCount.h"
#include "support/ScratchFolder.h"

namespace {

// The allocations of reading a file of `groups` repetitions of a group of lines of every common
// kind, in UTF-8 or (without the mark) in the ANSI code page.
long AllocationsOfReading(int groups, bool utf8) {
  std::string bytes = utf8 ? "\xEF\xBB\xBF" : "";
  bytes += "hs 1 50 100 1 1 1 1 1 1 1 1 1 1 1 1 1\r\nhp1 0 0\r\ncn\"$<Mincho Bold>\r\n";
  for (int i = 0; i < groups; ++i) {
    bytes +=
        "lg3\r\nly1\r\nlc5\r\nhhp2ci\r\nz1\r\n-1234.567 890.125 12 -0.5\r\nci 1 2 3\r\n"
        "ci 1 2 3 0 90 1 0\r\npl\r\n0 0 10 0\r\n10 0 10 10\r\n#\r\npt 1 2\r\npt 1 2 1 45 3\r\n"
        "lc10 255\r\nsl 0 0 1 0 1 1 0 1\r\nsc 0 0 5 1 0 0 360 100\r\nmsg\r\n0 0 100 0\r\n"
        "cs 50 0 1 0 \"100.5\r\nch 1 2 1 0 \"A-1\r\ncn\"$<Mincho Bold>\r\ncn3\r\n";
  }
  ScratchFolder folder;
  folder.Write("JWC_TEMP.TXT", bytes);
  TJGdata jg;
  const long before = AllocationsSoFar();
  EXPECT_TRUE(jg.OpenTempFile(folder.Name("JWC_TEMP.TXT")));
  const long after = AllocationsSoFar();
  EXPECT_EQ(jg.EntTextN, groups);
  return after - before;
}

TEST(ReaderAllocation, LinesCostNoAllocationOfTheirOwn) {
  for (const bool utf8 : {true, false}) {
    // Ten times the lines, and no more allocations than the tables' storage takes either way.
    const long few = AllocationsOfReading(100, utf8);
    const long many = AllocationsOfReading(1000, utf8);
    EXPECT_LE(many - few, 2) << "utf8 " << utf8 << ": " << few << " and " << many;
  }
}

}  // namespace
