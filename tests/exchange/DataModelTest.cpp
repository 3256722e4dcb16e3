// The exchange object's initial state, reset, order table growth and colour and line-type tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "exchange/TestAccess.h"
#include "support/TestData.h"

namespace {

// Expects everything DataInit resets to be as in a new object.
void ExpectLikeNew(TJGdata& jg) {
  // The expected values come from a default-constructed object, so a changed default needs no edit
  // here as long as DataInit follows it.
  TJGdata fresh;
  TJGdataTestAccess w{jg}, n{fresh};
  // Settings, layer tables, indicated points, the held line and the display colours; then the
  // attribute state.
  const auto settings = [](const TJGdata& d) -> const TJwwExchangeSettings& { return d; };
  EXPECT_TRUE(settings(jg) == settings(fresh));
  EXPECT_TRUE(w.st == n.st);
  EXPECT_EQ(jg.EntN, 0);
  EXPECT_EQ(jg.t_MemN, 0);
  EXPECT_EQ(jg.t_PLineN, 0);
  ForEachKind([&jg](const auto& kind) {
    EXPECT_EQ(CountOf(jg, kind), 0) << kind.name;
    EXPECT_TRUE(TableOf(jg, kind).empty()) << kind.name;
  });
  EXPECT_TRUE(jg.EntNo.empty());
  EXPECT_TRUE(jg.t_Mem.empty());
  EXPECT_TRUE(jg.t_PLine.empty());
}

TEST(DataModel, DataInitResetsAUsedObject) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  jg.MojiCode = true;
  jg.ZumenFile = u"x.plan";
  jg.LGrpScale[3] = 50.0;
  jg.Mojisyu[4].c = 7;
  jg.RGB[355] = 9;
  jg.CurFont = u"Font";
  jg.CurCol = 5;
  jg.LayName[200] = u"walls";
  jg.LGrpStat[2] = 3;
  jg.IPoints[1] = TJwwIndPoint{true, 1.0, 2.0, 3};
  jg.IPointN = 1;
  jg.WidF = true;
  // The attribute state is compared apart from the settings, so it has to be dirtied on its own
  // for that comparison to prove anything.
  w.st.w_Col.force = false;
  w.st.w_Col.value = 7;
  w.st.w_Font.value = u"other";
  w.st.w_CrvFl = true;
  // 1001 entries cross the 1000-entry block, so the reset has to drop a table that has already
  // grown.
  for (int i = 0; i < 1001; ++i) jg.SetEntNo(kKindLine, i);
  ForEachKind([&jg](const auto& kind) { AppendToTable(TableOf(jg, kind), CountOf(jg, kind)); });
  jg.t_Mem.resize(1000);
  jg.t_MemN = 1;
  jg.EntSunLine.x2 = 9.0;
  jg.aCol = 4;

  jg.DataInit();
  ExpectLikeNew(jg);
}

TEST(DataModel, SetEntNoGrowsTheOrderTableInBlocksOf1000) {
  TJGdata jg;
  jg.SetEntNo(kKindCircle, 0);
  EXPECT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo.size(), 1000u);
  // Indexes 1 to 999 fill the first block exactly. Size 1000 with EntN 1000 shows that growth
  // waits for the entry that no longer fits. EntN, not the vector's size, tells how many entries
  // are in use.
  for (int i = 1; i < 1000; ++i) jg.SetEntNo(kKindLine, i);
  EXPECT_EQ(jg.EntN, 1000);
  EXPECT_EQ(jg.EntNo.size(), 1000u);
  jg.SetEntNo(kKindText, 77);
  EXPECT_EQ(jg.EntN, 1001);
  EXPECT_EQ(jg.EntNo.size(), 2000u);
  EXPECT_EQ(jg.EntNo[0].yn, kKindCircle);
  EXPECT_EQ(jg.EntNo[999].no, 999);
  EXPECT_EQ(jg.EntNo[1000].yn, kKindText);
  EXPECT_EQ(jg.EntNo[1000].no, 77);
  EXPECT_EQ(jg.EntNo[1001].yn, 0);  // entries beyond the count start zero
}

// A table that outgrows the heap moves to storage of its own and back (DataInit), keeping what it
// holds on the way.
TEST(DataModel, ATableKeepsItsRecordsWhenItMovesToLargeStorage) {
  TJGdata jg;
  constexpr int kEntries = 600000;  // 4.8 MB of order entries, several moves
  for (int i = 0; i < kEntries; ++i) jg.SetEntNo(kKindLine, i);
  // An ASSERT, because below kLargeBytes the rest would pass without the move having taken place.
  ASSERT_GE(jg.EntNo.capacity() * sizeof(TJwwEntNo), EntityTableAllocator<TJwwEntNo>::kLargeBytes);
  int wrong = 0;
  for (int i = 0; i < kEntries; ++i) wrong += jg.EntNo[static_cast<size_t>(i)].no != i;
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(jg.EntNo[kEntries].yn, 0);
  jg.DataInit();
  EXPECT_TRUE(jg.EntNo.empty());
  jg.SetEntNo(kKindCircle, 5);
  EXPECT_EQ(jg.EntNo[0].no, 5);
}

