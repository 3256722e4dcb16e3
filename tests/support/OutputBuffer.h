// The exchange object's output buffer as UTF-8 lines for readable comparisons, and a table of
// output cases: commands given to a fresh object and the lines they must leave.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"
#include "util/Utf.h"

using Lines = std::vector<std::string>;

// The lines in use, t_Mem[from .. t_MemN).
inline Lines BufferLines(const TJGdata& jg, int32_t from = 0) {
  Lines lines;
  for (int32_t i = from; i < jg.t_MemN; ++i) lines.push_back(Utf16ToUtf8(jg.t_Mem[i]));
  return lines;
}

// Collects what each step appends to the buffer.
class BufferWatch {
 public:
  explicit BufferWatch(const TJGdata& jg) : jg_(jg), seen_(jg.t_MemN) {}
  // The lines appended since the previous call (or since construction).
  Lines NewLines() {
    Lines lines = BufferLines(jg_, seen_);
    seen_ = jg_.t_MemN;
    return lines;
  }

 private:
  const TJGdata& jg_;
  int32_t seen_;
};

struct OutputCase {
  const char* what;
  std::function<void(TJGdata&)> write;
  Lines lines;
};

inline void ExpectOutputCases(const std::vector<OutputCase>& cases) {
  for (const OutputCase& c : cases) {
    TJGdata jg;
    c.write(jg);
    EXPECT_EQ(BufferLines(jg), c.lines) << c.what;
  }
}
