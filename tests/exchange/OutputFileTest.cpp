// Saving the output buffer as the host's exchange file: framing, encodings, replacing a file, and
// what a failed save leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "exchange/JwwGaibu.h"
#include "platform/Platform.h"
#include "support/ScratchFolder.h"
#include "util/Utf.h"

namespace {

// Turns the write-failure hook off again however a test ends.
struct WriteFailureAfter {
  explicit WriteFailureAfter(long long bytes) { platform::SetWriteFailureAfterBytes(bytes); }
  ~WriteFailureAfter() { platform::SetWriteFailureAfterBytes(-1); }
};

TEST(OutputFile, EmptyBufferAnswersHq) {
  ScratchFolder folder;
  TJGdata jg;
  EXPECT_TRUE(jg.SaveTempFile(folder.Name("ansi.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("ansi.txt")), "hq\r\n");
  jg.MojiCode = true;
  EXPECT_TRUE(jg.SaveTempFile(folder.Name("utf8.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("utf8.txt")), kUtf8Mark + "hq\r\n");
  EXPECT_EQ(jg.t_MemN, 0);
}

TEST(OutputFile, EveryLineEndsWithCrLfInBufferOrder) {
  ScratchFolder folder;
  TJGdata jg;
  jg.SendMem(u"lg1");
  jg.SendMem(u"");
  jg.S_Line(0, 0, 1, 1);
  EXPECT_TRUE(jg.SaveTempFile(folder.Name("out.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("out.txt")), "lg1\r\n\r\n0 0 1 1\r\n");
}

TEST(OutputFile, Utf8FileCarriesEveryCharacter) {
  ScratchFolder folder;
  TJGdata jg;
  jg.MojiCode = true;
  // A kanji, an ideographic space and a character outside the basic plane (a surrogate pair).
  jg.S_Text(0, 0, 0, 1, 0, u"\u5bf8\u3000\U00020B9F");
  EXPECT_TRUE(jg.SaveTempFile(folder.Name("out.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("out.txt")),
            kUtf8Mark + "ch 0 0 1 0 \"\xE5\xAF\xB8\xE3\x80\x80\xF0\xA0\xAE\x9F\r\n");
}

TEST(OutputFile, AnsiFileUsesTheCodePageAndMarksWhatItCannotHold) {
  ScratchFolder folder;
  TJGdata jg;
  // Hiragana "a" is held by the Japanese code page (Shift-JIS 82 A0); a Hangul syllable is not.
  jg.S_Comment(u"\u3042|\uAC00|");
  EXPECT_TRUE(jg.SaveTempFile(folder.Name("out.txt")));
  EXPECT_EQ(ReadBytes(folder.Path("out.txt")), "h#\x82\xA0|?|\r\n");
}

TEST(OutputFile, SaveReplacesAnExistingFileAndKeepsTheBuffer) {
  ScratchFolder folder;
  WriteBytes(folder.Path("JWC_TEMP.TXT"), "hp1 0 0\r\nhp2 10 0\r\nlong old content\r\n");
  TJGdata jg;
  jg.SendMem(u"ci 0 0 5");
  EXPECT_TRUE(jg.SaveTempFile(folder.Name("JWC_TEMP.TXT")));
  EXPECT_EQ(ReadBytes(folder.Path("JWC_TEMP.TXT")), "ci 0 0 5\r\n");
  // A second save writes the same lines again, and lines appended later follow them.
  jg.SendMem(u"pt 1 1");
  EXPECT_TRUE(jg.SaveTempFile(folder.Name("JWC_TEMP.TXT")));
  EXPECT_EQ(ReadBytes(folder.Path("JWC_TEMP.TXT")), "ci 0 0 5\r\npt 1 1\r\n");
  EXPECT_EQ(jg.t_MemN, 2);
}

TEST(OutputFile, SaveWhereNoFileCanBeMadeFailsAndLeavesNothing) {
  ScratchFolder folder;
  WriteBytes(folder.Path("plain-file"), "x");
  const std::u16string targets[] = {
      folder.Name("missing-folder") + u"/JWC_TEMP.TXT",  // a folder that does not exist
      folder.Name("plain-file") + u"/JWC_TEMP.TXT",      // a "folder" that is a file
      folder.Name(""),                                   // the folder itself
  };
  for (const std::u16string& target : targets) {
    TJGdata jg;
    jg.SendMem(u"lc1");
    EXPECT_FALSE(jg.SaveTempFile(target)) << Utf16ToUtf8(target);
    EXPECT_FALSE(FileThere(target)) << Utf16ToUtf8(target);
    EXPECT_EQ(jg.t_MemN, 1);
  }
  EXPECT_EQ(ReadBytes(folder.Path("plain-file")), "x");
}

// When the disk fills up halfway, the host must find no file at all rather than half a file or
// its own input read back as drawing commands.
TEST(OutputFile, FailedSaveDeletesTheFileOfThatName) {
  ScratchFolder folder;
  const std::u16string target = folder.Name("JWC_TEMP.TXT");
  WriteBytes(folder.Path("JWC_TEMP.TXT"), "hp1 0 0\r\nci 0 0 5\r\n");
  TJGdata jg;
  for (int i = 0; i < 50; ++i) jg.S_Circle(i, i, 5);
  {
    WriteFailureAfter failure(10);
    EXPECT_FALSE(jg.SaveTempFile(target));
  }
  EXPECT_FALSE(FileThere(target));
  EXPECT_EQ(jg.t_MemN, 50);

  // The buffer is still whole: the next save writes all of it.
  EXPECT_TRUE(jg.SaveTempFile(target));
  const std::string saved = ReadBytes(folder.Path("JWC_TEMP.TXT"));
  EXPECT_EQ(saved.rfind("ci 0 0 5\r\n", 0), 0u);
  EXPECT_NE(saved.find("ci 49 49 5\r\n"), std::string::npos);
}

}  // namespace
