// Large buffers on POSIX systems: anonymous mappings on large-page boundaries, advised to be
// backed by large pages (transparent huge pages on Linux).
#include <sys/mman.h>

#include <cstdint>

#include "platform/SystemCalls.h"

namespace platform::system {
namespace {

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

uintptr_t RoundUp(uintptr_t value, uintptr_t step) {
  return (value + step - 1) & ~(step - 1);
}

}  // namespace

void AdviseLargeBuffer(void* data, size_t bytes) {
  // Only the whole large pages inside the buffer can be advised.
  const uintptr_t begin = RoundUp(reinterpret_cast<uintptr_t>(data), kLargePage);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes) & ~(kLargePage - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void* AllocateLarge(size_t bytes) {
  const size_t size = RoundUp(bytes, kLargePage);
  if (size < bytes || size + kLargePage < size) return nullptr;  // beyond the address space
  // Map one large page more than needed, then give back what lies outside the aligned part.
  void* mapped = ::mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = RoundUp(start, kLargePage);
  if (aligned > start) ::munmap(mapped, aligned - start);
  const uintptr_t tail = start + size + kLargePage - (aligned + size);
  if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + size), tail);
  ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(aligned);
}

void FreeLarge(void* data, size_t bytes) {
  if (data != nullptr) ::munmap(data, RoundUp(bytes, kLargePage));
}

}  // namespace platform::system
