// A host file is read alike in every encoding: the lines of a UTF-8 or ANSI file are split and
// read on their own bytes, those of a UTF-16 file as decoded text, and all give the same drawing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/DumpExchange.h"
#include "exchange/JwwGaibu.h"
#include "platform/Platform.h"
#include "support/ScratchFolder.h"

namespace {

// Lines for every rule, with the corners of splitting and number reading: blanks, tabs, quotes
// and "=" around texts, keys and numbers beyond ASCII, numbers in every form.
const std::vector<std::u16string> kLines = {
    u"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16",
    u"hzs\t420  297",
    u"hcw 2 2.5 3 4 5 6 7 8 9 10",
    u"hcc 1 2 3 4 5 6 7 8 9 $A",
    u"hk -0.5",
    u"hn 1 2 3 4",
    u"hrgb 1 2 3 4 5 6 7 8 9",
    u"bz",
    u"\u56F3file=C:\\\u56F3\u9762\\a b.drw",
    u"lg\u3042 3",
    u"lgA 2",
    u"ly5 1",
    u"lgn\u58C1  north\t\u5317",
    u"lyn\u5C64",
    u"lc10 $FF",
    u"lt-0x10",
    u"lw3",
    u"cn$\u660E\u671D \u592A",
    u"cn\"$<\uFF2D\uFF33 \u660E\u671D>",
    u"cn0 2.5 2.5 0.5 6",
    u"cc5",
    u"cc\u3042",
    u"pn-0x3",
    u"z1",
    u"z4",
    u"hp1 1e3 -2.5",
    u"hp2\u03B1ci 5 6",
    u"hp3- 1 2",
    u"hp4ln  7\t8",
    u"hhp2\u03B1ln",
    u"ci 0 0 5",
    u"hhp7ci",
    u"ci 1 2 3 0 90 1 0",
    u"ch 1 2 1 0 \"\u901A\u308A \u82AF  ",
    u"cv 1 2 1 0 \uFF71\uFF72 y",
    u"cs 1 2 1 0 a\"b\"c",
    u"ck 1 2 1 0 =\u3042",
    u"co\t1\t2\t1\t0\t\U0001F600",
    u"BL 1 2 \u6249\"na me",
    u" 1 2 3 4",
    u"+1 -2 .5 1.",
    u"1e400 1e-400 -0 0x10",
    u"1234567890123456789.5 0.1 0.2 0.30000000000000004",
    u"1 2 3 4 ",
    u"1 2 3\u30004",
    u"\u3042 1 2 3",
    u"pl",
    u"0 0 10 0",
    u"#",
    u"msg",
    u"0 0 100 0",
    u"cs 50 0 1 0 \"100",
    u"pt 5 6",
    u"pt 5 6 2 45 $3",
    u"sl 0 0 0 0 5 5",
    u"sl 0 0 1 0 1 1 1 1",
    u"lc10 255",
    u"sc 0 0 5 1 0 0 360 100",
    u"so 0 0 5 1 0 0 360 2.5",
    // In code page 932 the second bytes of these katakana are the letters "c" and "f": the words
    // looked for inside a key must not be found in them.
    u"hp6ci\u30C4h 5 6",
    u"hhp4ci\u30C4h",
    u"ci 0 0 7",
    u"\u30C7ile=C:\\x",
};

std::string DumpOfFile(const std::string& bytes) {
  ScratchFolder folder;
  folder.Write("JWC_TEMP.TXT", bytes);
  TJGdata jg;
  EXPECT_TRUE(jg.OpenTempFile(folder.Name("JWC_TEMP.TXT")));
  jg.MojiCode = false;  // the one thing the encoding is meant to change
  std::ostringstream out;
  dump_json::WriteExchange(jg, out);
  return out.str();
}

TEST(ReaderEncodings, EveryEncodingGivesTheSameDrawing) {
  std::string utf16 = "\xFF\xFE";
  for (const std::u16string& line : kLines) {
    for (const char16_t c : line + u"\r\n") {
      utf16 += static_cast<char>(c & 0xFF);
      utf16 += static_cast<char>(c >> 8);
    }
  }
  const std::string text = DumpOfFile(utf16);
  EXPECT_NE(text.find("\"EntN\": 22"), std::string::npos) << text;
  EXPECT_NE(text.find("{\"n\": 6, \"x\": 5, \"y\": 6, \"sta\": 3}"), std::string::npos) << text;
  EXPECT_EQ(DumpOfFile(platform::EncodeTextLines(kLines, platform::TextEncoding::Utf8)), text);

  // Code page 932 holds every character but the Greek letter and the face.
  std::vector<std::u16string> ansiLines;
  for (const std::u16string& line : kLines) {
    if (line.find(u'\u03B1') == line.npos && line.find(u'\xD83D') == line.npos) {
      ansiLines.push_back(line);
    }
  }
  std::string ansiUtf16 = "\xFF\xFE";
  for (const std::u16string& line : ansiLines) {
    for (const char16_t c : line + u"\r\n") {
      ansiUtf16 += static_cast<char>(c & 0xFF);
      ansiUtf16 += static_cast<char>(c >> 8);
    }
  }
  EXPECT_EQ(DumpOfFile(platform::EncodeTextLines(ansiLines, platform::TextEncoding::Ansi)),
            DumpOfFile(ansiUtf16));
}

}  // namespace
