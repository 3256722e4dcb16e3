// Large buffers: storage of their own, usable throughout, on large-page boundaries on Linux.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "platform/Platform.h"

namespace {

// Fills buffers from the first byte to the last, checks their alignment and returns them with the
// size requested; sizes beyond the address space must give null.
TEST(LargeBuffer, IsUsableThroughoutAndFreedByItsSize) {
  // The second size is no multiple of 4096, so its last page is only partly used.
  for (size_t bytes : {size_t{1}, (size_t{5} << 20) + 123}) {
    auto* data = static_cast<unsigned char*>(platform::AllocateLargeBuffer(bytes));
    ASSERT_NE(data, nullptr);
    const auto address = reinterpret_cast<uintptr_t>(data);
    EXPECT_EQ(address % 4096, 0u);
#ifdef __linux__
    EXPECT_EQ(address % (uintptr_t{2} << 20), 0u);
#endif
    std::memset(data, 0xAB, bytes);
    EXPECT_EQ(data[0], 0xAB);
    EXPECT_EQ(data[bytes - 1], 0xAB);
    platform::FreeLargeBuffer(data, bytes);
  }
}

TEST(LargeBuffer, MoreThanTheAddressSpaceGivesNothing) {
  EXPECT_EQ(platform::AllocateLargeBuffer(SIZE_MAX), nullptr);
  // Rounded up to a multiple of 2 MiB, this size would wrap to 0.
  EXPECT_EQ(platform::AllocateLargeBuffer(SIZE_MAX - (size_t{1} << 20)), nullptr);
}

}  // namespace
