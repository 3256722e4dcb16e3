// Reading whole exchange files: encodings, line ends, missing files and hostile input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <unistd.h>

#include <thread>
#endif

#include "exchange/JwwGaibu.h"
#include "exchange/TestAccess.h"
#include "support/ScratchFolder.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;

// A host file in a scratch folder of its own.
class TempFile {
 public:
  explicit TempFile(const std::string& bytes) { folder_.Write("JWC_TEMP.TXT", bytes); }
  std::u16string Name() const { return folder_.Name("JWC_TEMP.TXT"); }

 private:
  ScratchFolder folder_;
};

std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t c : text) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

TEST(ReaderFile, MissingFileLeavesTheInitialState) {
  TJGdata jg;
  jg.MojiCode = true;
  EXPECT_FALSE(jg.OpenTempFile(u"/nonexistent-folder/JWC_TEMP.TXT"));
  EXPECT_FALSE(jg.OpenTempFile(u""));
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
}

TEST(ReaderFile, Utf8WithItsMarkSetsMojiCode) {
  TempFile file(kUtf8Mark +
                "hzs 420 297\r\nlgn\xE5\xA3\x81 north\r\nhp1 10 20\r\n"
                "ch 0 0 1 0 \"\xE6\x97\xA5\xE6\x9C\xAC \xF0\xA0\x80\x8B\r\nci 0 0 5\r\n");
  TJGdata jg;
  EXPECT_TRUE(jg.OpenTempFile(file.Name()));
  EXPECT_TRUE(jg.MojiCode);
  EXPECT_EQ(jg.ZumenXsize, 420.0);
  EXPECT_EQ(jg.LGrpName[0], u"\u58C1 north");
  EXPECT_TRUE(jg.IPoints[1].flg);
  ASSERT_EQ(jg.EntTextN, 1);
  EXPECT_EQ(jg.EntText[0].st, u"\u65E5\u672C \xD840\xDC0B");
  EXPECT_EQ(jg.EntCircN, 1);
}

TEST(ReaderFile, OtherEncodingsLeaveMojiCodeFalse) {
  const std::u16string text = u"hzs 420 297\r\nBL 1 2 \"\u6249\r\n";
  const std::string files[] = {Utf16(text, false), Utf16(text, true)};
  for (const std::string& bytes : files) {
    TempFile file(bytes);
    TJGdata jg;
    EXPECT_TRUE(jg.OpenTempFile(file.Name()));
    EXPECT_FALSE(jg.MojiCode);
    EXPECT_EQ(jg.ZumenXsize, 420.0);
    ASSERT_EQ(jg.EntBlkN, 1);
    EXPECT_EQ(jg.EntBlk[0].nam, u"\u6249");
  }
  // Without a mark the file is read in the ANSI code page, even when it holds UTF-8.
  TempFile ansi("hzs 420 297\nBL 1 2 \xE6\x89\x89\n");
  TJGdata jg;
  EXPECT_TRUE(jg.OpenTempFile(ansi.Name()));
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.ZumenYsize, 297.0);
  EXPECT_EQ(jg.EntBlkN, 1);
}

TEST(ReaderFile, AnyLineEndEndsALine) {
  TempFile file("hk 5\rci 0 0 1\nci 0 0 2\r\n\r\n\nci 0 0 3");
  TJGdata jg;
  EXPECT_TRUE(jg.OpenTempFile(file.Name()));
  EXPECT_EQ(jg.Jikukaku, 5.0);
  ASSERT_EQ(jg.EntCircN, 3);
  EXPECT_EQ(jg.EntCirc[2].cr, 3.0);
}

TEST(ReaderFile, EmptyAndBlankFilesChangeNothing) {
  for (const std::string& bytes : {std::string(), kUtf8Mark, std::string(" \r\n\t\r\n  \n")}) {
    TempFile file(bytes);
    TJGdata jg;
    EXPECT_TRUE(jg.OpenTempFile(file.Name()));
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(jg.IPointN, 0);
    EXPECT_EQ(jg.CurCol, 1);
  }
}

