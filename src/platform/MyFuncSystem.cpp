// The test hooks of the platform layer, the Esc key state, and the operating-system routines of
// the MyFunc family.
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

bool EscapeKeyDown() {
  const std::function<bool()>& probe = EscapeKeyProbe();
  return probe ? probe() : system::EscapeKeyHeld();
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

bool FileThere(const std::u16string& name) {
  return platform::FileExists(name);
}

bool RemoveFile(const std::u16string& name) {
  return platform::DeleteFileAt(name);
}

bool EscapePressed() {
  return platform::EscapeKeyDown();
}
