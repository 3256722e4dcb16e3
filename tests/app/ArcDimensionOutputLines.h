// Reading the exchange object's output lines back in the dimension tests: geometry lines are
// compared by their key and numbers within a tolerance, everything else as exact text.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

namespace dimtest {

inline constexpr double kTolerance = 1e-9;

inline double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}
inline double Degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

// The buffered output lines, in order.
inline std::vector<std::u16string> OutputLines(const TJGdata& jg) {
  return std::vector<std::u16string>(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
}

// Printable form of a line for failure messages (the geometry lines are ASCII).
inline std::string Narrow(const std::u16string& s) {
  std::string out;
  for (char16_t c : s) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// A geometry line split into its key ("" when it starts with a number), its numbers and the text
// after a double quote.
struct GeometryLine {
  std::string key;
  std::vector<double> numbers;
  std::u16string text;
};

inline GeometryLine ParseGeometryLine(const std::u16string& line) {
  GeometryLine parsed;
  std::u16string head = line;
  if (const auto quote = line.find(u'"'); quote != std::u16string::npos) {
    parsed.text = line.substr(quote + 1);
    head = line.substr(0, quote);
  }
  const std::string narrow = Narrow(head);
  std::size_t pos = 0;
  bool first = true;
  while (pos < narrow.size()) {
    std::size_t end = narrow.find(' ', pos);
    if (end == std::string::npos) end = narrow.size();
    const std::string token = narrow.substr(pos, end - pos);
    pos = end + 1;
    if (token.empty()) continue;
    char* stop = nullptr;
    const double value = std::strtod(token.c_str(), &stop);
    if (first && *stop != '\0') {
      parsed.key = token;
    } else {
      EXPECT_EQ(*stop, '\0') << "not a number: " << token;
      parsed.numbers.push_back(value);
    }
    first = false;
  }
  return parsed;
}

// Expects a geometry line with the given key and numbers (each within tol) and text.
inline void ExpectGeometry(const std::u16string& line, const std::string& key,
                           const std::vector<double>& expected, const std::u16string& text = u"",
                           double tol = kTolerance) {
  SCOPED_TRACE("line: " + Narrow(line));
  const GeometryLine parsed = ParseGeometryLine(line);
  EXPECT_EQ(parsed.key, key);
  EXPECT_EQ(parsed.text, text);
  ASSERT_EQ(parsed.numbers.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(parsed.numbers[i], expected[i], tol) << "number " << i;
  }
}

// Expects one output line per entry: an entry with a key or numbers is a geometry line, an entry
// with only text is compared exactly.
struct ExpectedLine {
  std::u16string exact;  // used when key is empty and numbers are empty
  std::string key;
  std::vector<double> numbers;
  std::u16string text;
};

inline ExpectedLine Exact(std::u16string line) {
  return ExpectedLine{std::move(line), "", {}, u""};
}
inline ExpectedLine Geometry(std::string key, std::vector<double> numbers,
                             std::u16string text = u"") {
  return ExpectedLine{u"", std::move(key), std::move(numbers), std::move(text)};
}

inline void ExpectLines(const std::vector<std::u16string>& actual,
                        const std::vector<ExpectedLine>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("output line " + std::to_string(i));
    const ExpectedLine& e = expected[i];
    if (e.key.empty() && e.numbers.empty()) {
      EXPECT_EQ(actual[i], e.exact) << Narrow(actual[i]);
    } else {
      ExpectGeometry(actual[i], e.key, e.numbers, e.text);
    }
  }
}

}  // namespace dimtest
