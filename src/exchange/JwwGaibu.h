// JwwGaibu: the exchange object TJGdata.
//
// One object holds everything exchanged with the host CAD: what the host sent in JWC_TEMP.TXT
// (settings, layer tables, text styles, indicated points, selected entities), the output side
// (the attribute state the output commands remember and the buffer of output command lines), and
// an entity store that can be written out in one pass. Its records are in EntityRecords.h, its
// state beside the tables and buffers in ExchangeState.h.
//
// Growable tables are vectors beside an explicit count (EntLineN with EntLine, t_MemN with
// t_Mem); the entity tables keep their storage as EntityTable.h describes. The vector's size is
// the table's length: when an append makes the count c with c % 1000 == 1 the length becomes
// c + 999, so tables grow in blocks of 1000 and never shrink until emptied whole. t_PLine alone
// grows one entry at a time.
//
// The member functions are implemented in several files of this folder, one job each:
// TJGdata.cpp (data model and life cycle), Reader*.cpp (reading the host's file),
// OutputAttributes.cpp, OutputEntities.cpp, OutputSolids.cpp (output commands), Store.cpp (the A_
// attribute operations), StoreEntities.cpp (the A_ entity operations), Emission.cpp and
// EmissionWriters.cpp (writing the store back). The entity kinds, with their tables, counts, names
// and keys, are described once in EntityKinds.h; the fields of each record in RecordFields.h.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/EntityRecords.h"
#include "exchange/EntityTable.h"
#include "exchange/ExchangeState.h"
#include "util/SharedText.h"

// An RGB value of colour 10, in force from the entity at EntNo[from] on.
struct TJwwRgbFrom {
  int32_t from = 0;
  int32_t rgb = 0;
};

// One line of the host's file split into its fields (ReaderLine.h): its bytes (char) or its
// UTF-16 text (char16_t).
template <typename Char>
class ReaderLine;

// Entity kind numbers, shared by the reader, the store and the emission pass; EntityKinds.h
// describes each kind.
enum TJwwKind : int32_t {
  kKindLine = 1,
  kKindCircle = 2,
  kKindArc = 3,
  kKindText = 4,
  kKindPoint = 5,
  kKindMark = 6,
  kKindDim = 7,
  kKindBlock = 8,
  kKindSolid2 = 9,
  kKindSolid3 = 10,
  kKindSolid4 = 11,
  kKindSolidC = 12,
  kKindSolidE = 13,
  kKindSolidO = 14,
  kKindSolidG = 15,
};

// The override arguments a1 to a8 of S_EntAll and S_EntAllp, by name: layer group (a1) and layer
// (a2) apply when they lie in 0..15; colour (a3), line type (a4), width (a5), text colour (a6) and
// "cc" value (a7) apply unless they are -1; solidRgb (a8) fills the solids when colour is 10.
struct EmissionOverrides {
  int32_t layerGroup = -1;
  int32_t layer = -1;
  int32_t colour = -1;
  int32_t lineType = -1;
  int32_t width = -1;
  int32_t textColour = -1;
  int32_t textCc = -1;
  int32_t solidRgb = 0;
};

class TJGdata : public TJwwExchangeSettings, private TJwwAttributeState {
  // Test code reads the private attribute state through this accessor.
  friend struct TJGdataTestAccess;

  void SetSlCol(int32_t rgb);  // w_SlCol.value, noted in SlColFrom

 public:
  // The drawing and current settings, layer tables, indicated points, the held dimension line
  // and the display colours come from TJwwExchangeSettings (ExchangeState.h), the attribute
  // state from TJwwAttributeState.

  // ---- Entity store -----------------------------------------------------------------------------
  int32_t EntN = 0;
  EntityTable<TJwwEntNo> EntNo;  // one entry per stored entity, in arrival order
  int32_t EntLineN = 0;
  EntityTable<TJwwEntLine> EntLine;
  int32_t EntCircN = 0;
  EntityTable<TJwwEntCircle> EntCirc;
  int32_t EntArcN = 0;
  EntityTable<TJwwEntArc> EntArc;
  int32_t EntTextN = 0;
  EntityTable<TJwwEntText> EntText;
  int32_t EntPntN = 0;
  EntityTable<TJwwEntPnt> EntPnt;
  int32_t EntMarkN = 0;
  EntityTable<TJwwEntMark> EntMark;
  int32_t EntDimN = 0;
  EntityTable<TJwwEntDim> EntDim;
  int32_t EntBlkN = 0;
  EntityTable<TJwwEntBlk> EntBlk;
  int32_t EntSld2N = 0;
  EntityTable<TJwwEntSld2> EntSld2;
  int32_t EntSld3N = 0;
  EntityTable<TJwwEntSld3> EntSld3;
  int32_t EntSld4N = 0;
  EntityTable<TJwwEntSld4> EntSld4;
  int32_t EntSldCN = 0;
  EntityTable<TJwwEntSldC> EntSldC;
  int32_t EntSldEN = 0;
  EntityTable<TJwwEntSldC> EntSldE;
  int32_t EntSldON = 0;
  EntityTable<TJwwEntSldD> EntSldO;
  int32_t EntSldGN = 0;
  EntityTable<TJwwEntSldD> EntSldG;

