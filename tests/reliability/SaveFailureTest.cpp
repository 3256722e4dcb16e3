// What is left when a file cannot be written: the exchange file (SaveTempFile) and the settings
// file (SaveDatFile) under a folder without write permission, a folder whose name is a file, a
// target name taken by a folder, a disk that fills up, and a file that another program holds
// open. Neither save may crash or leave half a file under the target's name; a failed exchange
// output deletes the exchange file, a failed settings save deletes the settings file, and the
// window's close tells the user which files it could not write.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dialogrun/RunFlow.h"
#include "platform/Platform.h"
#include "support/ScratchFolder.h"
#include "util/Utf.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

// Turns the injected write failure off again however a test ends.
struct WriteFailureAfter {
  explicit WriteFailureAfter(long long bytes) { platform::SetWriteFailureAfterBytes(bytes); }
  ~WriteFailureAfter() { platform::SetWriteFailureAfterBytes(-1); }
};

// The two files the program writes, each saved the way the program saves it. The content is
// large enough (some 30 KB) to spread over several blocks of a disk.
struct Saver {
  const char* name;
  std::function<void(const std::u16string& path)> save;
};

void SaveExchangeFile(const std::u16string& path) {
  TJGdata jg;
  jg.MojiCode = true;
  for (int i = 0; i < 2000; ++i) jg.S_Circle(i, i, 5);
  jg.SaveTempFile(path);
}

void SaveSettingsFile(const std::u16string& path) {
  TForm1 form(u"ArcDim.exe");
  form.DatFile = path;
  form.Edit2.Text = std::u16string(30000, u'x');
  form.SaveDatFile();
}

const Saver kSavers[] = {{"exchange file", SaveExchangeFile}, {"settings file", SaveSettingsFile}};

const std::string kOldContent = "hp1 0 0\r\nhp2 10 0\r\n";

// The folder's entries apart from the expected ones: leftovers of a failed save.
std::set<std::u16string> Leftovers(const ScratchFolder& folder, std::set<std::u16string> expected) {
  std::set<std::u16string> extra;
  for (const std::u16string& name : folder.Entries()) {
    if (!expected.count(name)) extra.insert(name);
  }
  return extra;
}

TEST(SaveFailure, FolderNameTakenByAFileCreatesNothing) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    ScratchFolder folder;
    WriteBytes(folder.path() / "ArcDim", "not a folder");
    saver.save(folder.Name(u"ArcDim") + u"/target.txt");
    EXPECT_EQ(ReadBytes(folder.path() / "ArcDim"), "not a folder");
    EXPECT_EQ(Leftovers(folder, {u"ArcDim"}), std::set<std::u16string>());
  }
}

TEST(SaveFailure, TargetNameTakenByAFolderLeavesTheFolderAlone) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    ScratchFolder folder;
    fs::create_directory(folder.path() / "target.txt");
    WriteBytes(folder.path() / "target.txt" / "inside", "kept");
    saver.save(folder.Name(u"target.txt"));
    EXPECT_TRUE(fs::is_directory(folder.path() / "target.txt"));
    EXPECT_EQ(ReadBytes(folder.path() / "target.txt" / "inside"), "kept");
    EXPECT_EQ(Leftovers(folder, {u"target.txt"}), std::set<std::u16string>());
  }
}

// The disk fills up while the file is written: the file of that name, which held the host's
// commands or the last settings, is deleted rather than kept stale or cut short.
TEST(SaveFailure, InjectedFullDiskDeletesTheTarget) {
  for (const Saver& saver : kSavers) {
    for (long long bytes : {0LL, 1LL, 4096LL}) {
      SCOPED_TRACE(std::string(saver.name) + ", failing after " + std::to_string(bytes));
      ScratchFolder folder;
      WriteBytes(folder.path() / "target.txt", kOldContent);
      {
        WriteFailureAfter failure(bytes);
        saver.save(folder.Name(u"target.txt"));
      }
      EXPECT_FALSE(fs::exists(folder.path() / "target.txt"));
      EXPECT_EQ(Leftovers(folder, {}), std::set<std::u16string>());
    }
  }
}

// The message box of a run after OK that could not write files, as its first line and the files
// it names.
struct ToldFailure {
  std::u16string firstLine;
  std::vector<std::u16string> files;
};

ToldFailure TellsOf(const std::u16string& message) {
  std::vector<std::u16string> lines;
  size_t begin = 0;
  for (size_t end = message.find(u'\n'); end != std::u16string::npos;
       begin = end + 1, end = message.find(u'\n', begin)) {
    lines.push_back(message.substr(begin, end - begin));
  }
  lines.push_back(message.substr(begin));
  if (lines.size() < 3) return {message, {}};
  // The first line, the files one to a line, and what to check.
  return {lines.front(), std::vector<std::u16string>(lines.begin() + 1, lines.end() - 1)};
}

