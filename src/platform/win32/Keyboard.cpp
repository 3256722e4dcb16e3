// The keyboard on Windows: the asynchronous key state, read at the moment of the call.
#include <windows.h>

#include "platform/SystemCalls.h"

namespace platform::system {

bool EscapePressed() {
  return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}

}  // namespace platform::system
