// The keyboard on POSIX systems: the program has no window there, so no key is ever held for it.
#include "platform/SystemCalls.h"

namespace platform::system {

bool EscapePressed() {
  return false;
}

}  // namespace platform::system
