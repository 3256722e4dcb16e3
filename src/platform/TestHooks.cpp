// The test hooks of the platform layer, and the Esc key's state as the program sees it (a hook may
// stand in for the key).
#include <utility>

#include "platform/Platform.h"
#include "platform/SystemCalls.h"

namespace platform {
namespace {

std::function<bool()>& EscapeKeyProbe() {
  static std::function<bool()> probe;
  return probe;
}

long long writeFailureAfterBytes = -1;

}  // namespace

bool EscapePressed() {
  const std::function<bool()>& probe = EscapeKeyProbe();
  return probe ? probe() : system::EscapePressed();
}

void SetEscapeKeyProbe(std::function<bool()> probe) {
  EscapeKeyProbe() = std::move(probe);
}

void SetWriteFailureAfterBytes(long long bytes) {
  writeFailureAfterBytes = bytes < 0 ? -1 : bytes;
}

long long WriteFailureAfterBytes() {
  return writeFailureAfterBytes;
}

}  // namespace platform
