// The dump of an exchange object as JSON: what the reader took from the host's file. Kept in a
// header so that the format is tested without running the console program.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "cli/DumpJson.h"
#include "exchange/JwwGaibu.h"

namespace dump_json {

inline std::string Attributes(const TJwwEntAttr& a) {
  return Object()
      .Add("IPNo", a.IPNo)
      .Add("LGrp", a.LGrp)
      .Add("Lay", a.Lay)
      .Add("Col", a.Col)
      .Add("Ltp", a.Ltp)
      .Add("Wid", a.Wid)
      .Add("Attr", a.Attr)
      .Str();
}

inline Object LineFields(const TJwwEntLine& l) {
  Object o;
  o.Add("att", Attributes(l.att)).Add("CrvNo", l.CrvNo);
  o.Add("x1", l.x1).Add("y1", l.y1).Add("x2", l.x2).Add("y2", l.y2);
  return o;
}

inline Object TextFields(const TJwwEntText& t) {
  Object o;
  o.Add("att", Attributes(t.att)).Add("no", t.no).Add("cc", t.cc).Add("cn", t.cn);
  o.Add("mw", t.mw).Add("mh", t.mh).Add("md", t.md);
  o.Add("x1", t.x1).Add("y1", t.y1).Add("x2", t.x2).Add("y2", t.y2);
  o.Add("fo", std::u16string_view(t.fo)).Add("st", std::u16string_view(t.st));
  return o;
}

inline Object CircularSolidFields(const TJwwEntAttr& att, int32_t color, double cx, double cy,
                                  double cr, double he, double ka, double sa, double da) {
  Object o;
  o.Add("att", Attributes(att)).Add("Color", color);
  o.Add("cx", cx).Add("cy", cy).Add("cr", cr).Add("he", he).Add("ka", ka).Add("sa", sa);
  o.Add("da", da);
  return o;
}

// The fields of entity (kind, index), after its "kind" member.
inline Object EntityFields(const TJGdata& jg, int32_t kind, size_t i) {
  switch (kind) {
    case kKindLine:
      return LineFields(jg.EntLine[i]);
    case kKindCircle: {
      const TJwwEntCircle& c = jg.EntCirc[i];
      return Object().Add("att", Attributes(c.att)).Add("cx", c.cx).Add("cy", c.cy).Add("cr", c.cr);
    }
    case kKindArc: {
      const TJwwEntArc& c = jg.EntArc[i];
      Object o;
      o.Add("att", Attributes(c.att)).Add("cx", c.cx).Add("cy", c.cy).Add("cr", c.cr);
      o.Add("sa", c.sa).Add("ea", c.ea).Add("he", c.he).Add("ka", c.ka);
      return o;
    }
    case kKindText:
      return TextFields(jg.EntText[i]);
    case kKindPoint: {
      const TJwwEntPnt& p = jg.EntPnt[i];
      return Object().Add("att", Attributes(p.att)).Add("px", p.px).Add("py", p.py);
    }
    case kKindMark: {
      const TJwwEntMark& m = jg.EntMark[i];
      Object o;
      o.Add("att", Attributes(m.att)).Add("px", m.px).Add("py", m.py);
      o.Add("bai", m.bai).Add("ang", m.ang).Add("cod", m.cod);
      return o;
    }
    case kKindDim: {
      const TJwwEntDim& d = jg.EntDim[i];
      return Object()
          .Add("att", Attributes(d.att))
          .Add("lin", LineFields(d.lin).Str())
          .Add("txt", TextFields(d.txt).Str());
    }
    case kKindBlock: {
      const TJwwEntBlk& b = jg.EntBlk[i];
      return Object()
          .Add("att", Attributes(b.att))
          .Add("px", b.px)
          .Add("py", b.py)
          .Add("nam", std::u16string_view(b.nam));
    }
    case kKindSolid2: {
      const TJwwEntSld2& s = jg.EntSld2[i];
      Object o;
      o.Add("att", Attributes(s.att)).Add("Color", s.Color);
      o.Add("x1", s.x1).Add("y1", s.y1).Add("x2", s.x2).Add("y2", s.y2);
      return o;
    }
    case kKindSolid3: {
      const TJwwEntSld3& s = jg.EntSld3[i];
      Object o;
      o.Add("att", Attributes(s.att)).Add("Color", s.Color);
      o.Add("x1", s.x1).Add("y1", s.y1).Add("x2", s.x2).Add("y2", s.y2);
      o.Add("x3", s.x3).Add("y3", s.y3);
      return o;
    }
    case kKindSolid4: {
      const TJwwEntSld4& s = jg.EntSld4[i];
      Object o;
      o.Add("att", Attributes(s.att)).Add("Color", s.Color);
      o.Add("x1", s.x1).Add("y1", s.y1).Add("x2", s.x2).Add("y2", s.y2);
      o.Add("x3", s.x3).Add("y3", s.y3).Add("x4", s.x4).Add("y4", s.y4);
      return o;
    }
    case kKindSolidC:
    case kKindSolidE: {
      const TJwwEntSldC& s = kind == kKindSolidC ? jg.EntSldC[i] : jg.EntSldE[i];
      return CircularSolidFields(s.att, s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da)
          .Add("fl", s.fl);
    }
    case kKindSolidO:
    case kKindSolidG: {
      const TJwwEntSldD& s = kind == kKindSolidO ? jg.EntSldO[i] : jg.EntSldG[i];
      return CircularSolidFields(s.att, s.Color, s.cx, s.cy, s.cr, s.he, s.ka, s.sa, s.da)
          .Add("ri", s.ri);
    }
  }
  return Object();
}

// The count of the table of each kind, so that an order entry is checked before it is followed.
inline int32_t KindCount(const TJGdata& jg, int32_t kind) {
  const std::array<int32_t, 16> counts = {0,           jg.EntLineN, jg.EntCircN, jg.EntArcN,
                                          jg.EntTextN, jg.EntPntN,  jg.EntMarkN, jg.EntDimN,
                                          jg.EntBlkN,  jg.EntSld2N, jg.EntSld3N, jg.EntSld4N,
                                          jg.EntSldCN, jg.EntSldEN, jg.EntSldON, jg.EntSldGN};
  return kind >= 1 && kind <= 15 ? counts[static_cast<size_t>(kind)] : 0;
}

inline const char* KindName(int32_t kind) {
  static constexpr const char* kNames[16] = {
      "",      "line",   "circle", "arc",    "text",   "point",  "marker", "dimension",
      "block", "solid2", "solid3", "solid4", "solidC", "solidE", "solidO", "solidG"};
  return kind >= 1 && kind <= 15 ? kNames[kind] : "";
}

inline void WriteList(std::ostream& out, const char* key, const std::vector<std::string>& items,
                      bool last = false) {
  out << "  \"" << key << "\": [";
  for (size_t i = 0; i < items.size(); ++i) out << (i ? ",\n    " : "\n    ") << items[i];
  out << (items.empty() ? "]" : "\n  ]") << (last ? "\n" : ",\n");
}

inline void WriteExchange(const TJGdata& jg, std::ostream& out) {
  Object settings;
  settings.Add("MojiCode", jg.MojiCode)
      .Add("ZumenFile", std::u16string_view(jg.ZumenFile))
      .Add("Jikukaku", jg.Jikukaku)
      .Add("ZumenXsize", jg.ZumenXsize)
      .Add("ZumenYsize", jg.ZumenYsize)
      .Add("Zusun", jg.Zusun)
      .Add("AreaX1", jg.AreaX1)
      .Add("AreaY1", jg.AreaY1)
      .Add("AreaX2", jg.AreaX2)
      .Add("AreaY2", jg.AreaY2)
      .Add("WidF", jg.WidF);
  // The "hrgb" numbers up to the last one that is not 0.
  size_t rgbCount = jg.RGB.size();
  while (rgbCount > 0 && jg.RGB[rgbCount - 1] == 0) --rgbCount;
  std::string rgb = "[";
  for (size_t k = 0; k < rgbCount; ++k) rgb += (k ? ", " : "") + Number(jg.RGB[k]);
  settings.Add("RGB", rgb + "]");

  std::string scales = "[";
  for (size_t g = 0; g < jg.LGrpScale.size(); ++g)
    scales += (g ? ", " : "") + Number(jg.LGrpScale[g]);
  scales += "]";

  std::vector<std::string> styles;
  for (int32_t k = 1; k <= 10; ++k) {
    const TJwwMojisyu& m = jg.Mojisyu[static_cast<size_t>(k)];
    styles.push_back(
        Object().Add("no", k).Add("w", m.w).Add("h", m.h).Add("d", m.d).Add("c", m.c).Str());
  }

  Object current;
  current.Add("CurLGrp", jg.CurLGrp)
      .Add("CurLay", jg.CurLay)
      .Add("CurCol", jg.CurCol)
      .Add("CurLtp", jg.CurLtp)
      .Add("CurWid", jg.CurWid)
      .Add("CurMjs", jg.CurMjs)
      .Add("CurMjsW", jg.CurMjsW)
      .Add("CurMjsH", jg.CurMjsH)
      .Add("CurMjsD", jg.CurMjsD)
      .Add("CurMjsC", jg.CurMjsC)
      .Add("CurFont", std::u16string_view(jg.CurFont));

  std::vector<std::string> groups, layers, points, entities;
  for (size_t g = 0; g < jg.LGrpStat.size() && g < jg.LGrpName.size(); ++g) {
    if (jg.LGrpStat[g] == 0 && jg.LGrpName[g].empty()) continue;
    groups.push_back(Object()
                         .Add("LGrp", static_cast<int32_t>(g))
                         .Add("state", jg.LGrpStat[g])
                         .Add("name", std::u16string_view(jg.LGrpName[g]))
                         .Str());
  }
  for (size_t i = 0; i < jg.LayStat.size() && i < jg.LayName.size(); ++i) {
    if (jg.LayStat[i] == 0 && jg.LayName[i].empty()) continue;
    layers.push_back(Object()
                         .Add("LGrp", static_cast<int32_t>(i / 16))
                         .Add("Lay", static_cast<int32_t>(i % 16))
                         .Add("state", jg.LayStat[i])
                         .Add("name", std::u16string_view(jg.LayName[i]))
                         .Str());
  }
  for (size_t n = 1; n < jg.IPoints.size(); ++n) {
    const TJwwIndPoint& p = jg.IPoints[n];
    if (!p.flg) continue;
    points.push_back(Object()
                         .Add("n", static_cast<int32_t>(n))
                         .Add("x", p.x)
                         .Add("y", p.y)
                         .Add("sta", p.sta)
                         .Str());
  }
  for (int32_t e = 0; e < jg.EntN && static_cast<size_t>(e) < jg.EntNo.size(); ++e) {
    const TJwwEntNo& entry = jg.EntNo[static_cast<size_t>(e)];
    if (entry.no < 0 || entry.no >= KindCount(jg, entry.yn)) continue;
    Object fields = EntityFields(jg, entry.yn, static_cast<size_t>(entry.no));
    std::string text = fields.Str();
    // "kind" first, then the record's own members.
    entities.push_back("{\"kind\": \"" + std::string(KindName(entry.yn)) +
                       "\", \"yn\": " + Number(entry.yn) + ", \"index\": " + Number(entry.no) +
                       (text.size() > 2 ? ", " + text.substr(1) : "}"));
  }

  out << "{\n  \"settings\": " << settings.Str() << ",\n";
  out << "  \"LGrpScale\": " << scales << ",\n";
  WriteList(out, "Mojisyu", styles);
  out << "  \"current\": " << current.Str() << ",\n";
  WriteList(out, "layerGroups", groups);
  WriteList(out, "layers", layers);
  out << "  \"IPointN\": " << jg.IPointN << ",\n";
  WriteList(out, "points", points);
  out << "  \"EntN\": " << jg.EntN << ",\n";
  WriteList(out, "entities", entities, true);
  out << "}\n";
}

}  // namespace dump_json