constexpr char16_t kNothingDrawn[] = u"次のファイルに書き込めませんでした。寸法は作図されません。";
constexpr char16_t kSettingsNotWritten[] =
    u"寸法は作図しましたが、設定ファイルに書き込めませんでした。今回の設定は保存されません。";

// The whole run after OK with a disk that fills up: both files are gone, the window closes and
// its message box names both files.
TEST(SaveFailure, RunWithFullDiskNamesBothFilesAndLeavesNoFile) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "JWC_TEMP.TXT", "hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\nhp4 0 100\r\n");
  WriteBytes(folder.path() / "ArcDim.dat", "80\r\n90\r\n");
  TForm1 form(folder.Name(u"ArcDim.exe"));
  ui::HeadlessBackend backend;
  DialogResult result;
  {
    WriteFailureAfter failure(3);
    result = RunDialog(form, backend, DialogScript{});
  }
  EXPECT_EQ(result.outcome, DialogOutcome::Closed) << Utf16ToUtf8(result.detail);
  EXPECT_EQ(Leftovers(folder, {}), std::set<std::u16string>());
  const std::vector<std::u16string> both{folder.Name(u"JWC_TEMP.TXT"), folder.Name(u"ArcDim.dat")};
  EXPECT_EQ(result.unwritten, both);
  ASSERT_EQ(backend.Messages().size(), 1u);
  const ToldFailure told = TellsOf(backend.Messages().front());
  EXPECT_EQ(told.firstLine, kNothingDrawn);
  EXPECT_EQ(told.files, both);
  EXPECT_EQ(form.ExitStatus(), 1);
}

#ifndef _WIN32

// Runs body in a child process without the right to write into folders it does not own (as
// root, the child gives up root first, since root ignores permissions). True when the child
// returned normally.
bool RunWithoutWritePermission(const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    const uid_t nobody = 65534;
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
    body();
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// Neither the new file nor a deletion can happen: the old file stays whole.
TEST(SaveFailure, FolderWithoutWritePermissionKeepsTheOldFileWhole) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    ScratchFolder folder;
    WriteBytes(folder.path() / "target.txt", kOldContent);
    fs::permissions(folder.path(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::u16string target = folder.Name(u"target.txt");
    EXPECT_TRUE(RunWithoutWritePermission([&] { saver.save(target); }));
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(folder.path() / "target.txt"), kOldContent);
    EXPECT_EQ(Leftovers(folder, {u"target.txt"}), std::set<std::u16string>());
  }
}

