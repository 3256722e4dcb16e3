// Path names on Windows: both slashes separate folders, and a colon ends the drive part.
#include "platform/Paths.h"

namespace platform {

bool IsPathDelimiter(char16_t c) {
  return c == u'\\' || c == u'/' || c == u':';
}

char16_t FolderSeparator() {
  return u'\\';
}

}  // namespace platform
