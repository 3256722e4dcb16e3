// The emission writes what the reader reads: a host file read, written back by the polyline
// pass, saved and read again gives the same store, so writing it once more repeats the output.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/JwwGaibu.h"
#include "platform/Platform.h"
#include "support/OutputBuffer.h"
#include "support/ScratchFolder.h"
#include "util/Utf.h"

namespace {

namespace fs = std::filesystem;

// Every kind the emission writes, with attributes changing between them. Inside a curve only
// the z flags change: any other attribute line ends a polyline when the file is read. The first
// layer lines are the first entity's, so that the written file, whose first layer lines are that
// entity's, names the same current layer.
constexpr char16_t kHostFile[] =
    uR"(lg1
ly2
lw3
lc3
lt2
0 0 10 0
pl
0 0 1 0
z1
1 0 1 1
#
z2
ci 5 5 2
ci 0 0 5 0 90 1 0
cn3
cc2
cn"$<ＭＳ 明朝>
ch 1 2 1 0 " テキスト A
cn0 2.5 2.5 0.5 4
cv 0 0 0 1 "free
pn6
pt 5 6
pt 1 2 2 45 3
lg2
ly5
msg
0 0 100 0
cs 0 1 10 0 "100
BL 0 0 block
lc10 255
sl 0 0 1 0 0 1
sl 0 0 5 5
lw7
sl 0 0 1 0 1 1 0 1
lc4
sc 0 0 5 1 0 0 360 100
se 1 2 3 1 0 0 90 0
so 0 0 5 1 0 0 90 4
z5
sg 0 0 5 1 0 0 90 4
pl
2 2 3 3
#)";

class EmissionRoundTrip : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetEscapeKeyProbe([] { return false; });
  }
  void TearDown() override { platform::SetEscapeKeyProbe({}); }
  std::u16string PathOf(const char* name) const { return folder_.Name(name); }

  ScratchFolder folder_;
};

TEST_F(EmissionRoundTrip, WrittenStoreReadsBackUnchanged) {
  folder_.Write("host.txt", "\xEF\xBB\xBF" + Utf16ToUtf8(kHostFile));
  TJGdata host;
  ASSERT_TRUE(host.OpenTempFile(PathOf("host.txt")));
  ASSERT_EQ(host.EntN, 19);
  host.S_Init();
  host.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  ASSERT_TRUE(host.SaveTempFile(PathOf("written.txt")));

  TJGdata again;
  ASSERT_TRUE(again.OpenTempFile(PathOf("written.txt")));
  EXPECT_EQ(again.EntN, 18);  // everything but the block
  EXPECT_EQ(again.EntLineN, 4);
  EXPECT_EQ(again.EntLine[1].CrvNo, again.EntLine[2].CrvNo);  // the two-line curve stays one
  EXPECT_EQ(again.EntLine[2].att.Attr, 1);
  ASSERT_EQ(again.EntTextN, 2);
  EXPECT_EQ(again.EntText[0].fo, u"<ＭＳ 明朝>");
  EXPECT_EQ(again.EntText[0].st, u" テキスト A");
  EXPECT_EQ(again.EntText[1].mw, 2.5);
  EXPECT_EQ(again.EntText[1].att.Col, 4);
  ASSERT_EQ(again.EntSld3N, 1);
  EXPECT_EQ(again.EntSld3[0].att.Col, 10);
  EXPECT_EQ(again.EntSld3[0].Color, 255);
  again.S_Init();
  again.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  EXPECT_EQ(BufferLines(again), BufferLines(host));
}

}  // namespace