  // ---- Output buffers ---------------------------------------------------------------------------
  int32_t t_MemN = 0;
  std::vector<std::u16string> t_Mem;  // output command lines 0 .. t_MemN - 1
  int32_t t_PLineN = 0;
  std::vector<TJwwPLine> t_PLine;  // segments of the polyline being collected

  // ---- Colour 10 over the entity store ----------------------------------------------------------
  // Every RGB value given to colour 10 ("lc10 ", A_SCol), with the count of entities stored before
  // it: the host draws an entity of colour 10 in the last value given before the entity. Solids
  // keep theirs in their record; the preview looks the others' up here.
  std::vector<TJwwRgbFrom> SlColFrom;
  int32_t RgbOfColour10(int32_t order) const;  // for the entity at EntNo[order]

  // ---- Life cycle and shared routines (TJGdata.cpp) ---------------------------------------------
  TJGdata();
  ~TJGdata();
  TJGdata(const TJGdata&) = delete;
  TJGdata& operator=(const TJGdata&) = delete;

  void DataInit();  // every field to its initial value; resets a used object
  void DataFree();  // releases every table's storage; counts unchanged
  // Takes every field of `from` except the entity store and the output buffers: the drawing and
  // current settings, layer tables, indicated points and the output attribute state. The copy
  // writes the very commands `from` would write, without the cost of the host's entities.
  void CopyStateWithoutEntities(const TJGdata& from);
  void SetEntNo(int32_t a_yn, int32_t a_no);
  void SetEntAttr(TJwwEntAttr& at) const;
  static void CopyEntAttr(TJwwEntAttr& a1, const TJwwEntAttr& a2);
  static int32_t GetColorDisp(int32_t col);  // host colour code -> RGB value, 0 when unknown

  // ---- Reader (Reader*.cpp) ---------------------------------------------------------------------
  bool OpenTempFile(const std::u16string& fn);  // true when a file was read
  // Reads text already decoded from such a file, line by line through the same rules (the file's
  // encoding and the tables' reservation are the caller's).
  void ReadTempText(std::u16string_view text);