// Every text stored while a font is in force holds that font's one storage, however long its name.
TEST(ReaderFile, TextsShareTheFontInForce) {
  const std::string name(10000, 'F');
  std::string bytes = kUtf8Mark + "cn\"$" + name + "\r\n";
  for (int i = 0; i < 50; ++i) bytes += "ch 0 0 1 0 \"t\r\nmsg\r\n0 0 1 0\r\ncs 0 0 1 0 \"1\r\n";
  bytes += "cn$other\r\nch 0 0 1 0 \"t\r\ncn$other\r\nch 0 0 1 0 \"u\r\n";
  TempFile file(bytes);
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(file.Name()));
  ASSERT_EQ(jg.EntTextN, 52);
  ASSERT_EQ(jg.EntDimN, 50);
  for (int32_t i = 0; i < 50; ++i) {
    EXPECT_EQ(jg.EntText[i].fo.size(), name.size());
    EXPECT_TRUE(jg.EntText[i].fo.SharesStorageWith(jg.EntText[0].fo));
    EXPECT_TRUE(jg.EntDim[i].txt.fo.SharesStorageWith(jg.EntText[0].fo));
  }
  // A font line that repeats the name in force changes nothing, not even the storage.
  EXPECT_EQ(jg.EntText[50].fo, u"other");
  EXPECT_TRUE(jg.EntText[51].fo.SharesStorageWith(jg.EntText[50].fo));
  EXPECT_EQ(jg.CurFont.size(), name.size());
}

// Files read one after another into the same drawing add to its tables. Each table's storage
// grows by at least half at a time, so that it moves a few times in all rather than once for each
// file: reading 150 files must not cost 150 moves of every table.
TEST(ReaderFile, ReadingManyFilesIntoOneDrawingMovesEachTableAFewTimes) {
  std::string bytes = "ci 0 0 1\n";
  for (int i = 0; i < 1000; ++i) bytes += "0 0 " + std::to_string(i) + " 1\n";
  TempFile file(bytes);
  TJGdata jg;
  int lineMoves = 0, orderMoves = 0;
  for (int read = 0; read < 150; ++read) {
    const TJwwEntLine* lines = jg.EntLine.data();
    const TJwwEntNo* order = jg.EntNo.data();
    ASSERT_TRUE(jg.OpenTempFile(file.Name()));
    lineMoves += jg.EntLine.data() != lines;
    orderMoves += jg.EntNo.data() != order;
  }
  EXPECT_EQ(jg.EntLineN, 150000);
  EXPECT_EQ(jg.EntN, 150150);
  EXPECT_EQ(jg.EntLine[149999].x2, 999.0);
  // Growing by half, each moves 13 times here; growing by what one file needs, 150 times.
  EXPECT_LE(lineMoves, 20);
  EXPECT_LE(orderMoves, 20);
}

TEST(ReaderFile, FixtureOfAHostSelection) {
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(TestDataPath("reader/selection.txt").u16string()));
  EXPECT_TRUE(jg.MojiCode);
  EXPECT_EQ(jg.LGrpScale[1], 50.0);
  EXPECT_EQ(jg.CurLGrp, 1);
  EXPECT_EQ(jg.CurFont, u"\u660E\u671D \u592A\u5B57");
  EXPECT_EQ(jg.LGrpName[1], u"1\u968E \u5E73\u9762");
  EXPECT_EQ(jg.IPointN, 4);
  EXPECT_EQ(jg.IPoints[4].sta, 2);
  EXPECT_EQ(jg.EntN, 7);
  EXPECT_EQ(jg.EntLineN, 2);
  EXPECT_EQ(jg.EntLine[1].CrvNo, 1);
  EXPECT_EQ(jg.EntDimN, 1);
  EXPECT_EQ(jg.EntDim[0].txt.st, u"1,000");
}

