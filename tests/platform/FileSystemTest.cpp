// File existence and deletion, the executable's path and the Esc key, through the platform layer
// and the MyFunc routines over it.
#include <gtest/gtest.h>

#include <string>

#include "platform/Platform.h"
#include "support/ScratchFolder.h"
#include "support/TextLines.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace {

// The file tests each set up entries in a scratch folder of their own, call FileThere,
// CanReadTwice or RemoveFile on them, and then look at the disk where a wrong deletion could have
// happened. Most names that must be refused are chosen because a careless conversion or a lenient
// system call would accept them. Further tests take one name through saving, loading and deleting,
// and check the running program's own path. The Esc test replaces the key state through a setting
// shared by the whole process, so a guard has to put it back.
TEST(FileThere, IsTrueForFilesOnly) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "JWC_TEMP.TXT", "hq\r\n");
  EXPECT_TRUE(FileThere(folder.Name(u"JWC_TEMP.TXT")));
  EXPECT_FALSE(FileThere(folder.Name(u"missing.txt")));
  EXPECT_FALSE(FileThere(folder.path().u16string()));  // a folder
  EXPECT_FALSE(FileThere(u""));
  // A NUL inside the name must not cut it short to the name of an existing file.
  EXPECT_FALSE(FileThere(folder.Name(u"JWC_TEMP.TXT") + std::u16string(1, u'\0') + u"x"));
}

TEST(FileThere, FollowsSymbolicLinks) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "target.txt", "x");
  std::error_code error;
  // The error_code form does not throw, so a system that refuses links leads to a skip rather than
  // a failure.
  std::filesystem::create_symlink(folder.path() / "target.txt", folder.path() / "link.txt", error);
  if (error) GTEST_SKIP() << "symbolic links cannot be made here: " << error.message();
  std::filesystem::create_directory_symlink(folder.path(), folder.path() / "folderlink", error);
  // gone.txt is never created, so the link itself exists but leads nowhere.
  std::filesystem::create_symlink(folder.path() / "gone.txt", folder.path() / "dangling", error);
  EXPECT_TRUE(FileThere(folder.Name(u"link.txt")));
  EXPECT_FALSE(FileThere(folder.Name(u"folderlink")));
  EXPECT_FALSE(FileThere(folder.Name(u"dangling")));
}

// Only a file on a disk gives its bytes again; the reader counts its lines first only then.
TEST(CanReadTwice, IsTrueForFilesOnADiskOnly) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "JWC_TEMP.TXT", "hq\r\n");
  EXPECT_TRUE(platform::CanReadTwice(folder.Name(u"JWC_TEMP.TXT")));
  EXPECT_FALSE(platform::CanReadTwice(folder.Name(u"missing.txt")));
  EXPECT_FALSE(platform::CanReadTwice(folder.path().u16string()));
  EXPECT_FALSE(platform::CanReadTwice(u""));
#ifdef _WIN32
  // NUL can be opened like a file but is a device, so a successful open alone must not count.
  EXPECT_FALSE(platform::CanReadTwice(u"NUL"));
#else
  EXPECT_FALSE(platform::CanReadTwice(u"/dev/null"));
  // Nothing ever opens the other end of this FIFO. An ordinary blocking open for reading would
  // wait for a writer, so the answer has to come without one.
  ASSERT_EQ(::mkfifo((folder.path() / "fifo").c_str(), 0600), 0);
  EXPECT_FALSE(platform::CanReadTwice(folder.Name(u"fifo")));
#endif
}

TEST(RemoveFile, DeletesAFileAndReportsTheUsualFailuresAsFalse) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "JWC_TEMP.TXT", "hq\r\n");
  EXPECT_TRUE(RemoveFile(folder.Name(u"JWC_TEMP.TXT")));
  // Asks the disk through the standard library, so the check does not lean on FileThere.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "JWC_TEMP.TXT"));

  std::filesystem::create_directory(folder.path() / "sub");
  const std::u16string unusable[] = {
      u"",
      folder.Name(u"JWC_TEMP.TXT"),          // no longer there
      folder.Name(u"missing/JWC_TEMP.TXT"),  // a folder that does not exist
      folder.Name(u"sub"),                   // a folder is no file
  };
  for (const std::u16string& name : unusable) {
    EXPECT_FALSE(RemoveFile(name)) << std::filesystem::path(name).string();
  }
  // The folder is empty, so a call that also removes empty folders, as std::filesystem::remove
  // does, would have deleted it.
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "sub"));
}

TEST(RemoveFile, RefusesNamesThatWouldNameAnotherFile) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "keep.txt", "x");
  const std::u16string keep = folder.Name(u"keep.txt");
  // A system call that takes a NUL-ended string would stop after "keep.txt" and delete that file,
  // so both the result and the file are checked.
  EXPECT_FALSE(RemoveFile(keep + std::u16string(1, u'\0') + u"x"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "keep.txt"));
