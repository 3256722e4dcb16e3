// The reader calls these routines for every line of files with a million lines: for ordinary
// inputs they must not touch the heap. This program counts every allocation.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "util/MyFunc.h"

namespace {
std::atomic<long> allocations{0};
}

// Kept out of line so that the compiler never pairs an inlined free() with a new-expression.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept {
  std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}

namespace {

TEST(PerLineRoutines, DoNotAllocate) {
  const std::u16string_view line = u"  -12345.678e-2";
  const long before = allocations.load();
  int32_t sum = ToInt(u" 42") + ToInt(u"-0x7FFF") + ToInt(u"99999999999");
  double total = ToReal(line) + ToReal(u"1,5") + ToReal(u"12345.6789");
  sum += IsHalfWidth(u"a") + IsHalfWidth(u"\u3042") + SurrogateKind(u"\xD800");
  sum += StrLen(line) + PosOf(u"e-", line);
  total += TextWidth(u"AB\u6F22\U0001F600", 3, 1);
  total += RoundDecimals(1.2345, 3, 2) + AngleDeg(0, 1) + Distance(0, 0, 3, 4);
  const long after = allocations.load();
  EXPECT_EQ(after - before, 0);
  EXPECT_EQ(sum, 42 - 32767 + 0 + 1 + 0 + 1 + 15 + 12);
  EXPECT_NEAR(total, -123.45678 + 0 + 12345.6789 + 12 + 1.234 + 90 + 5, 1e-9);
}

}  // namespace