// Hostile input: every file loads without a crash, an overrun or a hang, and what can be read of
// it is read.
#ifndef _WIN32
// A pipe gives its bytes once: a first pass that counted the lines would leave nothing to read.
// The pipe holds far less than the file, so its writer feeds it while the reader reads.
TEST(ReaderFile, APipeIsReadWhole) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  const std::u16string name = fs::path("/dev/fd/" + std::to_string(ends[0])).u16string();
  if (!fs::exists("/dev/fd/" + std::to_string(ends[0]))) {
    ::close(ends[0]);
    ::close(ends[1]);
    GTEST_SKIP() << "no /dev/fd here";
  }
  constexpr int kCircles = 20000;
  std::thread writer([&ends] {
    std::string bytes = kUtf8Mark + "hp1 1 2\r\n";
    for (int i = 0; i < kCircles; ++i) bytes += "ci 0 0 " + std::to_string(i + 1) + "\r\n";
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t written = ::write(ends[1], bytes.data() + done, bytes.size() - done);
      if (written <= 0) break;
      done += static_cast<size_t>(written);
    }
    ::close(ends[1]);
  });
  TJGdata jg;
  const bool read = jg.OpenTempFile(name);
  writer.join();
  ::close(ends[0]);
  ASSERT_TRUE(read);
  EXPECT_TRUE(jg.MojiCode);
  EXPECT_TRUE(jg.IPoints[1].flg);
  ASSERT_EQ(jg.EntCircN, kCircles);
  EXPECT_EQ(jg.EntN, kCircles);
  EXPECT_EQ(jg.EntCirc[kCircles - 1].cr, kCircles);
}
#endif

TEST(ReaderFile, HostileInputIsReadSafely) {
  std::string longLine = "ch 0 0 1 0 \"" + std::string(10 * 1024 * 1024, 'x') + "\n";
  std::string manyFields = "hrgb";
  for (int i = 0; i < 100000; ++i) manyFields += " 7";
  manyFields += "\n";
  const struct {
    const char* what;
    std::string bytes;
    int32_t entities;
  } cases[] = {
      {"invalid UTF-8 after the mark", kUtf8Mark + "ci \xFF\xFE 1 \xC0\n\xE6\x97\nci 1 2 3\n", 2},
      {"odd-length UTF-16", Utf16(u"ci 1 2 3\r\n", false) + "\x41", 1},
      {"NUL bytes", std::string("ci 1 2 3\n\0\0ci\0 1 2 3\n0 0\0 1 1\n", 30), 3},
      {"a 10 MB line", longLine + "ci 1 2 3\n", 2},
      {"100,000 fields", manyFields + "ci 1 2 3\n", 1},
      {"huge numbers", "ci 1e999 99999999999 -1e400\npt 1 2 3 4 99999999999\nhp99999999999 1 2\n",
       2},
      {"prefix-only keys", "l\nh\nc\nlg\nly\nlc\nlt\nlw\ncn\ncn$\ncc\nhp\nhhp\nz\np\ns\n", 0},
  };
  for (const auto& c : cases) {
    TempFile file(c.bytes);
    TJGdata jg;
    EXPECT_TRUE(jg.OpenTempFile(file.Name())) << c.what;
    EXPECT_EQ(jg.EntN, c.entities) << c.what;
  }
}

TEST(ReaderFile, HostileValuesReadAsZeroOrAreKept) {
  std::string manyFields = "hrgb";
  for (int i = 0; i < 100000; ++i) manyFields += " 7";
  TempFile file(manyFields + "\nci 1e999 99999999999 5\nBL 1 2 \"" +
                std::string(10 * 1024 * 1024, 'x') + "\n");
  TJGdata jg;
  ASSERT_TRUE(jg.OpenTempFile(file.Name()));
  EXPECT_EQ(jg.RGB[0], 7);
  EXPECT_EQ(jg.RGB[355], 7);
  ASSERT_EQ(jg.EntCircN, 1);
  EXPECT_EQ(jg.EntCirc[0].cx, 0.0);  // beyond the double range
  EXPECT_EQ(jg.EntCirc[0].cy, 99999999999.0);
  EXPECT_EQ(jg.EntCirc[0].cr, 5.0);
  ASSERT_EQ(jg.EntBlkN, 1);
  EXPECT_EQ(jg.EntBlk[0].nam.size(), 10u * 1024 * 1024);
}

}  // namespace
