// What a save does to what stands under the target's name: a regular file is replaced (on POSIX
// systems keeping its permissions), a symbolic link stays a link while the file it names is
// replaced, and a device or pipe is written through and never replaced or deleted.
#ifndef _WIN32

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/ScratchFolder.h"

namespace {

using platform::TextEncoding;
using Lines = std::vector<std::u16string>;

bool Save(const std::u16string& path) {
  return platform::SaveTextLines(path, Lines{u"hq"}, TextEncoding::Ansi);
}

mode_t ModeOf(const std::filesystem::path& file) {
  struct stat info {};
  ::lstat(file.c_str(), &info);
  return info.st_mode;
}

std::set<std::string> EntriesOf(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Makes a device node of the test's own with the numbers of a system device, or says why not.
std::string MakeDeviceNode(const std::filesystem::path& node, unsigned major, unsigned minor) {
  if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(major, minor)) != 0) {
    return std::string("mknod: ") + std::strerror(errno);
  }
  const int fd = ::open(node.c_str(), O_WRONLY);
  if (fd < 0) return std::string("device node cannot be opened: ") + std::strerror(errno);
  ::close(fd);
  return {};
}

TEST(SaveTarget, ARegularFileKeepsItsPermissionsAndANewOneGetsTheUsualMode) {
  ScratchFolder folder;
  const auto file = folder.path() / "ArcDim.dat";
  WriteBytes(file, "old\r\n");
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  ASSERT_TRUE(Save(file.u16string()));
  EXPECT_EQ(ModeOf(file) & 07777, 0600u);
  EXPECT_EQ(ReadBytes(file), "hq\r\n");

  const mode_t mask = ::umask(022);
  ::umask(mask);
  ASSERT_TRUE(Save(folder.Name(u"new.txt")));
  EXPECT_EQ(ModeOf(folder.path() / "new.txt") & 07777, 0666u & ~mask);
}

TEST(SaveTarget, ASymbolicLinkStaysALinkAndTheFileItNamesIsReplaced) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / "real");
  const auto target = folder.path() / "real" / "host.txt";
  WriteBytes(target, "hp1 1 2\r\n");
  ::chmod(target.c_str(), 0640);
  // A relative link is read from the link's own folder; a chain of links is followed to its end.
  std::filesystem::create_symlink("host.txt", folder.path() / "real" / "second");
  std::filesystem::create_symlink("real/second", folder.path() / "JWC_TEMP.TXT");

  ASSERT_TRUE(Save(folder.Name(u"JWC_TEMP.TXT")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "JWC_TEMP.TXT"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "real" / "second"));
  EXPECT_EQ(ReadBytes(target), "hq\r\n");
  EXPECT_EQ(ModeOf(target) & 07777, 0640u);
  EXPECT_EQ(folder.Entries(), (std::set<std::u16string>{u"JWC_TEMP.TXT", u"real"}));
  EXPECT_EQ(EntriesOf(folder.path() / "real"), (std::set<std::string>{"host.txt", "second"}));
}

TEST(SaveTarget, ADanglingLinkGetsItsFileAndALoopFails) {
  ScratchFolder folder;
  std::filesystem::create_symlink(folder.path() / "made.txt", folder.path() / "link");
  ASSERT_TRUE(Save(folder.Name(u"link")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "link"));
  EXPECT_EQ(ReadBytes(folder.path() / "made.txt"), "hq\r\n");

  std::filesystem::create_symlink("b", folder.path() / "a");
  std::filesystem::create_symlink("a", folder.path() / "b");
  EXPECT_FALSE(Save(folder.Name(u"a")));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "a"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / "b"));
  EXPECT_EQ(folder.Entries(), (std::set<std::u16string>{u"a", u"b", u"link", u"made.txt"}));
}

// Everything a reader of the FIFO gets until the writer has closed it.
std::string DrainFifo(int fd) {
  std::string got;
  char buffer[256];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
  return got;
}

