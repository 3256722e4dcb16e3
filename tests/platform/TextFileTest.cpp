// Loading text files as lines by their byte-order mark, and saving them atomically.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>
#endif

#include "platform/Platform.h"
#include "support/ScratchFolder.h"
#include "support/TestData.h"
#include "support/TextLines.h"
#include "util/Utf.h"

namespace {

using platform::TextEncoding;
using Lines = std::vector<std::u16string>;

const std::u16string kDataDir = TestDataPath("platform").u16string();

// Loads the bytes as a file and returns its lines.
Lines LoadBytes(const std::string& bytes, TextEncoding& encoding) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "in.txt", bytes);
  Lines lines = {u"untouched"};
  EXPECT_TRUE(LoadTextLines(folder.Name(u"in.txt"), lines, encoding));
  return lines;
}

// The lines of a UTF-8 file (with its mark) of that text.
Lines SplitLines(std::u16string_view text) {
  TextEncoding encoding;
  return LoadBytes("\xEF\xBB\xBF" + Utf16ToUtf8(text), encoding);
}

struct FixtureCase {
  const char16_t* file;
  TextEncoding encoding;
  Lines lines;
};

TEST(LoadTextLines, ChoosesTheEncodingByTheByteOrderMark) {
  const Lines unicode = {u"hp1 2.5 -3", u"円弧 ｱｲｳ", u"𠮷野"};
  const FixtureCase cases[] = {
      {u"utf8_bom.txt", TextEncoding::Utf8, unicode},
      {u"utf16le.txt", TextEncoding::Utf16LE, unicode},
      {u"utf16be.txt", TextEncoding::Utf16BE, unicode},
      // No mark: the ANSI code page, Shift-JIS with Japanese and half-width katakana.
      {u"shift_jis.txt", TextEncoding::Ansi, {u"hp1 2.5 -3", u"円弧 ｱｲｳ", u"ＭＳ ゴシック"}},
  };
  for (const FixtureCase& c : cases) {
    SCOPED_TRACE(std::filesystem::path(c.file).string());
    Lines lines = {u"stale"};
    TextEncoding encoding = TextEncoding::Utf8;
    ASSERT_TRUE(LoadTextLines(kDataDir + u"/" + c.file, lines, encoding));
    EXPECT_EQ(encoding, c.encoding);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(LoadTextLines, FailsForAMissingFileAndAFolder) {
  ScratchFolder folder;
  Lines lines = {u"kept"};
  TextEncoding encoding = TextEncoding::Utf16BE;
  EXPECT_FALSE(LoadTextLines(folder.Name(u"missing.txt"), lines, encoding));
  EXPECT_FALSE(LoadTextLines(folder.path().u16string(), lines, encoding));
  EXPECT_FALSE(LoadTextLines(u"", lines, encoding));
  EXPECT_EQ(lines, Lines{u"kept"});
  EXPECT_EQ(encoding, TextEncoding::Utf16BE);
}

TEST(LoadTextLines, EmptyFileAndMarkAloneGiveNoLines) {
  TextEncoding encoding;
  EXPECT_EQ(LoadBytes("", encoding), Lines{});
  EXPECT_EQ(encoding, TextEncoding::Ansi);
  EXPECT_EQ(LoadBytes("\xEF\xBB\xBF", encoding), Lines{});
  EXPECT_EQ(encoding, TextEncoding::Utf8);
}

TEST(LoadTextLines, EndsLinesAtCrLfLoneCrAndLoneLf) {
  const struct {
    std::u16string text;
    Lines lines;
  } cases[] = {
      {u"a\r\nb", {u"a", u"b"}},
      {u"a\rb", {u"a", u"b"}},
      {u"a\nb", {u"a", u"b"}},
      {u"a\r\nb\r\n", {u"a", u"b"}},  // a final break adds no empty line
      {u"a\rb\r", {u"a", u"b"}},
      {u"a\nb\n", {u"a", u"b"}},
      {u"a\n\rb", {u"a", u"", u"b"}},  // LF then CR is two breaks
      {u"a\r\r\nb", {u"a", u"", u"b"}},
      {u"\r\n\r\n", {u"", u""}},
      {u"", {}},
      {u" ", {u" "}},
      {std::u16string(u"a\0b\n", 4), {std::u16string(u"a\0b", 3)}},  // NUL is a character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
  }
}

TEST(LoadTextLines, InvalidBytesBecomeReplacementCharacters) {
  const struct {
    std::string bytes;
    TextEncoding encoding;
    std::u16string text;
  } cases[] = {
      // UTF-8 after its mark: each maximal invalid subpart is one U+FFFD.
      {"\xEF\xBB\xBF"
       "a\x80z",
       TextEncoding::Utf8, u"a\uFFFDz"},
      {"\xEF\xBB\xBF"
       "\xC0\xAF!",
       TextEncoding::Utf8, u"\uFFFD\uFFFD!"},  // overlong
      {"\xEF\xBB\xBF"
       "\xED\xA0\x80",
       TextEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xEF\xBB\xBF"
       "\xF4\x90\x80\x80",
       TextEncoding::Utf8, u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xEF\xBB\xBF"
       "\xE5\x86z",
       TextEncoding::Utf8, u"\uFFFDz"},  // cut short
      {"\xEF\xBB\xBF"
       "ok\xE5\x86",
       TextEncoding::Utf8, u"ok\uFFFD"},  // cut by the end
      {"\xEF\xBB\xBF"
       "\xFF\xFE",
       TextEncoding::Utf8, u"\uFFFD\uFFFD"},
      {"\xEF\xBB\xBF"
       "0123456789\xE5\x86\x86"
       "abcdefghij",
       TextEncoding::Utf8, u"0123456789円abcdefghij"},
      // UTF-16 of odd length: the last lone byte is U+FFFD.
      {std::string("\xFF\xFE"
                   "a\0b",
                   5),
       TextEncoding::Utf16LE, u"a\uFFFD"},
      {std::string("\xFE\xFF"
                   "\0a\0",
                   5),
       TextEncoding::Utf16BE, u"a\uFFFD"},
      {"\xFF\xFE"
       "x",
       TextEncoding::Utf16LE, u"\uFFFD"},
      // Shift-JIS: a lead byte without a valid trail byte, alone or at the end.
      {"A\x82", TextEncoding::Ansi, u"A\uFFFD"},
      {"\x82 B", TextEncoding::Ansi, u"\uFFFD B"},
      {"\x89\x7E\x82", TextEncoding::Ansi, u"円\uFFFD"},
      // NUL bytes are ordinary characters.
      {std::string("a\0b", 3), TextEncoding::Ansi, std::u16string(u"a\0b", 3)},
      {std::string("\xEF\xBB\xBF\0", 4), TextEncoding::Utf8, std::u16string(1, u'\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    TextEncoding encoding;
    EXPECT_EQ(LoadBytes(c.bytes, encoding), Lines{c.text});
    EXPECT_EQ(encoding, c.encoding);
  }
}

TEST(LoadTextLines, DecodesEveryUtf8FormAcrossTheFastPath) {
  // Characters of one to four bytes at every offset against the eight-byte ASCII blocks.
  std::string bytes = "\xEF\xBB\xBF";
  std::u16string expected;
  for (int shift = 0; shift < 9; ++shift) {
    bytes += std::string(shift, 'x') +
             "\xC3\xA9"
             "\xE5\x86\x86"
             "\xF0\xA0\xAE\xB7"
             "\x7F";
    expected += std::u16string(shift, u'x') + u"é円𠮷\x7F";
  }
  TextEncoding encoding;
  EXPECT_EQ(LoadBytes(bytes, encoding), Lines{expected});
}

#ifndef _WIN32
TEST(LoadTextLines, ReadsAFifoToItsEnd) {
  // Far more than a pipe holds at once, so that the writer waits for the reader again and again.
  const struct {
    std::string mark;
    std::string line;
    TextEncoding encoding;
  } cases[] = {
      {"\xEF\xBB\xBF", "\xE5\x86\x86\xE5\xBC\xA7 a\r\n", TextEncoding::Utf8},
      {"\xFF\xFE", std::string("\x86\x51\x27\x5F\x20\0a\0\r\0\n\0", 12), TextEncoding::Utf16LE},
      {"", "\x89\x7E\x8C\xCA a\r\n", TextEncoding::Ansi},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    const std::filesystem::path pipe = folder.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    constexpr int kLines = 30000;
    std::thread writer([&] {
      std::string bytes = c.mark;
      for (int i = 0; i < kLines; ++i) bytes += c.line;
      WriteBytes(pipe, bytes);
    });
    Lines lines;
    TextEncoding encoding;
    const bool loaded = LoadTextLines(pipe.u16string(), lines, encoding);
    writer.join();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(encoding, c.encoding);
    EXPECT_EQ(lines, Lines(kLines, u"円弧 a"));
  }
}
#endif

// The start of a file reads as the first lines of the whole file do: random files of every
// encoding, with every kind of line end and lines that straddle the pieces read.
TEST(LoadFirstTextLines, GivesTheFirstLinesOfTheWholeFile) {
  std::mt19937 random(25);
  const std::string marks[] = {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF", ""};
  const std::string utf8Pieces[] = {"a",    "7",  " ",  "\xE5\x86\x86", "\xF0\xA0\xAE\xB7",
                                    "\xC3", "\r", "\n", "\r\n",         "\r\n"};
  const std::string ansiPieces[] = {"a", "\x89\x7E", "\xB1", "\x81", "\r", "\n", "\r\n"};
  for (int round = 0; round < 200; ++round) {
    const std::string& mark = marks[round % 4];
    std::string body;
    const int pieces = static_cast<int>(random() % 3000);
    for (int i = 0; i < pieces; ++i) {
      if (mark == "\xFF\xFE" || mark == "\xFE\xFF") {
        const char16_t units[] = {u'a', u'\r', u'\n', u'円', 0xD842, 0xDFB7, 0xDC00};
        const char16_t c = units[random() % 7];
        const char high = static_cast<char>(c >> 8), low = static_cast<char>(c & 0xFF);
        body += mark == "\xFE\xFF" ? std::string{high, low} : std::string{low, high};
      } else if (mark.empty()) {
        body += ansiPieces[random() % 7];
      } else {
        body += utf8Pieces[random() % 10];
      }
    }
    if (random() % 5 == 0) body += "z";  // a lone last byte
    SCOPED_TRACE("round " + std::to_string(round));
    ScratchFolder folder;
    WriteBytes(folder.path() / "in.txt", mark + body);
    Lines whole;
    TextEncoding wholeEncoding;
    ASSERT_TRUE(LoadTextLines(folder.Name(u"in.txt"), whole, wholeEncoding));
    const size_t maxLines = random() % 40;
    Lines start = {u"untouched"};
    TextEncoding startEncoding;
    ASSERT_TRUE(platform::LoadFirstTextLines(folder.Name(u"in.txt"), maxLines, 100000, start,
                                             startEncoding));
    whole.resize(std::min(whole.size(), maxLines));
    EXPECT_EQ(start, whole);
    EXPECT_EQ(startEncoding, wholeEncoding);
  }
}

// A line is read up to maxUnits code units, never half a surrogate pair; the rest of it is only
// passed over, and nothing past the budget of bytes is read.
TEST(LoadFirstTextLines, CutsLongLinesAndStopsAtItsBudget) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "long.txt",
             "\xEF\xBB\xBF"
             "abc\xF0\xA0\xAE\xB7z\r\n" +
                 std::string(30, 'x') + "\r\nlast\r\n");
  Lines lines;
  TextEncoding encoding;
  ASSERT_TRUE(platform::LoadFirstTextLines(folder.Name(u"long.txt"), 5, 4, lines, encoding));
  EXPECT_EQ(lines, (Lines{u"abc", u"xxxx", u"last"}));

  // Two lines of at most 4 units may take 2 * (4 * 4 + 2) bytes: a line of 40 bytes uses them up.
  WriteBytes(folder.path() / "budget.txt", std::string(40, 'y') + "\nnever\n");
  ASSERT_TRUE(platform::LoadFirstTextLines(folder.Name(u"budget.txt"), 2, 4, lines, encoding));
  EXPECT_EQ(lines, (Lines{u"yyyy"}));

  EXPECT_FALSE(platform::LoadFirstTextLines(folder.Name(u"missing.txt"), 2, 4, lines, encoding));
  EXPECT_EQ(lines, (Lines{u"yyyy"}));  // left as it was
}

#ifndef _WIN32
// Only a regular file is read. A FIFO that no program writes is not waited for (should the load
// wait after all, the FIFO's other end is opened after 10 seconds, so that the test fails rather
// than hangs), and a device is not read.
TEST(LoadFirstTextLines, ReadsNothingButARegularFile) {
  ScratchFolder folder;
  const std::filesystem::path pipe = folder.path() / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  Lines lines{u"kept"};
  TextEncoding encoding = TextEncoding::Ansi;
  std::future<bool> load = std::async(std::launch::async, [&] {
    return platform::LoadFirstTextLines(pipe.u16string(), 2, 1024, lines, encoding);
  });
  const bool waited = load.wait_for(std::chrono::seconds(10)) != std::future_status::ready;
  if (waited) ::close(::open(pipe.c_str(), O_RDWR | O_NONBLOCK));
  EXPECT_FALSE(waited);
  EXPECT_FALSE(load.get());
  EXPECT_FALSE(platform::LoadFirstTextLines(u"/dev/zero", 2, 1024, lines, encoding));
  EXPECT_EQ(lines, (Lines{u"kept"}));
  EXPECT_EQ(encoding, TextEncoding::Ansi);
}
#endif

TEST(SaveTextLines, WritesUtf8WithItsMarkAndCrLf) {
  ScratchFolder folder;
  const Lines lines = {u"hq", u"円弧 ｱ", u"", u"𠮷", u"\xD800x"};
  ASSERT_TRUE(platform::SaveTextLines(folder.Name(u"out.txt"), lines, TextEncoding::Utf8));
  EXPECT_EQ(ReadBytes(folder.path() / "out.txt"),
            "\xEF\xBB\xBF"
            "hq\r\n"
            "\xE5\x86\x86\xE5\xBC\xA7 \xEF\xBD\xB1\r\n"
            "\r\n"
            "\xF0\xA0\xAE\xB7\r\n"
            "\xEF\xBF\xBDx\r\n");
}

TEST(SaveTextLines, WritesTheAnsiCodePageWithQuestionMarksForTheRest) {
  ScratchFolder folder;
  // "€" and the supplementary character are not in code page 932; a pair gives one "?".
  const Lines lines = {u"hq", u"円弧 ｱ", u"€𠮷\xDC00!"};
  ASSERT_TRUE(platform::SaveTextLines(folder.Name(u"out.txt"), lines, TextEncoding::Ansi));
  EXPECT_EQ(ReadBytes(folder.path() / "out.txt"),
            "hq\r\n"
            "\x89\x7E\x8C\xCA \xB1\r\n"
            "?"
            "?"
            "?!\r\n");
}

TEST(SaveTextLines, NoLinesGiveTheMarkAloneOrAnEmptyFile) {
  ScratchFolder folder;
  ASSERT_TRUE(platform::SaveTextLines(folder.Name(u"u.txt"), {}, TextEncoding::Utf8));
  ASSERT_TRUE(platform::SaveTextLines(folder.Name(u"a.txt"), {}, TextEncoding::Ansi));
  EXPECT_EQ(ReadBytes(folder.path() / "u.txt"), "\xEF\xBB\xBF");
  EXPECT_EQ(ReadBytes(folder.path() / "a.txt"), "");
}

TEST(SaveTextLines, WhatIsSavedLoadsBackTheSame) {
  ScratchFolder folder;
  const Lines lines = {u"cn\"$<ＭＳ ゴシック>", u"", u"ｶﾀｶﾅ 円弧"};
  for (TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Ansi}) {
    ASSERT_TRUE(platform::SaveTextLines(folder.Name(u"t.txt"), lines, encoding));
    Lines loaded;
    TextEncoding loadedEncoding;
    ASSERT_TRUE(LoadTextLines(folder.Name(u"t.txt"), loaded, loadedEncoding));
    EXPECT_EQ(loaded, lines);
    EXPECT_EQ(loadedEncoding, encoding);
  }
}

TEST(SaveTextLines, ReplacesTheTargetLeavingNoTemporaryFile) {
  ScratchFolder folder;
  WriteBytes(folder.path() / "JWC_TEMP.TXT", "old contents, longer than the new ones\r\n");
  ASSERT_TRUE(
      platform::SaveTextLines(folder.Name(u"JWC_TEMP.TXT"), Lines{u"hq"}, TextEncoding::Ansi));
  EXPECT_EQ(ReadBytes(folder.path() / "JWC_TEMP.TXT"), "hq\r\n");
  EXPECT_EQ(folder.Entries(), std::set<std::u16string>{u"JWC_TEMP.TXT"});
}

// Turns the simulated full disk off again whatever the test's outcome.
struct FullDiskAfter {
  explicit FullDiskAfter(long long bytes) { platform::SetWriteFailureAfterBytes(bytes); }
  ~FullDiskAfter() { platform::SetWriteFailureAfterBytes(-1); }
};

TEST(SaveTextLines, AFailedWriteLeavesTheOldTargetAndNoTemporaryFile) {
  ScratchFolder folder;
  const std::string old = "hp1 1 2\r\n";
  WriteBytes(folder.path() / "JWC_TEMP.TXT", old);
  for (long long failAfter : {0LL, 3LL, 9LL}) {
    FullDiskAfter fullDisk(failAfter);
    EXPECT_FALSE(platform::SaveTextLines(folder.Name(u"JWC_TEMP.TXT"), Lines{u"hq", u"lg1"},
                                         TextEncoding::Utf8));
    EXPECT_EQ(ReadBytes(folder.path() / "JWC_TEMP.TXT"), old);
    EXPECT_EQ(folder.Entries(), std::set<std::u16string>{u"JWC_TEMP.TXT"});
  }
  {
    FullDiskAfter fullDisk(2);
    EXPECT_FALSE(
        platform::SaveTextLines(folder.Name(u"new.txt"), Lines{u"hq"}, TextEncoding::Ansi));
    EXPECT_EQ(folder.Entries(), std::set<std::u16string>{u"JWC_TEMP.TXT"});
  }
  // A limit at or beyond the file's size lets the whole file through.
  FullDiskAfter roomEnough(4);
  EXPECT_TRUE(
      platform::SaveTextLines(folder.Name(u"JWC_TEMP.TXT"), Lines{u"hq"}, TextEncoding::Ansi));
  EXPECT_EQ(ReadBytes(folder.path() / "JWC_TEMP.TXT"), "hq\r\n");
}

TEST(SaveTextLines, FailsCleanlyWhereNoFileCanBeMade) {
  ScratchFolder folder;
  std::filesystem::create_directory(folder.path() / "sub");
  EXPECT_FALSE(
      platform::SaveTextLines(folder.Name(u"missing/out.txt"), Lines{u"hq"}, TextEncoding::Utf8));
  // A folder under the target's name stays a folder.
  EXPECT_FALSE(platform::SaveTextLines(folder.Name(u"sub"), Lines{u"hq"}, TextEncoding::Utf8));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "sub"));
  EXPECT_FALSE(platform::SaveTextLines(u"", Lines{u"hq"}, TextEncoding::Utf8));
  EXPECT_EQ(folder.Entries(), std::set<std::u16string>{u"sub"});
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "sub"));
}

}  // namespace