TEST(DataModel, DataFreeReleasesTablesButKeepsCounts) {
  TJGdata jg;
  jg.SetEntNo(kKindLine, 0);
  jg.DataFree();
  EXPECT_TRUE(jg.EntNo.empty());
  EXPECT_TRUE(jg.IPoints.empty());
  EXPECT_TRUE(jg.LayName.empty());
  // The count now exceeds the empty table, so EntNo must not be indexed by EntN until DataInit has
  // set both back.
  EXPECT_EQ(jg.EntN, 1);
  jg.DataInit();
  EXPECT_EQ(jg.IPoints.size(), 100u);
  EXPECT_EQ(jg.EntN, 0);
}

// Zero and negative codes give CurCol, 1 and 9 come back unchanged, and the cases from 10 up gain
// 91, as in 16 + 91 = 107. The sum wraps at the top of the range: INT32_MAX + 91 is INT32_MIN +
// 90.
TEST(DataModel, MapColor) {
  TJGdata jg;
  jg.CurCol = 6;
  TJGdataTestAccess w{jg};
  const struct {
    int32_t in, out;
  } cases[] = {{0, 6},    {-5, 6},   {1, 1},    {9, 9},
               {10, 101}, {16, 107}, {25, 116}, {INT32_MAX, INT32_MIN + 90}};
  for (const auto& c : cases) EXPECT_EQ(w.MapColor(c.in), c.out) << c.in;
}

// Zero and below give CurLtp, and 1 and 9 stay. 10 and 18 gain 1, while the cases from 19 up gain
// 12, so 19 becomes 31 and INT32_MAX wraps to INT32_MIN + 11.
TEST(DataModel, MapLineType) {
  TJGdata jg;
  jg.CurLtp = 4;
  TJGdataTestAccess w{jg};
  const struct {
    int32_t in, out;
  } cases[] = {{0, 4},   {-1, 4},  {1, 1},
               {9, 9},   {10, 11}, {18, 19},
               {19, 31}, {20, 32}, {INT32_MAX, INT32_MIN + 11}};
  for (const auto& c : cases) EXPECT_EQ(w.MapLineType(c.in), c.out) << c.in;
}

TEST(DataModel, GetColorDisp) {
  const struct {
    int32_t code, r, g, b;
  } table[] = {{1, 0, 192, 192},     {2, 0, 0, 0},       {3, 0, 192, 0},      {4, 192, 192, 0},
               {5, 192, 0, 192},     {6, 0, 0, 255},     {7, 0, 128, 128},    {8, 255, 0, 128},
               {9, 255, 128, 255},   {101, 0, 0, 0},     {102, 255, 0, 0},    {103, 0, 255, 0},
               {104, 0, 0, 255},     {105, 255, 255, 0}, {106, 255, 0, 255},  {107, 0, 255, 255},
               {108, 0, 0, 0},       {109, 192, 0, 128}, {110, 192, 128, 64}, {111, 255, 128, 0},
               {112, 128, 192, 128}, {113, 0, 128, 255}, {114, 128, 64, 255}, {115, 192, 192, 192},
               {116, 128, 128, 128}};
  for (const auto& c : table) {
    // Red is the low byte, then green, then blue. Code 110 gives 192 + 256 * 128 + 65536 * 64 =
    // 4227264, the literal checked below.
    EXPECT_EQ(TJGdata::GetColorDisp(c.code), c.r + 256 * c.g + 65536 * c.b) << c.code;
  }
  EXPECT_EQ(TJGdata::GetColorDisp(1), 12632064);
  EXPECT_EQ(TJGdata::GetColorDisp(110), 4227264);
  // Black is 0 as well, code 2 for example, so a result of 0 alone doesn't tell an unlisted code
  // from a black one.
  for (int32_t code : {0, 10, 100, 117, -1}) EXPECT_EQ(TJGdata::GetColorDisp(code), 0) << code;
}

// A preview's copy takes everything but the store and the buffers, and so writes the very commands
// the object it was copied from writes next.
TEST(DataModel, CopyStateWithoutEntitiesWritesWhatTheOriginalWrites) {
  TJGdata from;
  ASSERT_TRUE(from.OpenTempFile(
      TestDataPath("reader/selection.txt").u16string()));
  from.S_Col(5, 0);
  from.A_Attr(3);
  from.aSCol = 7;
  TJGdata copy;
  // Gives the copy a store of its own before the call, so that a replaced or cleared store would
  // show.
  copy.A_Line(0, 0, 1, 1);
  copy.CopyStateWithoutEntities(from);

  const auto settings = [](const TJGdata& d) -> const TJwwExchangeSettings& { return d; };
  EXPECT_TRUE(settings(copy) == settings(from));
  TJGdataTestAccess c{copy}, f{from};
  EXPECT_TRUE(c.st == f.st);
  EXPECT_EQ(copy.EntN, 1);  // its own store stays as it was
  EXPECT_EQ(copy.EntLineN, 1);
  EXPECT_EQ(copy.t_MemN, 0);

  const auto next = [](TJGdata& jg) {
    // The two buffers need not start at the same length, so only the lines added from here on are
    // compared.
    const int32_t before = jg.t_MemN;
    // Colour 5 is already in force in the source, and a value in force is not written again. A
    // copy that missed the attribute state would write an extra line here.
    jg.S_Col(5, 0);
    jg.S_Font(u"F");
    jg.S_Text(0, 1, 2, 3, 4, u"t");
    jg.S_Ltp(2, 0);
    jg.S_Line(0, 0, 1, 0);
    return std::vector<std::u16string>(jg.t_Mem.begin() + before, jg.t_Mem.begin() + jg.t_MemN);
  };
  EXPECT_EQ(next(copy), next(from));
}

}  // namespace