TEST(SaveTarget, AFifoIsWrittenThroughToItsReaderAndStaysAFifo) {
  ScratchFolder folder;
  const auto fifo = folder.path() / "JWC_TEMP.TXT";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0) << std::strerror(errno);
  // The reader is there before the save, so the save's writer never waits for one, and what it
  // wrote waits in the FIFO until the reader takes it.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0) << std::strerror(errno);
  EXPECT_TRUE(platform::SaveTextLines(fifo.u16string(), Lines{u"hq", u"lg1"}, TextEncoding::Utf8));
  EXPECT_EQ(DrainFifo(reader), "\xEF\xBB\xBFhq\r\nlg1\r\n");
  ::close(reader);
  EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
  EXPECT_EQ(folder.Entries(), std::set<std::u16string>{u"JWC_TEMP.TXT"});
}

TEST(SaveTarget, ADeviceIsWrittenThroughAndSurvivesAFailedWrite) {
  ScratchFolder folder;
  const auto sink = folder.path() / "sink";  // the numbers of the null device
  const auto full = folder.path() / "full";  // the numbers of the always-full device
  if (const std::string why = MakeDeviceNode(sink, 1, 3); !why.empty()) GTEST_SKIP() << why;
  if (const std::string why = MakeDeviceNode(full, 1, 7); !why.empty()) GTEST_SKIP() << why;

  EXPECT_TRUE(Save(sink.u16string()));
  EXPECT_TRUE(S_ISCHR(ModeOf(sink)));
  // The device refuses the bytes; the failed save's clean-up must not take the node with it.
  EXPECT_FALSE(Save(full.u16string()));
  EXPECT_FALSE(RemoveFile(full.u16string()));
  EXPECT_TRUE(S_ISCHR(ModeOf(full)));
  EXPECT_EQ(folder.Entries(), (std::set<std::u16string>{u"full", u"sink"}));
}

TEST(SaveTarget, ASocketIsRefusedAndKept) {
  ScratchFolder folder;
  const auto path = folder.path() / "socket";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = path.string();
  if (name.size() >= sizeof(address.sun_path)) GTEST_SKIP() << "temporary folder's path too long";
  std::memcpy(address.sun_path, name.c_str(), name.size() + 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  EXPECT_FALSE(Save(path.u16string()));
  EXPECT_FALSE(RemoveFile(path.u16string()));
  EXPECT_TRUE(S_ISSOCK(ModeOf(path)));
  ::close(fd);
}

}  // namespace

#else  // _WIN32

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/ScratchFolder.h"

namespace {

using Lines = std::vector<std::u16string>;

bool Save(const std::u16string& path) {
  return platform::SaveTextLines(path, Lines{u"hq"}, platform::TextEncoding::Ansi);
}

const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

bool IsReparsePoint(const std::u16string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path));
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST(SaveTarget, TheNullDeviceTakesTheBytesAndNoFileAppears) {
  ScratchFolder folder;
  ASSERT_TRUE(SetCurrentDirectoryW(Wide(folder.path().u16string())));
  EXPECT_TRUE(Save(u"NUL"));
  EXPECT_TRUE(Save(u"\\\\.\\NUL"));
  SetCurrentDirectoryW(Wide(folder.path().parent_path().u16string()));
  EXPECT_TRUE(folder.Entries().empty());
}

TEST(SaveTarget, ASymbolicLinkStaysALinkAndTheFileItNamesIsReplaced) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "host.txt", "hp1 1 2\r\n");
  const std::u16string link = folder.Name(u"JWC_TEMP.TXT");
  // Making one may need a privilege, and some systems report success without making one.
  if (!CreateSymbolicLinkW(Wide(link), Wide(folder.Name(u"host.txt")), 0) ||
      !IsReparsePoint(link)) {
    GTEST_SKIP() << "symbolic links cannot be made here";
  }
  ASSERT_TRUE(Save(link));
  EXPECT_TRUE(IsReparsePoint(link));
  EXPECT_EQ(ReadBytes(folder.path() / "host.txt"), "hq\r\n");
  EXPECT_EQ(folder.Entries(), (std::set<std::u16string>{u"JWC_TEMP.TXT", u"host.txt"}));
}

}  // namespace

#endif  // _WIN32
