// Read and write access to the exchange object's private attribute state, for tests only.
#pragma once

#include <tuple>

#include "exchange/JwwGaibu.h"

struct TJGdataTestAccess {
  TJGdata& jg;
  bool& FlgLGrp() { return jg.w_FlgLGrp; }
  bool& FlgLay() { return jg.w_FlgLay; }
  bool& FlgCol() { return jg.w_FlgCol; }
  bool& FlgLtp() { return jg.w_FlgLtp; }
  bool& FlgWid() { return jg.w_FlgWid; }
  bool& FlgMjs() { return jg.w_FlgMjs; }
  bool& FlgMbs() { return jg.w_FlgMbs; }
  bool& FlgFont() { return jg.w_FlgFont; }
  bool& FlgPCol() { return jg.w_FlgPCol; }
  bool& FlgSCol() { return jg.w_FlgSCol; }
  int32_t& IPNo() { return jg.w_IPNo; }
  int32_t& LGrp() { return jg.w_LGrp; }
  int32_t& Lay() { return jg.w_Lay; }
  int32_t& Col() { return jg.w_Col; }
  int32_t& Ltp() { return jg.w_Ltp; }
  int32_t& Wid() { return jg.w_Wid; }
  int32_t& Mjs() { return jg.w_Mjs; }
  double& MjsW() { return jg.w_MjsW; }
  double& MjsH() { return jg.w_MjsH; }
  double& MjsD() { return jg.w_MjsD; }
  int32_t& MjsC() { return jg.w_MjsC; }
  int32_t& Mbs() { return jg.w_Mbs; }
  SharedText& Font() { return jg.w_Font; }
  int32_t& Attr() { return jg.w_Attr; }
  int32_t& CrvNo() { return jg.w_CrvNo; }
  bool& CrvFl() { return jg.w_CrvFl; }
  bool& DimFl() { return jg.w_DimFl; }
  int32_t& PtCol() { return jg.w_PtCol; }
  int32_t& SlCol() { return jg.w_SlCol; }
  // The whole attribute state, for comparing two objects.
  auto State() const {
    return std::tie(jg.w_FlgLGrp, jg.w_FlgLay, jg.w_FlgCol, jg.w_FlgLtp, jg.w_FlgWid, jg.w_FlgMjs,
                    jg.w_FlgMbs, jg.w_FlgFont, jg.w_FlgPCol, jg.w_FlgSCol, jg.w_IPNo, jg.w_LGrp,
                    jg.w_Lay, jg.w_Col, jg.w_Ltp, jg.w_Wid, jg.w_Mjs, jg.w_MjsW, jg.w_MjsH,
                    jg.w_MjsD, jg.w_MjsC, jg.w_Mbs, jg.w_Font, jg.w_Attr, jg.w_CrvNo, jg.w_CrvFl,
                    jg.w_DimFl, jg.w_PtCol, jg.w_SlCol);
  }
  int32_t MapColor(int32_t col) const { return jg.MapColor(col); }
  int32_t MapLineType(int32_t ltp) const { return jg.MapLineType(ltp); }
  void ParseLine(std::u16string_view line) { jg.ParseLine(line); }
};
