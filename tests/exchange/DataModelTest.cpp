// The exchange object's initial state, reset, order table growth and colour and line-type tables.
#include <gtest/gtest.h>

#include <cstdint>

#include "exchange/JwwGaibu.h"
#include "exchange/TestAccess.h"

namespace {

const std::u16string kDefaultFont = u"<\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF>";

void ExpectInitialState(TJGdata& jg) {
  TJGdataTestAccess w{jg};
  EXPECT_FALSE(jg.MojiCode);
  EXPECT_EQ(jg.Jikukaku, 0.0);
  EXPECT_TRUE(jg.ZumenFile.empty());
  for (double s : jg.LGrpScale) EXPECT_EQ(s, 1.0);
  EXPECT_EQ(jg.ZumenXsize, 1189.0);
  EXPECT_EQ(jg.ZumenYsize, 841.0);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(jg.Mojisyu[k].w, 3.0);
    EXPECT_EQ(jg.Mojisyu[k].h, 3.0);
    EXPECT_EQ(jg.Mojisyu[k].d, 0.0);
    EXPECT_EQ(jg.Mojisyu[k].c, 2);
  }
  for (int32_t v : jg.RGB) EXPECT_EQ(v, 0);
  EXPECT_FALSE(jg.Zusun);
  EXPECT_EQ(jg.CurLGrp, 0);
  EXPECT_EQ(jg.CurLay, 0);
  EXPECT_EQ(jg.CurCol, 1);
  EXPECT_EQ(jg.CurLtp, 1);
  EXPECT_EQ(jg.CurWid, 0);
  EXPECT_EQ(jg.CurMjs, 1);
  EXPECT_EQ(jg.CurMjsW, 2.0);
  EXPECT_EQ(jg.CurMjsH, 2.0);
  EXPECT_EQ(jg.CurMjsD, 0.0);
  EXPECT_EQ(jg.CurMjsC, 1);
  EXPECT_TRUE(jg.CurFont.empty());

  ASSERT_EQ(jg.IPoints.size(), 100u);
  for (const TJwwIndPoint& p : jg.IPoints) {
    EXPECT_FALSE(p.flg);
    EXPECT_EQ(p.x, 0.0);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_EQ(p.sta, 0);
  }
  EXPECT_EQ(jg.IPointN, 0);
  EXPECT_FALSE(jg.WidF);
  ASSERT_EQ(jg.LGrpStat.size(), 16u);
  ASSERT_EQ(jg.LGrpName.size(), 16u);
  ASSERT_EQ(jg.LayStat.size(), 256u);
  ASSERT_EQ(jg.LayName.size(), 256u);
  for (int32_t v : jg.LayStat) EXPECT_EQ(v, 0);
  for (const auto& n : jg.LayName) EXPECT_TRUE(n.empty());

  // The attribute state and its must-emit flags.
  EXPECT_TRUE(w.FlgLGrp() && w.FlgLay() && w.FlgCol() && w.FlgLtp() && w.FlgWid());
  EXPECT_TRUE(w.FlgMjs() && w.FlgMbs() && w.FlgFont() && w.FlgPCol() && w.FlgSCol());
  EXPECT_EQ(w.IPNo(), 0);
  EXPECT_EQ(w.LGrp(), 0);
  EXPECT_EQ(w.Lay(), 0);
  EXPECT_EQ(w.Col(), 1);
  EXPECT_EQ(w.Ltp(), 1);
  EXPECT_EQ(w.Wid(), 0);
  EXPECT_EQ(w.Mjs(), 1);
  EXPECT_EQ(w.MjsW(), 2.0);
  EXPECT_EQ(w.MjsH(), 2.0);
  EXPECT_EQ(w.MjsD(), 0.0);
  EXPECT_EQ(w.MjsC(), 1);
  EXPECT_EQ(w.Mbs(), 0);
  EXPECT_EQ(w.Font(), kDefaultFont);
  EXPECT_EQ(w.Attr(), 0);
  EXPECT_EQ(w.CrvNo(), 0);
  EXPECT_FALSE(w.CrvFl());
  EXPECT_FALSE(w.DimFl());
  EXPECT_EQ(w.PtCol(), 1);
  EXPECT_EQ(w.SlCol(), 0);

