// JSON primitives of the dump command (UTF-8 output).
//
// Numbers are written exactly and locale-free in their shortest round-trip form; a value that is
// not finite (which the reader never produces) is written as null. Texts are UTF-16 in the
// exchange object: valid surrogate pairs become UTF-8, lone surrogates and control characters
// become \uXXXX escapes, so any text gives valid JSON.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "util/Utf.h"

namespace dump_json {

inline std::string Number(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  const auto result = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, result.ptr);
}

inline std::string Number(int32_t v) {
  return std::to_string(v);
}

inline void AppendEscape(std::string& out, char16_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
  out += buf;
}

// A UTF-16 text as a quoted JSON string.
inline std::string String(std::u16string_view text) {
  std::string out = "\"";
  size_t units;
  for (size_t i = 0; i < text.size(); i += units) {
    const char32_t c = CodePointAt(text, i, units);
    if (IsSurrogate(c)) {
      AppendEscape(out, text[i]);  // a lone surrogate has no UTF-8 form
    } else if (c == u'"') {
      out += "\\\"";
    } else if (c == u'\\') {
      out += "\\\\";
    } else if (c == u'\n') {
      out += "\\n";
    } else if (c == u'\r') {
      out += "\\r";
    } else if (c == u'\t') {
      out += "\\t";
    } else if (c < 0x20) {
      AppendEscape(out, text[i]);
    } else {
      AppendCodePointAsUtf8(c, out);
    }
  }
  out += '"';
  return out;
}

// Writes one JSON object member by member: {"a": 1, "b": "x"}.
class Object {
 public:
  Object() : text_("{") {}
  Object& Add(std::string_view key, const std::string& json) {
    if (text_.size() > 1) text_ += ", ";
    text_ += '"';
    text_ += key;
    text_ += "\": ";
    text_ += json;
    return *this;
  }
  Object& Add(std::string_view key, double v) { return Add(key, Number(v)); }
  Object& Add(std::string_view key, int32_t v) { return Add(key, Number(v)); }
  Object& Add(std::string_view key, bool v) { return Add(key, std::string(v ? "true" : "false")); }
  Object& Add(std::string_view key, std::u16string_view v) { return Add(key, String(v)); }
  std::string Str() const { return text_ + "}"; }

 private:
  std::string text_;
};

}  // namespace dump_json
