// The exchange object's data model: initial state, release and the small shared routines.
#include <algorithm>
#include <iterator>

#include "exchange/EntityKinds.h"
#include "exchange/JwwGaibu.h"
#include "util/MyFunc.h"

namespace {

// Swapping with a fresh temporary hands the old storage to that temporary, which frees it at the
// end of the statement; clearing a vector would keep its capacity.
template <typename Table>
void EmptyTable(Table& table, int32_t& count) {
  count = 0;
  Table().swap(table);
}

// Unlike EmptyTable this leaves the table's count as it was, so after DataFree the counts no
// longer match the tables until DataInit runs again.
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
  static_cast<TJwwExchangeSettings&>(*this) = TJwwExchangeSettings{};
  static_cast<TJwwAttributeState&>(*this) = TJwwAttributeState{};
  EmptyTable(EntNo, EntN);
  ForEachKind([this](const auto& kind) { EmptyTable(TableOf(*this, kind), CountOf(*this, kind)); });
  EmptyTable(t_Mem, t_MemN);
  EmptyTable(t_PLine, t_PLineN);
  SlColFrom.clear();
}

// Each assignment copies just the one base-class part of `from`, so the entity tables and their
// counts here stay as they are.
void TJGdata::CopyStateWithoutEntities(const TJGdata& from) {
  static_cast<TJwwExchangeSettings&>(*this) = from;
  static_cast<TJwwAttributeState&>(*this) = from;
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

// EntN is the position the next entity will take, so each note says from which entity on a colour
// holds. Positions in SlColFrom must rise strictly, because RgbOfColour10 searches it by halving.
void TJGdata::SetSlCol(int32_t rgb) {
  w_SlCol.value = rgb;
  if (!SlColFrom.empty() && SlColFrom.back().from == EntN) {
    // No entity was added since the last note, so its colour was never used and is replaced; a
    // second note at the same position would break the strict order.
    SlColFrom.back().rgb = rgb;
  } else if (SlColFrom.empty() || SlColFrom.back().rgb != rgb) {
    SlColFrom.push_back(TJwwRgbFrom{EntN, rgb});
  }
}

// With notes {0, A} and {3, B}, order 2 gives A and order 3 gives B.
int32_t TJGdata::RgbOfColour10(int32_t order) const {
  // The last value noted at or before the entity; before any, the initial solid colour 0.
  const auto after = std::upper_bound(SlColFrom.begin(), SlColFrom.end(), order,
                                      [](int32_t o, const TJwwRgbFrom& c) { return o < c.from; });
  return after == SlColFrom.begin() ? 0 : std::prev(after)->rgb;
}

// AppendEntity passes the kind's count before its record is added, so a_no is the record's
// zero-based index in that table.
void TJGdata::SetEntNo(int32_t a_yn, int32_t a_no) {
  AppendToTable(EntNo, EntN) = TJwwEntNo{a_yn, a_no};
}

// Points, marks and texts overwrite Col afterwards, so this has to run before their own colour is
// set.
void TJGdata::SetEntAttr(TJwwEntAttr& at) const {
  at.IPNo = w_IPNo;
  at.LGrp = w_LGrp.value;
  at.Lay = w_Lay.value;
  at.Col = w_Col.value;
  at.Ltp = w_Ltp.value;
  at.Wid = w_Wid.value;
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
  // A code outside both ranges gives 0.
  return c ? MakeRGB(c->r, c->g, c->b) : 0;
}

namespace {

// col + offset as 32-bit integers add: wrapping, never undefined, for option numbers near the
// integer's limit.
int32_t WrappingAdd(int32_t value, int32_t offset) {
  return static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(offset));
}

}  // namespace

// Options from 10 on move to the extended codes: 10 becomes 101 and 25 becomes 116.
int32_t TJGdata::MapColor(int32_t col) const {
  if (col <= 0) return CurCol;
  if (col <= 9) return col;
  return WrappingAdd(col, 101 - 10);
}

// Option 10 becomes 11 and 18 becomes 19, then 19 jumps to 31.
int32_t TJGdata::MapLineType(int32_t ltp) const {
  if (ltp <= 0) return CurLtp;
  if (ltp <= 9) return ltp;
  if (ltp <= 18) return ltp + 1;
  return WrappingAdd(ltp, 31 - 19);
}
