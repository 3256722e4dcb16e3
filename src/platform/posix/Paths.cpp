// Path names on POSIX systems: only the slash separates folders.
#include "platform/Paths.h"

namespace platform {

bool IsPathDelimiter(char16_t c) {
  return c == u'/';
}

char16_t FolderSeparator() {
  return u'/';
}

}  // namespace platform