// A user double-clicks OK in a folder where nothing can be written: the host's file stays as it
// was, and the window's message names both files. Runs as a user without the right to write
// there; the child reports by its exit status.
TEST(SaveFailure, RunInAReadOnlyFolderNamesBothFilesAndKeepsTheHostsFile) {
  ScratchFolder folder;
  const std::string host = "hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\nhp4 0 100\r\n";
  WriteBytes(folder.path() / "JWC_TEMP.TXT", host);
  fs::permissions(folder.path(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  const std::u16string exchangeFile = folder.Name(u"JWC_TEMP.TXT");
  const std::u16string settingsFile = folder.Name(u"ArcDim.dat");
  const std::u16string exePath = folder.Name(u"ArcDim.exe");
  EXPECT_TRUE(RunWithoutWritePermission([&] {
    TForm1 form(exePath);
    ui::HeadlessBackend backend;
    const DialogResult result = RunDialog(form, backend, DialogScript{});
    const ToldFailure told =
        backend.Messages().size() == 1 ? TellsOf(backend.Messages().front()) : ToldFailure{};
    const bool named = told.firstLine == kNothingDrawn &&
                       told.files == std::vector<std::u16string>{exchangeFile, settingsFile};
    if (result.outcome != DialogOutcome::Closed || !named || form.ExitStatus() != 1) _exit(3);
  }));
  fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(ReadBytes(folder.path() / "JWC_TEMP.TXT"), host);
  EXPECT_EQ(Leftovers(folder, {u"JWC_TEMP.TXT"}), std::set<std::u16string>());
}

// Runs body in a child process that the system ends after the given seconds, so that a body that
// waits forever fails rather than hangs. True when the child returned normally.
bool RunWithinSeconds(unsigned seconds, const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    alarm(seconds);
    body();
    _exit(0);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// A FIFO that no program writes or reads stands under the settings file's name. The run waits
// neither to read it nor to write it: the window opens at its default place, OK draws into the
// host's file, and the close names the settings file as unwritten, as for one that is read-only.
// The FIFO stays a FIFO. The child reports by its exit status.
TEST(SaveFailure, RunWithAFifoAsSettingsFileWaitsForNothingAndNamesIt) {
  ScratchFolder folder;
  const std::string host = "hp1 0 0\r\nhp2 100 0\r\nhp3 150 0\r\nhp4 0 100\r\n";
  WriteBytes(folder.path() / "JWC_TEMP.TXT", host);
  const fs::path fifo = folder.path() / "ArcDim.dat";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::u16string settingsFile = folder.Name(u"ArcDim.dat");
  const std::u16string exePath = folder.Name(u"ArcDim.exe");
  EXPECT_TRUE(RunWithinSeconds(10, [&] {
    TForm1 form(exePath);
    ui::HeadlessBackend backend;
    const DialogResult result = RunDialog(form, backend, DialogScript{});
    const ToldFailure told =
        backend.Messages().size() == 1 ? TellsOf(backend.Messages().front()) : ToldFailure{};
    const std::vector<std::u16string> settingsOnly{settingsFile};
    const bool named = told.firstLine == kSettingsNotWritten && told.files == settingsOnly &&
                       result.unwritten == settingsOnly;
    const bool defaults = backend.Left() == 50 && backend.Top() == 50;
    if (result.outcome != DialogOutcome::Closed || !named || !defaults || form.ExitStatus() != 1) {
      _exit(3);
    }
  }));
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
  EXPECT_NE(ReadBytes(folder.path() / "JWC_TEMP.TXT"), host);  // the dimension was drawn
  EXPECT_EQ(Leftovers(folder, {u"JWC_TEMP.TXT", u"ArcDim.dat"}), std::set<std::u16string>());
}

// A small file system in memory that really fills up. Mounting needs the right to do so; where
// it is missing the test is skipped (the injected failure above still runs).
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& at) : path_(at) {
    fs::create_directory(path_);
    mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~SmallDisk() {
    if (mounted_) umount(path_.c_str());
  }
  bool mounted() const { return mounted_; }

 private:
  fs::path path_;
  bool mounted_ = false;
};

TEST(SaveFailure, RealFullDiskDeletesTheTarget) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    ScratchFolder folder;
    SmallDisk disk(folder.path() / "disk");
    if (!disk.mounted()) GTEST_SKIP() << "no right to mount a file system here";
    const fs::path target = folder.path() / "disk" / "target.txt";
    WriteBytes(target, kOldContent);
    // The rest of the 64 KB but a few blocks is taken, so the 30 KB of the new file cannot fit.
    WriteBytes(folder.path() / "disk" / "filler", std::string(48 * 1024, 'f'));
    saver.save(target.u16string());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(fs::file_size(folder.path() / "disk" / "filler"), 48u * 1024);
    EXPECT_EQ(fs::directory_iterator(folder.path() / "disk")->path().filename(), "filler");
  }
}

// POSIX lets a file be replaced while another program reads it: the save succeeds, and the
// reader keeps the old content it opened.
TEST(SaveFailure, FileHeldOpenIsReplacedWhole) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    ScratchFolder folder;
    WriteBytes(folder.path() / "target.txt", kOldContent);
    std::ifstream holder(folder.path() / "target.txt", std::ios::binary);
    saver.save(folder.Name(u"target.txt"));
    EXPECT_GT(fs::file_size(folder.path() / "target.txt"), 20000u);
    const std::string held((std::istreambuf_iterator<char>(holder)),
                           std::istreambuf_iterator<char>());
    EXPECT_EQ(held, kOldContent);
    EXPECT_EQ(Leftovers(folder, {u"target.txt"}), std::set<std::u16string>());
  }
}

#else

// Windows refuses to replace or delete a file that another program holds open without sharing:
// the save fails, and the old file stays whole since it cannot be deleted either.
TEST(SaveFailure, FileHeldOpenWithoutSharingKeepsTheOldFileWhole) {
  for (const Saver& saver : kSavers) {
    SCOPED_TRACE(saver.name);
    ScratchFolder folder;
    WriteBytes(folder.path() / "target.txt", kOldContent);
    const std::wstring name = (folder.path() / "target.txt").wstring();
    HANDLE holder = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    saver.save(folder.Name(u"target.txt"));
    CloseHandle(holder);
    EXPECT_EQ(ReadBytes(folder.path() / "target.txt"), kOldContent);
    EXPECT_EQ(Leftovers(folder, {u"target.txt"}), std::set<std::u16string>());
  }
}

#endif

}  // namespace
