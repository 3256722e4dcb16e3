// The host language under our reader and writer: read arbitrary bytes, emit the store with
// S_EntAll and with S_EntAllp, read that output back and emit it again. Reading our own output
// never fails, and the second emission writes the same entity lines in the same order as the
// first.
//
// One case cannot come back, and is compared one round later instead: a real of the host's file
// that the output cannot write exactly. Reals are written with 15 significant digits, so the
// second read sees the rounded value, and a test that the output or the reader makes with a
// tolerance (coinciding points and corners, zero radii and flattenings, zero directions, marker
// sizes) may decide otherwise on it: two points 3e-10 apart at x = 1e6 are written as the same
// text and come back as one point, and the line between them is dropped. A real just below the
// largest double even rounds out of the range and reads back as 0. For such a file the second
// emission is itself read back and must be written again unchanged: our own output, once
// written, is a fixed point.
#include <initializer_list>
#include <vector>

#include "FuzzSupport.h"
#include "exchange/EntityKinds.h"
#include "util/MyFunc.h"

namespace {

// Attribute, "z" and grouping lines depend on the state the emission starts from; everything
// else is an entity line (or "bz").
bool IsEntityLine(const std::u16string& line) {
  static const char16_t* const kAttributeKeys[] = {u"lg", u"ly", u"lc", u"lt", u"lw",
                                                   u"cn", u"cc", u"pn", u"z"};
  if (line == u"pl" || line == u"#" || line == u"msg") return false;
  for (const char16_t* key : kAttributeKeys) {
    if (line.rfind(key, 0) == 0) return false;
  }
  return true;
}

// A lone surrogate has no UTF-8 form; the file holds U+FFFD in its place.
std::u16string WithLoneSurrogatesReplaced(std::u16string text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF, low = c >= 0xDC00 && c <= 0xDFFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;
    } else if (high || low) {
      text[i] = 0xFFFD;
    }
  }
  return text;
}

std::vector<std::u16string> EntityLines(const TJGdata& jg) {
  std::vector<std::u16string> lines;
  for (int32_t i = 0; i < jg.t_MemN; ++i) {
    const std::u16string& line = jg.t_Mem[static_cast<size_t>(i)];
    if (IsEntityLine(line)) lines.push_back(WithLoneSurrogatesReplaced(line));
  }
  return lines;
}

// A real whose written text reads back as the same value.
bool Exact(std::initializer_list<double> values) {
  for (double v : values) {
    if (ToReal(RealStr(v)) != v) return false;
  }
  return true;
}

// A real whose written text reads back as a value written with the same text: every real but
// those that round out of the range.
bool Stable(std::initializer_list<double> values) {
  for (double v : values) {
    const std::u16string text = RealStr(v);
    if (RealStr(ToReal(text)) != text) return false;
  }
  return true;
}

bool Comes(const TJwwEntLine& e) {
  return Exact({e.x1, e.y1, e.x2, e.y2});
}

bool Comes(const TJwwEntCircle& e) {
  return Stable({e.cx, e.cy}) && Exact({e.cr});
}

bool Comes(const TJwwEntArc& e) {
  return Stable({e.cx, e.cy, e.sa, e.ea, e.ka}) && Exact({e.cr, e.he});
}

bool Comes(const TJwwEntText& e) {
  return Stable({e.x1, e.y1}) && Exact({e.x2, e.y2});
}

bool Comes(const TJwwEntPnt& e) {
  return Stable({e.px, e.py});
}

bool Comes(const TJwwEntMark& e) {
  return Stable({e.px, e.py, e.ang}) && Exact({e.bai});
}

bool Comes(const TJwwEntDim& e) {
  return Comes(e.lin) && Comes(e.txt);
}

// Emission writes no block, so a block has no reals to bring back.
bool Comes(const TJwwEntBlk&) {
  return true;
}

bool Comes(const TJwwEntSld2& e) {
  return Exact({e.x1, e.y1, e.x2, e.y2});
}

bool Comes(const TJwwEntSld3& e) {
  return Exact({e.x1, e.y1, e.x2, e.y2, e.x3, e.y3});
}

bool Comes(const TJwwEntSld4& e) {
  return Exact({e.x1, e.y1, e.x2, e.y2, e.x3, e.y3, e.x4, e.y4});
}

bool Comes(const TJwwEntSldC& e) {
  return Stable({e.cx, e.cy, e.ka, e.sa, e.da}) && Exact({e.cr, e.he});
}

bool Comes(const TJwwEntSldD& e) {
  return Stable({e.cx, e.cy, e.ka, e.sa, e.da}) && Exact({e.cr, e.he, e.ri});
}

// Whether the store's entities come back unchanged from their written lines: every real that a
// tolerance test decides on reads back exactly, and every other one at least as the same text.
bool StoreComesBack(const TJGdata& jg) {
  bool comes = true;
  ForEachKind([&](const auto& kind) {
    const auto& table = TableOf(jg, kind);
    for (int32_t i = 0; comes && i < CountOf(jg, kind); ++i) {
      comes = Comes(table[static_cast<size_t>(i)]);
    }
  });
  return comes;
}

void Emit(TJGdata& jg, bool polylines) {
  jg.S_Init();
  if (polylines) {
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  } else {
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  }
}

// Saves the emission and reads it into next, which must succeed, then emits next the same way.
void ReadBackAndEmit(TJGdata& emitted, TJGdata& next, bool polylines) {
  // UTF-8 keeps every character the output can hold; the ANSI code page would not.
  emitted.MojiCode = true;
  const std::u16string output = fuzzing::ScratchDir() + u"output.txt";
  if (!emitted.SaveTempFile(output)) fuzzing::Fail("the output could not be saved");
  if (!next.OpenTempFile(output)) fuzzing::Fail("our own output could not be read");
  fuzzing::CheckStore(next);
  Emit(next, polylines);
}

void CheckRoundTrip(const std::u16string& input, bool polylines) {
  TJGdata first;
  first.OpenTempFile(input);
  Emit(first, polylines);
  TJGdata second;
  ReadBackAndEmit(first, second, polylines);
  if (StoreComesBack(first)) {
    if (EntityLines(first) != EntityLines(second)) {
      fuzzing::Fail("the second emission's entity lines differ from the first's");
    }
    return;
  }
  TJGdata third;
  ReadBackAndEmit(second, third, polylines);
  if (EntityLines(second) != EntityLines(third)) {
    fuzzing::Fail("our own output, read back and emitted again, changed its entity lines");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string input = fuzzing::ScratchDir() + u"JWC_TEMP.TXT";
  fuzzing::WriteBytes(input, data, size);
  CheckRoundTrip(input, false);
  CheckRoundTrip(input, true);
  return 0;
}
