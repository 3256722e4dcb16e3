// The large-buffer advice for the layers above, over the system's own implementation.
#include "platform/Platform.h"
#include "platform/SystemCalls.h"

namespace platform {

void AdviseLargeBuffer(void* data, size_t bytes) {
  system::AdviseLargeBuffer(data, bytes);
}

}  // namespace platform
