// Reading a text file line by line in pieces gives the lines of the whole file.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/ScratchFolder.h"
#include "support/TextLines.h"

namespace {

using platform::TextEncoding;
using Lines = std::vector<std::u16string>;

// Byte runs that stress the cuts between pieces: line ends of every kind, characters of several
// bytes (whole, cut short, or with an invalid byte), NUL.
const std::vector<std::string> kByteRuns = {
    "a",        " ",    "\r",       "\n",   "\r\n", "\x82\xA0", "\xE3\x81\x82",
    "\xE3\x81", "\xE3", "\xF0\xA0", "\x82", "\x80", "\xFF",     std::string(1, '\0'),
};

// The same for UTF-16, as code units: line ends and units that are line ends in the other byte
// order, a surrogate pair, lone surrogates, others.
const std::vector<char16_t> kUnits = {u'a',   u' ',   u'\r',  u'\n',  0xD842,
                                      0xDFB7, 0x3042, 0x0D00, 0x0A00, 0};

std::string RandomBody(std::mt19937& random, TextEncoding encoding) {
  std::string bytes;
  const int length = static_cast<int>(random() % 40);
  const bool unicode16 = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
  for (int i = 0; i < length; ++i) {
    if (!unicode16) {
      bytes += kByteRuns[random() % kByteRuns.size()];
      continue;
    }
    const char16_t unit = kUnits[random() % kUnits.size()];
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += encoding == TextEncoding::Utf16BE ? std::string{high, low} : std::string{low, high};
  }
  if (unicode16 && random() % 4 == 0) bytes += 'x';  // a lone last byte
  return bytes;
}

TEST(ReadTextLines, GivesTheLinesOfTheWholeFileWhereverThePiecesAreCut) {
  const struct {
    std::string mark;
    TextEncoding encoding;
  } kinds[] = {{"", TextEncoding::Ansi},
               {"\xEF\xBB\xBF", TextEncoding::Utf8},
               {"\xFF\xFE", TextEncoding::Utf16LE},
               {"\xFE\xFF", TextEncoding::Utf16BE}};
  std::mt19937 random(11);
  ScratchFolder folder;
  const std::u16string file = folder.Name(u"in.txt");
  for (const auto& kind : kinds) {
    for (int round = 0; round < 150; ++round) {
      const std::string bytes = kind.mark + RandomBody(random, kind.encoding);
      WriteBytes(folder.path() / "in.txt", bytes);
      Lines whole;
      TextEncoding wholeEncoding;
      ASSERT_TRUE(LoadTextLines(file, whole, wholeEncoding));
      for (size_t piece : {4, 5, 7, 16, 1 << 18}) {
        Lines streamed;
        TextEncoding encoding = TextEncoding::Ansi;
        ASSERT_TRUE(platform::ReadTextLines(
            file, encoding, [&streamed](std::u16string_view line) { streamed.emplace_back(line); },
            {.pieceBytes = piece}));
        EXPECT_EQ(streamed, whole) << "piece " << piece << ", round " << round;
        EXPECT_EQ(encoding, kind.encoding);
      }
    }
  }
}

// Collects what ReadFileLines delivers, each line as text.
class CollectedLines final : public platform::LineReceiver {
 public:
  void BeginFile(TextEncoding e) override {
    ++begun;
    encoding = e;
  }
  void ByteLine(std::string_view line) override {
    ++byteLines;
    lines.emplace_back();
    platform::AppendDecodedBytes(line, encoding, lines.back());
  }
  void TextLine(std::u16string_view line) override { lines.emplace_back(line); }

  int begun = 0;
  TextEncoding encoding = TextEncoding::Ansi;
  size_t byteLines = 0;
  Lines lines;
};

// A file in UTF-8 or the ANSI code page comes as the bytes of its lines, undecoded; decoded line
// by line they are the lines ReadTextLines gives (which decodes the file piece by piece). A UTF-16
// file comes decoded.
TEST(ReadFileLines, GivesLinesOfBytesThatDecodeToTheLinesOfTheText) {
  std::mt19937 random(12);
  ScratchFolder folder;
  const std::u16string file = folder.Name(u"in.txt");
  for (const std::string mark : {"", "\xEF\xBB\xBF", "\xFF\xFE"}) {
    const TextEncoding encoding = mark.empty()       ? TextEncoding::Ansi
                                  : mark.size() == 3 ? TextEncoding::Utf8
                                                     : TextEncoding::Utf16LE;
    for (int round = 0; round < 100; ++round) {
      WriteBytes(folder.path() / "in.txt", mark + RandomBody(random, encoding));
      Lines whole;
      TextEncoding ignored;
      ASSERT_TRUE(LoadTextLines(file, whole, ignored));
      for (size_t piece : {5, 1 << 18}) {
        CollectedLines collected;
        ASSERT_TRUE(platform::ReadFileLines(file, collected, {.pieceBytes = piece}));
        EXPECT_EQ(collected.begun, 1);
        EXPECT_EQ(collected.encoding, encoding);
        EXPECT_EQ(collected.lines, whole) << "piece " << piece << ", round " << round;
        const bool byteEncoding = encoding != TextEncoding::Utf16LE;
        EXPECT_EQ(collected.byteLines, byteEncoding ? whole.size() : 0);
      }
    }
  }
}

TEST(ReadTextLines, BothFailForAMissingFileAndAFolder) {
  ScratchFolder folder;
  int lines = 0;
  const auto count = [&lines](std::u16string_view) { ++lines; };
  TextEncoding encoding = TextEncoding::Utf16BE;
  EXPECT_FALSE(platform::ReadTextLines(folder.Name(u"missing.txt"), encoding, count));
  EXPECT_FALSE(platform::ReadTextLines(folder.path().u16string(), encoding, count));
  EXPECT_FALSE(platform::ReadTextLines(u"", encoding, count));
  EXPECT_EQ(lines, 0);
  EXPECT_EQ(encoding, TextEncoding::Utf16BE);
  CollectedLines collected;
  EXPECT_FALSE(platform::ReadFileLines(folder.Name(u"missing.txt"), collected));
  EXPECT_EQ(collected.begun, 0);
}

}  // namespace
