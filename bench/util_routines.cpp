// Benchmark of the utility routines that run once or more per line of the exchange file: reading
// integers and reals, writing reals, and the character tests and measuring of texts.
//
// Each routine is called on a fixed set of typical inputs for a number of rounds (default
// 1,000,000 calls in total per routine) and the mean time per call is printed.
//
// Usage: bench_util_routines [CALLS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "util/MyFunc.h"

namespace {

// Keeps results alive so that the calls are not optimised away.
volatile double sink;

template <typename Inputs, typename Call>
void Measure(const char* name, const Inputs& inputs, long calls, Call call) {
  const auto start = std::chrono::steady_clock::now();
  double total = 0;
  long done = 0;
  while (done < calls) {
    for (const auto& input : inputs) {
      total += call(input);
      ++done;
    }
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  sink = total;
  const double ns = std::chrono::duration<double, std::nano>(elapsed).count() / done;
  std::printf("%-28s %9.1f ns/call  (%ld calls)\n", name, ns, done);
}

}  // namespace

int main(int argc, char** argv) {
  const long calls = argc > 1 ? std::atol(argv[1]) : 1000000;
  const std::vector<std::u16string> integers = {u"0",   u"15",   u"-3",          u"  1024",
                                                u"$1F", u"0x10", u"99999999999", u"12a"};
  const std::vector<std::u16string> reals = {u"1234.567", u"-0.5",          u"1e3", u"-9876.543",
                                             u"0.0001",   u"123456789.123", u"1,5", u"."};
  const std::vector<double> values = {1234.567, -0.5,        1000,    -9876.543,
                                      0.0001,   123456789.1, 1.0 / 3, 1e-12};
  const std::vector<std::u16string> texts = {u"AB", u"\u5BF8\u6CD5 R=1234.568", u"\uFF71\uFF72",
                                             u"\U0001F600x"};
  const std::vector<std::u16string> characters = {u"a", u"\u3042", u"\uFF71", u"\xD83D"};

  Measure("ToInt", integers, calls, [](const std::u16string& s) { return ToInt(s); });
  Measure("ToReal", reals, calls, [](const std::u16string& s) { return ToReal(s); });
  // The reader reads the numbers of a file in UTF-8 or the ANSI code page on their bytes.
  std::vector<std::string> realBytes;
  for (const std::u16string& s : reals) realBytes.emplace_back(s.begin(), s.end());
  Measure("ToReal on bytes", realBytes, calls, [](const std::string& s) { return ToReal(s); });
  Measure("RealStr", values, calls, [](double v) { return RealStr(v).size(); });
  Measure("FixedStr (3 decimals)", values, calls, [](double v) { return FixedStr(v, 3).size(); });
  Measure("GroupedStr (3 decimals)", values, calls,
          [](double v) { return GroupedStr(v, 3).size(); });
  Measure("RoundDecimals", values, calls, [](double v) { return RoundDecimals(v, 3, 2); });
  Measure("TextWidth", texts, calls, [](const std::u16string& s) { return TextWidth(s, 3, 1); });
  Measure("IsHalfWidth", characters, calls, [](const std::u16string& s) { return IsHalfWidth(s); });
  Measure("SurrogateKind", characters, calls,
          [](const std::u16string& s) { return SurrogateKind(s); });
  Measure("StripSpaces", texts, calls,
          [](const std::u16string& s) { return StripSpaces(s).size(); });
  return 0;
}
