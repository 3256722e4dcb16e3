// Path names by the rules of the system the test runs on (the native run checks POSIX, the run
// under Wine checks Windows), and fresh files for temporary use.
#include <gtest/gtest.h>

#include <string>

#include "platform/Paths.h"
#include "platform/Platform.h"
#include "support/ScratchFolder.h"

namespace {

#ifdef _WIN32
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

std::string Shown(const std::u16string& text) {
  return std::string(text.begin(), text.end());  // the cases below are ASCII
}

// The executable joined into a folder as the console companion names it, and the two files the
// window derives from that path: its folder and the settings file. A backslash separates folders
// on Windows only; on POSIX it is part of the folder's name.
TEST(Paths, JoinThenFolderAndExtensionFollowTheSystemsRules) {
  struct Case {
    std::u16string folder;
    std::u16string posix;    // the executable's path on POSIX
    std::u16string windows;  // and on Windows
  };
  const Case cases[] = {
      {u"work", u"work/ArcDim.exe", u"work\\ArcDim.exe"},
      {u"work/", u"work/ArcDim.exe", u"work/ArcDim.exe"},
      {u"a/inner\\", u"a/inner\\/ArcDim.exe", u"a/inner\\ArcDim.exe"},
      {u"a\\b.d", u"a\\b.d/ArcDim.exe", u"a\\b.d\\ArcDim.exe"},
      {u"C:", u"C:/ArcDim.exe", u"C:ArcDim.exe"},
      {u"/", u"/ArcDim.exe", u"/ArcDim.exe"},
      {u"", u"ArcDim.exe", u"ArcDim.exe"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Shown(c.folder));
    const std::u16string& expected = kWindows ? c.windows : c.posix;
    const std::u16string exe = platform::JoinPath(c.folder, u"ArcDim.exe");
    EXPECT_EQ(Shown(exe), Shown(expected));
    const std::u16string folderPart = expected.substr(0, expected.size() - 10);
    EXPECT_EQ(Shown(platform::FolderOf(exe)), Shown(folderPart));
    EXPECT_EQ(Shown(platform::WithExtension(exe, u".dat")), Shown(folderPart + u"ArcDim.dat"));
  }
  // A name without extension gets one; a dot in a folder's name is no extension.
  EXPECT_EQ(Shown(platform::WithExtension(u"dir.d/ArcDim", u".dat")), "dir.d/ArcDim.dat");
}

TEST(Paths, FreshFilesAreNewEmptyAndBesideTheNameGiven) {
  ScratchFolder folder;
  folder.Write("pic.png.svg", "kept");
  const std::u16string beside = folder.Name("pic.png");
  const std::u16string first = platform::CreateFreshFile(beside, u".svg");
  const std::u16string second = platform::CreateFreshFile(beside, u".svg");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  for (const std::u16string& made : {first, second}) {
    EXPECT_EQ(platform::FolderOf(made), platform::FolderOf(beside));
    EXPECT_TRUE(made.ends_with(u".svg"));
    EXPECT_TRUE(FileThere(made));
    EXPECT_EQ(ReadBytes(made), "");
  }
  EXPECT_EQ(folder.Read("pic.png.svg"), "kept");
  EXPECT_EQ(folder.Entries().size(), 3u);

  // No file can be created in a folder that does not exist.
  EXPECT_EQ(Shown(platform::CreateFreshFile(folder.Name("missing/pic.png"), u".svg")), "");
}

}  // namespace
