// Large buffers for the layers above, over the system's own implementation.
#include "platform/Platform.h"
#include "platform/SystemCalls.h"

namespace platform {

void* AllocateLargeBuffer(size_t bytes) {
  return system::AllocateLarge(bytes);
}

void FreeLargeBuffer(void* data, size_t bytes) {
  system::FreeLarge(data, bytes);
}

}  // namespace platform
