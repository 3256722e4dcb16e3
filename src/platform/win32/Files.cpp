// Files on Windows, through the W functions.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/Paths.h"
#include "platform/Platform.h"
#include "platform/SystemCalls.h"
#include "platform/win32/WideName.h"

namespace platform {
namespace {

constexpr std::u16string_view kLongPathPrefix = u"\\\\?\\";
constexpr size_t kLongestPlainName = 247;  // names of 248 or more need the long-path prefix

// Closes the handle when it goes out of scope.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (ok()) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  // Closes now and reports whether the close succeeded.
  bool Close() {
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return CloseHandle(handle) != 0;
  }

 private:
  HANDLE handle_;
};

bool HasNul(const std::u16string& path) {
  return path.find(u'\0') != std::u16string::npos;
}

// A name the W functions can take as it stands: not empty and no NUL, which would cut it short.
bool IsPassable(const std::u16string& path) {
  return !path.empty() && !HasNul(path);
}

// The checks a name passes before a file is deleted: its length, blanks alone, characters no
// file name can hold, and a colon anywhere but after the drive letter (an unsupported form).
bool IsUsableName(const std::u16string& path) {
  if (!IsPassable(path)) return false;
  std::u16string_view name = path;
  if (name.starts_with(kLongPathPrefix)) {
    name.remove_prefix(kLongPathPrefix.size());
  } else if (path.size() > kLongestPlainName) {
    return false;
  }
  if (name.find_first_not_of(u' ') == std::u16string_view::npos) return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    if (c < 0x20 || c == u'"' || c == u'<' || c == u'>' || c == u'|' || c == u'*' || c == u'?') {
      return false;
    }
    const bool afterDrive =
        i == 1 && ((name[0] >= u'A' && name[0] <= u'Z') || (name[0] >= u'a' && name[0] <= u'z'));
    if (c == u':' && !afterDrive) return false;
  }
  return true;
}

