// The reader calls these routines for every line of files with a million lines: for ordinary
// inputs they must not touch the heap. This program counts every allocation.
#include <gtest/gtest.h>

#include "support/AllocationCount.h"
#include "util/MyFunc.h"

namespace {

TEST(PerLineRoutines, DoNotAllocate) {
  const std::u16string_view line = u"  -12345.678e-2";
  const long before = AllocationsSoFar();
  int32_t sum = ToInt(u" 42") + ToInt(u"-0x7FFF") + ToInt(u"99999999999");
  double total = ToReal(line) + ToReal(u"1,5") + ToReal(u"12345.6789");
  sum += IsHalfWidth(u"a") + IsHalfWidth(u"\u3042") + SurrogateKind(u"\xD800");
  sum += StrLen(line) + PosOf(u"e-", line);
  total += TextWidth(u"AB\u6F22\U0001F600", 3, 1);
  total += RoundDecimals(1.2345, 3, 2) + AngleDeg(0, 1) + Distance(0, 0, 3, 4);
  const long after = AllocationsSoFar();
  EXPECT_EQ(after - before, 0);
  EXPECT_EQ(sum, 42 - 32767 + 0 + 1 + 0 + 1 + 15 + 12);
  EXPECT_NEAR(total, -123.45678 + 0 + 12345.6789 + 12 + 1.234 + 90 + 5, 1e-9);
}

}  // namespace
