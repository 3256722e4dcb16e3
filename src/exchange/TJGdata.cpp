// The exchange object's data model: initial state, release and the small shared routines.
#include <algorithm>
#include <iterator>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

template <typename Table>
void EmptyTable(Table& table, int32_t& count) {
  count = 0;
  Table().swap(table);
}

template <typename Table>
void ReleaseTable(Table& table) {
  Table().swap(table);
}

}  // namespace

TJGdata::TJGdata() {
  DataInit();
}

TJGdata::~TJGdata() {
  DataFree();
}

void TJGdata::DataInit() {
  // Drawing settings.
  MojiCode = false;
  Jikukaku = 0.0;
  ZumenFile.clear();
  LGrpScale.fill(1.0);
  ZumenXsize = 1189.0;
  ZumenYsize = 841.0;
  Mojisyu.fill(TJwwMojisyu{3.0, 3.0, 0.0, 2});
  Mojisyu[0] = TJwwMojisyu{};
  RGB.fill(0);
  Zusun = false;
  AreaX1 = AreaY1 = AreaX2 = AreaY2 = 0.0;

  // Current settings.
  CurLGrp = 0;
  CurLay = 0;
  CurCol = 1;
  CurLtp = 1;
  CurWid = 0;
  CurMjs = 1;
  CurMjsW = 2.0;
  CurMjsH = 2.0;
  CurMjsD = 0.0;
  CurMjsC = 1;
  CurFont.clear();

  // Layer tables, created at full length and cleared.
  LGrpStat.assign(16, 0);
  LGrpName.assign(16, std::u16string());
  LayStat.assign(256, 0);
  LayName.assign(256, std::u16string());

  // Indicated points and flags.
  IPoints.assign(100, TJwwIndPoint{});
  IPointN = 0;
  WidF = false;

  // Must-emit flags and the attribute state: the output's reset, plus the values that only the
  // reader and the store use.
  S_Init();
  w_IPNo = 0;
  w_Attr = 0;
  w_CrvNo = 0;
  w_CrvFl = false;
  w_DimFl = false;

  // The held dimension line: colour 1, line type 1, from (0, 0) to (1, 0).
  EntSunLine = TJwwEntLine{};
  EntSunLine.att.Col = 1;
  EntSunLine.att.Ltp = 1;
  EntSunLine.x2 = 1.0;

  // Entity store and output buffers.
  EmptyTable(EntNo, EntN);
  ForEachKind([this](const auto& kind) { EmptyTable(TableOf(*this, kind), CountOf(*this, kind)); });
  EmptyTable(t_Mem, t_MemN);
  EmptyTable(t_PLine, t_PLineN);

  aCol = 0;
  aSCol = 0;
  SlColFrom.clear();
}

void TJGdata::CopyStateWithoutEntities(const TJGdata& from) {
  if (&from == this) return;
  MojiCode = from.MojiCode;
  Jikukaku = from.Jikukaku;
  ZumenFile = from.ZumenFile;
  LGrpScale = from.LGrpScale;
  ZumenXsize = from.ZumenXsize;
  ZumenYsize = from.ZumenYsize;
  Mojisyu = from.Mojisyu;
  RGB = from.RGB;
  Zusun = from.Zusun;
  AreaX1 = from.AreaX1;
  AreaY1 = from.AreaY1;
  AreaX2 = from.AreaX2;
  AreaY2 = from.AreaY2;

  CurLGrp = from.CurLGrp;
  CurLay = from.CurLay;
  CurCol = from.CurCol;
  CurLtp = from.CurLtp;
  CurWid = from.CurWid;
  CurMjs = from.CurMjs;
  CurMjsW = from.CurMjsW;
  CurMjsH = from.CurMjsH;
  CurMjsD = from.CurMjsD;
  CurMjsC = from.CurMjsC;
  CurFont = from.CurFont;

  LGrpStat = from.LGrpStat;
  LGrpName = from.LGrpName;
  LayStat = from.LayStat;
  LayName = from.LayName;
  IPoints = from.IPoints;
  IPointN = from.IPointN;
  WidF = from.WidF;

  w_FlgLGrp = from.w_FlgLGrp;
  w_FlgLay = from.w_FlgLay;
  w_FlgCol = from.w_FlgCol;
  w_FlgLtp = from.w_FlgLtp;
  w_FlgWid = from.w_FlgWid;
  w_FlgMjs = from.w_FlgMjs;
  w_FlgMbs = from.w_FlgMbs;
  w_FlgFont = from.w_FlgFont;
  w_FlgPCol = from.w_FlgPCol;
  w_FlgSCol = from.w_FlgSCol;
  w_IPNo = from.w_IPNo;
  w_LGrp = from.w_LGrp;
  w_Lay = from.w_Lay;
  w_Col = from.w_Col;
  w_Ltp = from.w_Ltp;
  w_Wid = from.w_Wid;
  w_Mjs = from.w_Mjs;
  w_MjsW = from.w_MjsW;
  w_MjsH = from.w_MjsH;
  w_MjsD = from.w_MjsD;
  w_MjsC = from.w_MjsC;
  w_Mbs = from.w_Mbs;
  w_Font = from.w_Font;
  w_Attr = from.w_Attr;
  w_CrvNo = from.w_CrvNo;
  w_CrvFl = from.w_CrvFl;
  w_DimFl = from.w_DimFl;
  w_PtCol = from.w_PtCol;
  w_SlCol = from.w_SlCol;
  EntSunLine = from.EntSunLine;
  aCol = from.aCol;
  aSCol = from.aSCol;
}