  const TJwwEntLine& sun = jg.EntSunLine;
  EXPECT_EQ(sun.att.IPNo, 0);
  EXPECT_EQ(sun.att.Col, 1);
  EXPECT_EQ(sun.att.Ltp, 1);
  EXPECT_EQ(sun.att.Wid, 0);
  EXPECT_EQ(sun.CrvNo, 0);
  EXPECT_EQ(sun.x1, 0.0);
  EXPECT_EQ(sun.y1, 0.0);
  EXPECT_EQ(sun.x2, 1.0);
  EXPECT_EQ(sun.y2, 0.0);

  const int32_t counts[] = {jg.EntN,     jg.EntLineN, jg.EntCircN, jg.EntArcN,  jg.EntTextN,
                            jg.EntPntN,  jg.EntMarkN, jg.EntDimN,  jg.EntBlkN,  jg.EntSld2N,
                            jg.EntSld3N, jg.EntSld4N, jg.EntSldCN, jg.EntSldEN, jg.EntSldON,
                            jg.EntSldGN, jg.t_MemN,   jg.t_PLineN};
  for (int32_t c : counts) EXPECT_EQ(c, 0);
  EXPECT_TRUE(jg.EntNo.empty());
  EXPECT_TRUE(jg.EntLine.empty());
  EXPECT_TRUE(jg.EntText.empty());
  EXPECT_TRUE(jg.t_Mem.empty());
  EXPECT_TRUE(jg.t_PLine.empty());
  EXPECT_EQ(jg.aCol, 0);
  EXPECT_EQ(jg.aSCol, 0);
}

TEST(DataModel, NewObjectIsInInitialState) {
  TJGdata jg;
  ExpectInitialState(jg);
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
  w.FlgCol() = false;
  w.Col() = 7;
  w.Font() = u"other";
  w.CrvFl() = true;
  for (int i = 0; i < 1001; ++i) jg.SetEntNo(kKindLine, i);
  jg.t_Mem.resize(1000);
  jg.t_MemN = 1;
  jg.EntSunLine.x2 = 9.0;
  jg.aCol = 4;

  jg.DataInit();
  ExpectInitialState(jg);
}

TEST(DataModel, SetEntNoGrowsTheOrderTableInBlocksOf1000) {
  TJGdata jg;
  jg.SetEntNo(kKindCircle, 0);
  EXPECT_EQ(jg.EntN, 1);
  EXPECT_EQ(jg.EntNo.size(), 1000u);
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
  EXPECT_EQ(jg.EntN, 1);
  jg.DataInit();
  EXPECT_EQ(jg.IPoints.size(), 100u);
  EXPECT_EQ(jg.EntN, 0);
}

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
    EXPECT_EQ(TJGdata::GetColorDisp(c.code), c.r + 256 * c.g + 65536 * c.b) << c.code;
  }
  EXPECT_EQ(TJGdata::GetColorDisp(1), 12632064);
  EXPECT_EQ(TJGdata::GetColorDisp(110), 4227264);
  for (int32_t code : {0, 10, 100, 117, -1}) EXPECT_EQ(TJGdata::GetColorDisp(code), 0) << code;
}

TEST(DataModel, SetEntAttrAndCopyEntAttrCarryAllSevenFields) {
  TJGdata jg;
  TJGdataTestAccess w{jg};
  w.IPNo() = 3, w.LGrp() = 4, w.Lay() = 5, w.Col() = 6, w.Ltp() = 7, w.Wid() = 8, w.Attr() = 9;
  TJwwEntAttr at;
  jg.SetEntAttr(at);
  TJwwEntAttr copy;
  TJGdata::CopyEntAttr(copy, at);
  for (const TJwwEntAttr& a : {at, copy}) {
    EXPECT_EQ(a.IPNo, 3);
    EXPECT_EQ(a.LGrp, 4);
    EXPECT_EQ(a.Lay, 5);
    EXPECT_EQ(a.Col, 6);
    EXPECT_EQ(a.Ltp, 7);
    EXPECT_EQ(a.Wid, 8);
    EXPECT_EQ(a.Attr, 9);
  }
}

}  // namespace