#ifndef _WIN32
  // An unpaired surrogate has no UTF-8 form; U+FFFD in its place would name this other file.
  WriteBytes(folder.path() / "keep\xEF\xBF\xBD.txt", "x");
  // Joined as plain strings, so that the lone surrogate reaches RemoveFile without first passing
  // through a std::filesystem::path conversion.
  const std::u16string unpaired = folder.path().u16string() + u"/keep\xD800.txt";
  EXPECT_FALSE(RemoveFile(unpaired));
  EXPECT_FALSE(FileThere(unpaired));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "keep\xEF\xBF\xBD.txt"));
#endif
}

#ifdef _WIN32
TEST(RemoveFile, RefusesUnusableWindowsNames) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "keep.txt", "x");
  // One component of 260 letters is longer than the 255 that NTFS allows, however short the
  // folder's path is.
  const std::u16string tooLong = folder.Name(std::u16string(260, u'a'));
  // The literal with \x01 is split in two because a hex escape takes every hex digit that follows:
  // "\x01b" would be the single character 0x1B.
  const std::u16string names[] = {
      u"   ",
      folder.Name(u"a<b.txt"),
      folder.Name(u"a|b.txt"),
      folder.Name(u"a\"b.txt"),
      folder.Name(u"a\x01"
                  u"b.txt"),
      folder.Name(u"a:b.txt"),  // an unsupported form: a colon past the drive
      tooLong,
  };
  for (const std::u16string& name : names) {
    EXPECT_FALSE(RemoveFile(name)) << std::filesystem::path(name).string();
  }
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "keep.txt"));
}

TEST(RemoveFile, TakesLongNamesWithTheLongPathPrefix) {
  ScratchFolder folder;
  const std::u16string longFolder =
      std::u16string(u"\\\\?\\") + folder.Name(std::u16string(200, u'd'));
  ASSERT_TRUE(CreateDirectoryW(reinterpret_cast<const wchar_t*>(longFolder.c_str()), nullptr));
  // The last two components alone take 200 + 1 + 100 + 4 = 305 characters, well past the usual
  // limit, while each stays below the 255 allowed for one component.
  const std::u16string file = longFolder + u"\\" + std::u16string(100, u'f') + u".txt";
  ASSERT_GE(file.size(), 248u);
  ASSERT_TRUE(platform::SaveTextLines(file, std::vector<std::u16string>{u"hq"},
                                      platform::TextEncoding::Utf8));
  EXPECT_TRUE(FileThere(file));
  EXPECT_TRUE(RemoveFile(file));
  EXPECT_FALSE(FileThere(file));
}

TEST(RemoveFile, FileInUseIsNotDeleted) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "busy.txt", "x");
  const std::u16string name = folder.Name(u"busy.txt");
  // Share mode 0 denies every other open, including one for deletion, until this handle is closed.
  HANDLE busy = CreateFileW(reinterpret_cast<const wchar_t*>(name.c_str()), GENERIC_READ, 0,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(busy, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(RemoveFile(name));
  CloseHandle(busy);
  // The same call succeeds once the handle is closed, which shows that the open handle alone
  // caused the refusal.
  EXPECT_TRUE(RemoveFile(name));
}

#endif

TEST(FileNames, JapaneseNamesWorkThroughout) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / u"円弧");
  // Kanji, a space and a half-width katakana letter in one name, below a folder whose name is
  // Japanese too.
  const std::u16string name = folder.Name(u"円弧/寸法 ｱ.txt");
  // The content is plain ASCII, so a failure here points to the handling of the name and not of
  // the text.
  const std::vector<std::u16string> lines = {u"hq"};
  ASSERT_TRUE(platform::SaveTextLines(name, lines, platform::TextEncoding::Ansi));
  EXPECT_TRUE(FileThere(name));
  std::vector<std::u16string> loaded;
  platform::TextEncoding encoding;
  ASSERT_TRUE(LoadTextLines(name, loaded, encoding));
  EXPECT_EQ(loaded, lines);
  EXPECT_TRUE(RemoveFile(name));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(name)));
}

TEST(ExecutablePath, NamesThisTestProgram) {
  const std::u16string path = platform::ExecutablePath();
  EXPECT_TRUE(FileThere(path));
  const std::filesystem::path file(path);
  EXPECT_TRUE(file.is_absolute());
  // stem() drops a ".exe", so one expected name serves every system; it must change together with
  // the test program's name.
  EXPECT_EQ(file.stem().string(), "platform_test");
}

// Restores the real key state whatever the test's outcome.
struct EscapeProbeGuard {
  // An empty function stands for no probe.
  ~EscapeProbeGuard() { platform::SetEscapeKeyProbe({}); }
};

TEST(EscapePressed, FollowsTheProbeAndThenTheRealKey) {
  EscapeProbeGuard guard;
  bool held = true;
  // The probe refers to the local variable, so changing held changes the next answer without a new
  // probe, and the probe must not be called after the test ends.
  platform::SetEscapeKeyProbe([&held] { return held; });
  EXPECT_TRUE(EscapePressed());
  held = false;
  EXPECT_FALSE(EscapePressed());
  platform::SetEscapeKeyProbe({});
  EXPECT_FALSE(EscapePressed());  // nobody holds Esc while the tests run
}

}  // namespace