void TJGdata::DataFree() {
  ReleaseTable(LGrpStat);
  ReleaseTable(LGrpName);
  ReleaseTable(LayStat);
  ReleaseTable(LayName);
  ReleaseTable(IPoints);
  ReleaseTable(EntNo);
  ForEachKind([this](const auto& kind) { ReleaseTable(TableOf(*this, kind)); });
  ReleaseTable(t_Mem);
  ReleaseTable(t_PLine);
  ReleaseTable(SlColFrom);
}

void TJGdata::SetSlCol(int32_t rgb) {
  w_SlCol = rgb;
  if (!SlColFrom.empty() && SlColFrom.back().from == EntN) {
    SlColFrom.back().rgb = rgb;
  } else if (SlColFrom.empty() || SlColFrom.back().rgb != rgb) {
    SlColFrom.push_back(TJwwRgbFrom{EntN, rgb});
  }
}

int32_t TJGdata::RgbOfColour10(int32_t order) const {
  // The last value noted at or before the entity; before any, the initial solid colour 0.
  const auto after = std::upper_bound(SlColFrom.begin(), SlColFrom.end(), order,
                                      [](int32_t o, const TJwwRgbFrom& c) { return o < c.from; });
  return after == SlColFrom.begin() ? 0 : std::prev(after)->rgb;
}

void TJGdata::SetEntNo(int32_t a_yn, int32_t a_no) {
  AppendToTable(EntNo, EntN) = TJwwEntNo{a_yn, a_no};
}

void TJGdata::SetEntAttr(TJwwEntAttr& at) const {
  at.IPNo = w_IPNo;
  at.LGrp = w_LGrp;
  at.Lay = w_Lay;
  at.Col = w_Col;
  at.Ltp = w_Ltp;
  at.Wid = w_Wid;
  at.Attr = w_Attr;
}

void TJGdata::CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2) {
  a1 = a2;
}

int32_t TJGdata::GetColorDisp(int32_t col) {
  struct Rgb {
    int32_t r, g, b;
  };
  // Codes 1 to 9, then 101 to 116.
  static constexpr Rgb kBasic[9] = {{0, 192, 192}, {0, 0, 0},     {0, 192, 0},
                                    {192, 192, 0}, {192, 0, 192}, {0, 0, 255},
                                    {0, 128, 128}, {255, 0, 128}, {255, 128, 255}};
  static constexpr Rgb kExtended[16] = {
      {0, 0, 0},     {255, 0, 0},    {0, 255, 0},     {0, 0, 255},
      {255, 255, 0}, {255, 0, 255},  {0, 255, 255},   {0, 0, 0},
      {192, 0, 128}, {192, 128, 64}, {255, 128, 0},   {128, 192, 128},
      {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128}};
  const Rgb* c = nullptr;
  if (col >= 1 && col <= 9) c = &kBasic[col - 1];
  if (col >= 101 && col <= 116) c = &kExtended[col - 101];
  return c ? MakeRGB(c->r, c->g, c->b) : 0;
}

namespace {

// col + offset as 32-bit integers add: wrapping, never undefined, for option numbers near the
// integer's limit.
int32_t WrappingAdd(int32_t value, int32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(offset));
}

}  // namespace

int32_t TJGdata::MapColor(int32_t col) const {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return WrappingAdd(col, 101 - 10);
}

int32_t TJGdata::MapLineType(int32_t ltp) const {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return ltp + 1;
  return WrappingAdd(ltp, 31 - 19);
}