bool WriteAll(HANDLE file, const char* data, size_t size) {
  while (size > 0) {
    const DWORD piece = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, data, piece, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

// Writes bytes, or fails after the number of bytes the test hook allows, as a full disk would.
bool WriteHonouringFailureHook(HANDLE file, std::string_view bytes) {
  const long long failAfter = WriteFailureAfterBytes();
  if (failAfter >= 0 && static_cast<unsigned long long>(failAfter) < bytes.size()) {
    WriteAll(file, bytes.data(), static_cast<size_t>(failAfter));
    SetLastError(ERROR_DISK_FULL);
    return false;
  }
  return WriteAll(file, bytes.data(), bytes.size());
}

// Creates a new file of a unique name ending in suffix in the folder of target; its name goes to
// tempPath.
HANDLE CreateTemporaryBeside(const std::u16string& target, std::u16string_view suffix,
                             std::u16string& tempPath) {
  static unsigned counter = 0;
  const std::u16string folder = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string unique =
        ".arcdim-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
    tempPath = folder + std::u16string(unique.begin(), unique.end()) + std::u16string(suffix);
    const HANDLE file = CreateFileW(WideName(tempPath), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
  }
  return INVALID_HANDLE_VALUE;
}

// A character device or pipe under the name (NUL, a console, a named pipe) takes the bytes
// directly and is never replaced; with RegularOnly it fails unwritten. Nothing when the name holds
// a file on a disk, or nothing that opens for writing: the file is then replaced as usual.
std::optional<bool> WriteThroughDevice(const std::u16string& path, std::string_view bytes,
                                       FileKinds kinds) {
  FileHandle file(CreateFileW(WideName(path), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.ok()) return std::nullopt;
  const DWORD type = GetFileType(file.get());
  if (type != FILE_TYPE_CHAR && type != FILE_TYPE_PIPE) return std::nullopt;
  if (kinds == FileKinds::RegularOnly) return false;
  return WriteHonouringFailureHook(file.get(), bytes) && file.Close();
}

// A symbolic link (a reparse point that is not a folder) is followed to the file it names, so
// that the save replaces that file and the link stays. False when the link leads nowhere.
bool FollowReparsePoint(std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(WideName(path));
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return true;
  }
  FileHandle target(CreateFileW(WideName(path), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!target.ok()) return false;
  std::u16string finalPath(MAX_PATH, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(finalPath.size());
    const DWORD length = GetFinalPathNameByHandleW(
        target.get(), reinterpret_cast<wchar_t*>(finalPath.data()), size, FILE_NAME_NORMALIZED);
    if (length == 0) return false;
    if (length < size) {
      finalPath.resize(length);
      path = std::move(finalPath);
      return true;
    }
    finalPath.resize(length);  // too short: length is the room needed
  }
}

// Writes a temporary file beside target, flushes it and moves it over target.
bool ReplaceDiskFile(const std::u16string& target, std::string_view bytes) {
  std::u16string tempPath;
  FileHandle file(CreateTemporaryBeside(target, u".tmp", tempPath));
  if (!file.ok()) return false;
  const bool written = WriteHonouringFailureHook(file.get(), bytes) &&
                       FlushFileBuffers(file.get()) && file.Close() &&
                       MoveFileExW(WideName(tempPath), WideName(target),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!written) {
    if (file.ok()) file.Close();
    DeleteFileW(WideName(tempPath));
  }
  return written;
}

}  // namespace

namespace system {

InputFile::InputFile(const std::u16string& path, FileKinds kinds) {
  if (!IsPassable(path)) return;
  // Folders open only with backup semantics, so they fail here as they should.
  const HANDLE file = CreateFileW(WideName(path), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  // A device or pipe gives its bytes when its other end writes them, if ever.
  if (kinds == FileKinds::RegularOnly && GetFileType(file) != FILE_TYPE_DISK) {
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<intptr_t>(file);
}

InputFile::~InputFile() {
  if (ok()) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

bool InputFile::Read(char* data, size_t count, size_t& got) {
  DWORD read = 0;
  const DWORD want = static_cast<DWORD>(std::min<size_t>(count, 1u << 30));
  const bool done = ReadFile(reinterpret_cast<HANDLE>(handle_), data, want, &read, nullptr);
  got = done ? read : 0;
  return done;
}

bool ReplaceFileWith(const std::u16string& path, std::string_view bytes, FileKinds kinds) {
  if (!IsPassable(path)) return false;
  if (const std::optional<bool> written = WriteThroughDevice(path, bytes, kinds)) return *written;
  std::u16string target = path;
  if (!FollowReparsePoint(target)) return false;
  return ReplaceDiskFile(target, bytes);
}

}  // namespace system

bool FileThere(const std::u16string& path) {
  if (!IsPassable(path)) return false;
  const DWORD attributes = GetFileAttributesW(WideName(path));
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  }
  // A symbolic link: what counts is its target, which opening the link reaches.
  FileHandle target(CreateFileW(WideName(path), 0,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  return target.ok() && GetFileInformationByHandle(target.get(), &info) &&
         !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CanReadTwice(const std::u16string& path) {
  if (!IsPassable(path)) return false;
  // Opened without asking for access: enough to see where the name leads. A folder fails here.
  FileHandle file(CreateFileW(WideName(path), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return file.ok() && GetFileType(file.get()) == FILE_TYPE_DISK;
}

bool RemoveFile(const std::u16string& path) {
  if (!IsUsableName(path)) return false;
  if (DeleteFileW(WideName(path))) return true;
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:  // a folder that does not exist
    case ERROR_INVALID_DRIVE:
    case ERROR_ACCESS_DENIED:  // folders and read-only files too
    case ERROR_SHARING_VIOLATION:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
      return false;
    default:  // other failures count as done
      return true;
  }
}

std::u16string CreateFreshFile(const std::u16string& beside, const std::u16string& suffix) {
  if (HasNul(beside) || HasNul(suffix)) return {};
  std::u16string path;
  const FileHandle file(CreateTemporaryBeside(beside, suffix, path));
  return file.ok() ? path : std::u16string();
}

std::u16string ExecutablePath() {
  std::u16string path(MAX_PATH, u'\0');
  for (;;) {
    const DWORD size = static_cast<DWORD>(path.size());
    const DWORD length = GetModuleFileNameW(nullptr, reinterpret_cast<wchar_t*>(path.data()), size);
    if (length == 0) return {};
    if (length < size) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);  // cut short: try again with more room
  }
}

}  // namespace platform
