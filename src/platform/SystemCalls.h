// The primitives each system implementation (posix/, win32/) provides to the common part of the
// platform layer. Internal to the layer; nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace platform::system {

// A file opened for reading, closed when the object goes.
class InputFile {
 public:
  // Opens the file; ok() is false when it cannot be opened or is a folder, and with RegularOnly
  // when it is anything but a regular file (a FIFO's open then waits for no writer).
  explicit InputFile(const std::u16string& path, FileKinds kinds = FileKinds::Any);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool ok() const { return handle_ != kClosed; }
  // Reads up to count bytes into data; got is 0 at the end of the file. False on a read error.
  bool Read(char* data, size_t count, size_t& got);

 private:
  static constexpr intptr_t kClosed = -1;  // -1 is both no descriptor and no handle
  intptr_t handle_ = kClosed;
};

// Reads count bytes into data, fewer only at the end of the file. False on a read error.
bool ReadFully(InputFile& file, char* data, size_t count, size_t& got);

// Replaces the file atomically with bytes: a temporary file of a unique name in the same folder
// is written and flushed, then renamed over the target. A symbolic link is followed to the file
// it names; a device or pipe is written to directly instead. On failure the temporary file is
// removed, the target is untouched, and the result is false; with RegularOnly a device or pipe
// under the name fails without being opened for writing. Honours WriteFailureAfterBytes().
bool ReplaceFileWith(const std::u16string& path, std::string_view bytes, FileKinds kinds);

// Decodes bytes in the ANSI code page; invalid bytes become U+FFFD.
std::u16string DecodeAnsi(std::string_view bytes);

// Encodes text in the ANSI code page; characters the code page cannot hold become "?".
std::string EncodeAnsi(std::u16string_view text);

// The real state of the Esc key.
bool EscapePressed();

// Tells the system that a freshly allocated, not yet touched buffer will be filled whole, so that
// it may back a large one with large pages (first touches dominate the cost of a big read).
void AdviseLargeBuffer(void* data, size_t bytes);

// Storage of its own for a large buffer that is filled from its start, on large-page boundaries
// where the system has large pages; nullptr when there is no room. FreeLarge takes the same size.
void* AllocateLarge(size_t bytes);
void FreeLarge(void* data, size_t bytes);

// Sizes an empty string to count elements in one allocation, advised as above.
template <typename String>
void ResizeLarge(String& text, size_t count) {
  text.reserve(count);
  AdviseLargeBuffer(text.data(), text.capacity() * sizeof(typename String::value_type));
  text.resize(count);
}

}  // namespace platform::system

namespace platform {

// The byte count after which writes fail, as set by SetWriteFailureAfterBytes; -1 when off.
long long WriteFailureAfterBytes();

}  // namespace platform
