// Large buffers on Windows: storage of their own from the virtual memory manager. Large pages
// would need a privilege that ordinary users lack, so none are asked for.
#include <windows.h>

#include "platform/SystemCalls.h"

namespace platform::system {

void AdviseLargeBuffer(void*, size_t) {}  // Windows offers no such advice for ordinary memory

void* AllocateLarge(size_t bytes) {
  return ::VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void FreeLarge(void* data, size_t) {
  if (data != nullptr) ::VirtualFree(data, 0, MEM_RELEASE);
}

}  // namespace platform::system
