// Files on POSIX systems: paths are converted to UTF-8 for the system calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Platform.h"
#include "platform/SystemCalls.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and reports whether the close succeeded (a late write error shows here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Writes bytes, or fails after the number of bytes the test hook allows, as a full disk would.
bool WriteHonouringFailureHook(int fd, std::string_view bytes) {
  const long long failAfter = WriteFailureAfterBytes();
  if (failAfter >= 0 && static_cast<unsigned long long>(failAfter) < bytes.size()) {
    WriteAll(fd, bytes.data(), static_cast<size_t>(failAfter));
    errno = ENOSPC;
    return false;
  }
  return WriteAll(fd, bytes.data(), bytes.size());
}

// Creates a new file of a unique name ending in suffix in the folder of target; its name goes to
// tempPath.
int CreateTemporaryBeside(const std::string& target, std::string_view suffix,
                          std::string& tempPath) {
  static unsigned counter = 0;
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder + ".arcdim-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
               std::string(suffix);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Follows the symbolic links of path's last component, so that a save replaces the file a link
// names and the link stays. The file named need not exist. False for a loop or an unreadable link.
bool FollowSymbolicLinks(std::string& path) {
  constexpr int kMostLinks = 40;  // as many as the system follows itself before ELOOP
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    std::string link(static_cast<size_t>(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
    const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
    if (length < 0 || static_cast<size_t>(length) >= link.size()) return false;
    link.resize(static_cast<size_t>(length));
    if (link.empty()) return false;
    if (link.front() != '/') {
      const size_t slash = path.rfind('/');
      link.insert(0, slash == std::string::npos ? "" : path.substr(0, slash + 1));
    }
    path = std::move(link);
  }
  return false;
}

// Writes bytes into an existing device or FIFO (a FIFO waits for its reader). Nothing when the
// name turned out to hold a regular file by the time it was opened: it is then replaced as usual.
std::optional<bool> WriteThroughSpecialFile(const std::string& target, std::string_view bytes) {
  FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return false;  // a socket, or no permission
  struct stat opened;
  if (::fstat(file.get(), &opened) != 0) return false;
  if (S_ISREG(opened.st_mode)) return std::nullopt;
  return WriteHonouringFailureHook(file.get(), bytes) && file.Close();
}

// Writes a temporary file beside target, flushes it and renames it over target.
bool ReplaceRegularFile(const std::string& target, std::string_view bytes) {
  std::string tempPath;
  FileDescriptor file(CreateTemporaryBeside(target, ".tmp", tempPath));
  if (file.get() < 0) return false;
  // A replaced file keeps its permissions.
  struct stat old;
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(file.get(), old.st_mode & 07777);
  }
  const bool written = WriteHonouringFailureHook(file.get(), bytes) && ::fsync(file.get()) == 0 &&
                       file.Close() && ::rename(tempPath.c_str(), target.c_str()) == 0;
  if (!written) ::unlink(tempPath.c_str());
  return written;
}

}  // namespace

namespace system {

InputFile::InputFile(const std::u16string& path, FileKinds kinds) {
  std::string name;
  if (!PathToUtf8(path, name)) return;
  const bool regularOnly = kinds == FileKinds::RegularOnly;
  struct stat info;
  // A device is not even opened; a FIFO put under the name after this look is opened without
  // waiting for a writer, and refused by the look at what was opened.
  if (regularOnly && (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode))) return;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
  if (fd < 0) return;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) ||
      (regularOnly && (!S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0))) {
    ::close(fd);
    return;
  }
  handle_ = fd;
}

InputFile::~InputFile() {
  if (ok()) ::close(static_cast<int>(handle_));
}

bool InputFile::Read(char* data, size_t count, size_t& got) {
  for (;;) {
    const ssize_t result = ::read(static_cast<int>(handle_), data, count);
    if (result < 0 && errno == EINTR) continue;
    got = result > 0 ? static_cast<size_t>(result) : 0;
    return result >= 0;
  }
}

bool ReplaceFileWith(const std::u16string& path, std::string_view bytes, FileKinds kinds) {
  std::string target;
  if (path.empty() || !PathToUtf8(path, target) || !FollowSymbolicLinks(target)) return false;
  // Only a regular file is replaced; a device, FIFO or socket under the name is written to as it
  // stands, so that the node itself survives.
  struct stat existing;
  if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode) || kinds == FileKinds::RegularOnly) return false;
    const std::optional<bool> written = WriteThroughSpecialFile(target, bytes);
    if (written) return *written;
  }
  return ReplaceRegularFile(target, bytes);
}

}  // namespace system

bool FileThere(const std::u16string& path) {
  std::string name;
  if (path.empty() || !PathToUtf8(path, name)) return false;
  struct stat info;
  return ::stat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

bool CanReadTwice(const std::u16string& path) {
  std::string name;
  if (path.empty() || !PathToUtf8(path, name)) return false;
  struct stat info;
  return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool RemoveFile(const std::u16string& path) {
  std::string name;
  if (path.empty() || !PathToUtf8(path, name)) return false;
  // A device, FIFO or socket is no file of ours: a failed save through one must not remove it.
  struct stat info;
  if (::lstat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
    return false;
  }
  if (::unlink(name.c_str()) == 0) return true;
  switch (errno) {
    case ENOENT:  // no such file, or a folder on the way does not exist
    case EACCES:
    case EPERM:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
      return false;
    default:  // other failures count as done
      return true;
  }
}

std::u16string CreateFreshFile(const std::u16string& beside, const std::u16string& suffix) {
  std::string target, ending, tempPath;
  if (!PathToUtf8(beside, target) || !PathToUtf8(suffix, ending)) return {};
  FileDescriptor file(CreateTemporaryBeside(target, ending, tempPath));
  if (file.get() < 0) return {};
  std::u16string path;
  AppendUtf8AsUtf16(tempPath, path);
  return path;
}

std::u16string ExecutablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<size_t>(length));
      break;
    }
    buffer.resize(buffer.size() * 2);
  }
  std::u16string path;
  AppendUtf8AsUtf16(buffer, path);
  return path;
}

}  // namespace platform
