// Reading the exchange object's output lines (as UTF-8) back in the dimension tests: geometry lines
// are compared by their key and numbers within a tolerance, everything else as exact text.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace dimtest {

inline constexpr double kTolerance = 1e-9;

inline double Radians(double degrees) {
  return degrees * std::numbers::pi / 180.0;
}
inline double Degrees(double radians) {
  return radians * 180.0 / std::numbers::pi;
}

// A geometry line split into its key ("" when it starts with a number), its numbers and the text
// after a double quote.
struct GeometryLine {
  std::string key;
  std::vector<double> numbers;
  std::string text;
};

inline GeometryLine ParseGeometryLine(const std::string& line) {
  GeometryLine parsed;
  std::string narrow = line;
  if (const auto quote = line.find('"'); quote != std::string::npos) {
    parsed.text = line.substr(quote + 1);
    narrow = line.substr(0, quote);
  }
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
inline void ExpectGeometry(const std::string& line, const std::string& key,
                           const std::vector<double>& expected, const std::string& text = "",
                           double tol = kTolerance) {
  SCOPED_TRACE("line: " + line);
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
  std::string exact;  // used when key is empty and numbers are empty
  std::string key;
  std::vector<double> numbers;
  std::string text;
};

inline ExpectedLine Exact(std::string line) {
  return ExpectedLine{std::move(line), "", {}, ""};
}
inline ExpectedLine Geometry(std::string key, std::vector<double> numbers, std::string text = "") {
  return ExpectedLine{"", std::move(key), std::move(numbers), std::move(text)};
}

inline void ExpectLines(const std::vector<std::string>& actual,
                        const std::vector<ExpectedLine>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("output line " + std::to_string(i));
    const ExpectedLine& e = expected[i];
    if (e.key.empty() && e.numbers.empty()) {
      EXPECT_EQ(actual[i], e.exact);
    } else {
      ExpectGeometry(actual[i], e.key, e.numbers, e.text);
    }
  }
}

}  // namespace dimtest
