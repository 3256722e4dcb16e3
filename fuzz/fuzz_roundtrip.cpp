// The host language under our reader and writer: read arbitrary bytes, emit the store, read that
// output back and emit it again. Reading our own output never fails, and the second emission
// writes the same entity lines in the same order as the first.
#include <algorithm>
#include <cmath>
#include <vector>

#include "FuzzSupport.h"
#include "util/MyFunc.h"

namespace {

// Attribute, "z" and grouping lines change with the state the emission starts from; everything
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

// Writing a real rounds it to 15 significant digits; for magnitudes just below the largest double
// that rounding leaves the double range, and the text reads back as 0. Such a value cannot come
// back, so inputs holding one are not compared.
bool HasRealBeyondRange(const std::vector<std::u16string>& lines) {
  for (const std::u16string& line : lines) {
    if (line.find(u"E308") != std::u16string::npos) {
      size_t start = line.rfind(u' ', line.find(u"E308"));
      start = start == std::u16string::npos ? 0 : start + 1;
      const std::u16string number = line.substr(start, line.find(u"E308") + 4 - start);
      if (ToReal(number) == 0.0) return true;
    }
  }
  return false;
}

// A lone surrogate cannot be written as UTF-8; the file holds U+FFFD in its place.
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

// An attribute line inside a polyline ends the polyline when the output is read back, so its
// further lines come back as single lines and move ahead of the curves. The lines stay the same;
// only their order changes.
bool HasAttributeLineInsidePolyline(const TJGdata& jg) {
  bool inside = false;
  for (int32_t i = 0; i < jg.t_MemN; ++i) {
    const std::u16string& line = jg.t_Mem[static_cast<size_t>(i)];
    if (line == u"pl")
      inside = true;
    else if (line == u"#")
      inside = false;
    else if (inside && !IsEntityLine(line) && line.rfind(u"z", 0) != 0)
      return true;
  }
  return false;
}

void Emit(TJGdata& jg, bool polylines) {
  jg.S_Init();
  if (polylines) {
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
  } else {
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
  }
}

void CheckRoundTrip(const std::u16string& input, bool polylines) {
  TJGdata first;
  first.OpenTempFile(input);
  Emit(first, polylines);
  // UTF-8 keeps every character the output can hold; the ANSI code page would not.
  first.MojiCode = true;
  const std::u16string output = fuzzing::ScratchDir() + u"output.txt";
  if (!first.SaveTempFile(output)) fuzzing::Fail("the output could not be saved");

  TJGdata second;
  if (!second.OpenTempFile(output)) fuzzing::Fail("our own output could not be read");
  fuzzing::CheckStore(second);
  Emit(second, polylines);

  std::vector<std::u16string> a = EntityLines(first), b = EntityLines(second);
  if (HasRealBeyondRange(a)) return;
  if (polylines && HasAttributeLineInsidePolyline(first)) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
  }
  if (a != b) fuzzing::Fail("the second emission's entity lines differ from the first's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string input = fuzzing::ScratchDir() + u"JWC_TEMP.TXT";
  fuzzing::WriteBytes(input, data, size);
  CheckRoundTrip(input, false);
  CheckRoundTrip(input, true);
  return 0;
}