  // ---- Output buffer and attribute commands (OutputAttributes.cpp) ------------------------------
  bool SaveTempFile(const std::u16string& fn);  // true when the whole file was written
  void S_Init();
  void SendMem(std::u16string_view s);
  void S_Comment(std::u16string_view s);
  void S_Area();
  void S_LGrp(int32_t lgrp);
  void S_Lay(int32_t lay);
  void S_Col(int32_t col, int32_t mode);
  void S_Ltp(int32_t ltp, int32_t mode);
  void S_Wid(int32_t wid);
  void S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
  void S_Mbs(int32_t mbs);
  void S_Font(const SharedText& fnt);
  void S_PCol(int32_t col, int32_t mode);
  void S_SCol(int32_t col);
  void S_SColRGB(int32_t r, int32_t g, int32_t b);
  void S_Attr(int32_t att);
  void S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5);
  void S_Attr(int32_t at1, int32_t at2, int32_t at3, int32_t at4, int32_t at5);

  // ---- Entity commands (OutputEntities.cpp) -----------------------------------------------------
  void S_Line(double x1, double y1, double x2, double y2);
  void S_PLineStart();
  void S_PLineEnd();
  void S_PLineSet(double px1, double py1, double px2, double py2);
  void S_PLine();
  void S_PLineReset();
  void S_Ten(double x, double y);
  void S_Mark(double x, double y, double bai, double ang, int32_t cod);
  void S_Circle(double x, double y, double r);
  void S_Arc(double x, double y, double r, double sa, double ea, double h, double ka);
  void S_Text(int32_t no, double x1, double y1, double x2, double y2, std::u16string_view m);
  void S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);

  // ---- Solid commands (OutputSolids.cpp) --------------------------------------------------------
  void S_Solid2(double x1, double y1, double x2, double y2);
  void S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3);
  void S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
  void S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                int32_t cod);
  void S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                int32_t cod);
  void S_SolidO(double x, double y, double r, double h, double ka, double sa, double da, double ri);
  void S_SolidG(double x, double y, double r, double h, double ka, double sa, double da, double ri);

  // ---- Emission (Emission.cpp) ------------------------------------------------------------------
  void S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7,
                int32_t a8);
  void S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6, int32_t a7,
                 int32_t a8);
  void StopJwwGaibu();  // empties the output buffer after an Esc stop

  // ---- Store attribute operations (Store.cpp) ---------------------------------------------------
  void A_LGrp(int32_t lgrp);
  void A_Lay(int32_t lay);
  void A_Col(int32_t col, int32_t mode);
  void A_Ltp(int32_t ltp, int32_t mode);
  void A_Wid(int32_t wid);
  void A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode);
  void A_Mbs(int32_t mbs);
  void A_Font(std::u16string_view fnt);
  void A_PCol(int32_t col, int32_t mode);
  void A_SCol(int32_t col);
  void A_SColRGB(int32_t r, int32_t g, int32_t b);
  void A_Attr(int32_t att);

  // ---- Store entity operations (StoreEntities.cpp): with the current attributes, or with `at`
  void A_Line(double ax1, double ay1, double ax2, double ay2);
  void A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Ten(double ax, double ay);
  void A_Ten(TJwwEntAttr at, double ax, double ay);
  void A_Mark(double ax, double ay, double abai, double aang, int32_t acod);
  void A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang, int32_t acod);
  void A_Circle(double ax, double ay, double ar);
  void A_Circle(TJwwEntAttr at, double ax, double ay, double ar);
  void A_Arc(double ax, double ay, double ar, double asa, double aea, double ah, double aka);
  void A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea, double ah,
             double aka);
  void A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2, std::u16string_view am);
  void A_Text(TJwwEntAttr at, int32_t ano, double ax1, double ay1, double ax2, double ay2,
              std::u16string_view am);
  void A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1, double tx2,
             double ty2, std::u16string_view m);
  void A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
             double tx2, double ty2, std::u16string_view m);
  void A_Solid2(double ax1, double ay1, double ax2, double ay2);
  void A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2);
  void A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3);
  void A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3);
  void A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3, double ax4,
                double ay4);
  void A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                double ay3, double ax4, double ay4);
  void A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int32_t acod);
  void A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, int32_t acod);
  void A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                int32_t acod);
  void A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, int32_t acod);
  void A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, double ari);
  void A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa, double ada,
                double ari);
  void A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka, double asa,
                double ada, double ari);

 private:
  int32_t MapColor(int32_t col) const;     // option colour number -> colour code (mode 1)
  int32_t MapLineType(int32_t ltp) const;  // option line-type number -> line-type code (mode 1)

  // ---- Reader internals (Reader*.cpp) -----------------------------------------------------------
  // ParseLine splits one line of the host's file (ReaderLine.h) and tries the rule groups in
  // order; each group returns true when one of its rules took the line. The rules read a line as
  // bytes and as UTF-16 text alike (Char: char or char16_t).
  void ParseLine(std::u16string_view s);
  template <typename Char>
  void ParseSplitLine(const ReaderLine<Char>& f);
  void ReserveReadTables(const std::u16string& fn);
  template <typename Char>
  bool ReadSettingLine(const ReaderLine<Char>& f);  // drawing settings, styles, names
  // Layer, colour, line type, width, text style and font, attribute bits, point colour.
  template <typename Char>
  bool ReadAttributeLine(const ReaderLine<Char>& f);
  template <typename Char>
  void ReadTextStyleLine(const ReaderLine<Char>& f);
  template <typename Char>
  void ReadFontLine(const ReaderLine<Char>& f);
  template <typename Char>
  bool ReadGroupingLine(const ReaderLine<Char>& f);  // "pl", "msg", "#", "hp", "hhp"
  template <typename Char>
  void ReadIndicatedPoint(const ReaderLine<Char>& f);
  template <typename Char>
  void ReadEntityLine(const ReaderLine<Char>& f);  // the selected entities
  template <typename Kind>
  auto& AppendReadEntity(const Kind& kind);  // Kind: an entry of kEntityKinds (EntityKinds.h)
  void EndReadEntity(bool keepGroups);
  template <typename Char>
  void ReadText(const ReaderLine<Char>& f, int32_t no);
  template <typename Char>
  void ReadSegment(const ReaderLine<Char>& f);
  template <typename Char>
  void ReadCornerSolid(const ReaderLine<Char>& f);

  // ---- Store internals (StoreEntities.cpp) ------------------------------------------------------
  // The style fields of a new text (cc, cn, sizes, colour, font) from the attribute state: a
  // numbered style brings its own sizes and colour. The reader's texts take them the same way.
  void SetEntText(TJwwEntText& t) const;

  // ---- Emission internals (EmissionWriters.cpp) -------------------------------------------------
  // Calls the writer of the entry's kind with the record the entry names; an entry that names no
  // stored record is skipped.
  void S_EntEntry(const TJwwEntNo& e, const EmissionOverrides& o);
  // The writer of kind K, given its stored record and the pass's overrides: one per kind, or the
  // emission does not compile.
  template <TJwwKind K, typename Record>
  void S_EntKind(const Record& record, const EmissionOverrides& o);
  // A line of the polyline pass, as if at position p of the order table, with c the open
  // polyline's curve number (0 for none): true when the polyline stays open after it.
  bool S_EntLineP(const TJwwEntLine& l, int32_t p, int32_t& c, const EmissionOverrides& o);
};

// Appends one record to a growable table by the blocks-of-1000 rule: increments count, grows the
// table to count + 999 entries when count % 1000 == 1, and returns the new last record. The
// storage behind the length at least doubles when it runs out, so that a table of many blocks is
// not copied once per block.
template <typename Table>
typename Table::reference AppendToTable(Table& table, int32_t& count) {
  ++count;
  if (count % 1000 == 1) {
    const size_t length = static_cast<size_t>(count) + 999;
    if (table.capacity() < length) table.reserve(std::max(length, 2 * table.capacity()));
    table.resize(length);
  }
  return table[static_cast<size_t>(count) - 1];
}
