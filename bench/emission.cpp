// Times the store's emission on a large store: S_EntAll writes it in arrival order, S_EntAllp
// groups the lines of each curve into one polyline. The grouped pass should cost at most about
// twice the plain one, however the curves' lines are spread over the order table.
//
// The store: 200,000 entities, half of them the lines of 20,000 curves of five lines each. The
// curves are interleaved as badly as possible: consecutive curve lines belong to different curves,
// so every curve spans almost the whole order table, with other kinds between its lines.
//
// Then the texts of one long font: 7,500 texts under a name of 150,000 characters, and twice both.
// The font is written once and each text only checks that it is still in force, so twice the
// input should cost about twice the time.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/JwwGaibu.h"

namespace {

constexpr int32_t kEntities = 200000;
constexpr int32_t kCurves = 20000;
constexpr int kRuns = 5;

void FillStore(TJGdata& jg) {
  int32_t curveLine = 0;
  for (int32_t i = 0; i < kEntities; ++i) {
    const double x = i % 1000, y = i / 1000;
    TJwwEntAttr at{0, i % 3, i % 5, 1 + i % 4, 1, 0, 0};
    if (i % 2 == 0) {
      jg.A_Line(at, x, y, x + 1.25, y + 0.5);
      jg.EntLine[static_cast<size_t>(jg.EntLineN) - 1].CrvNo = 1 + curveLine++ % kCurves;
      continue;
    }
    switch (i % 10) {
      case 1:
        jg.A_Line(at, x, y, x, y + 2);
        break;
      case 3:
        jg.A_Circle(at, x, y, 1.5);
        break;
      case 5:
        jg.A_Ten(at, x, y);
        break;
      case 7:
        jg.A_Text(at, 0, x, y, 1, 0, u"Text");
        break;
      default:
        jg.A_Solid3(at, x, y, x + 1, y, x, y + 1);
    }
  }
}

// Milliseconds of each run of pass on a freshly reset output state, in ascending order.
template <typename Pass>
std::vector<double> Time(TJGdata& jg, Pass pass, int32_t& lines) {
  std::vector<double> ms;
  for (int run = 0; run < kRuns; ++run) {
    jg.StopJwwGaibu();
    jg.S_Init();
    const auto start = std::chrono::steady_clock::now();
    pass();
    const auto stop = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    lines = jg.t_MemN;
  }
  std::sort(ms.begin(), ms.end());
  return ms;
}

// The best time of S_EntAll on a store of `texts` texts under one font of `fontLength` characters.
double TimeTextsUnderOneFont(int32_t fontLength, int32_t texts) {
  TJGdata jg;
  jg.A_Font(std::u16string(static_cast<size_t>(fontLength), u'F'));
  const TJwwEntAttr at{0, 0, 0, 1, 1, 0, 0};
  for (int32_t i = 0; i < texts; ++i) jg.A_Text(at, 0, i, 0, 1, 0, u"Text");
  int32_t lines = 0;
  const std::vector<double> ms = Time(
      jg, [&] { jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); }, lines);
  return ms.front();
}

}  // namespace

int main() {
  TJGdata jg;
  FillStore(jg);
  int32_t allLines = 0, allpLines = 0;
  const std::vector<double> all = Time(
      jg, [&] { jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); }, allLines);
  const std::vector<double> allp = Time(
      jg, [&] { jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); }, allpLines);

  std::printf("store: %d entities, %d curve lines in %d curves\n", jg.EntN, kEntities / 2, kCurves);
  std::printf("S_EntAll : best %8.2f ms, median %8.2f ms, %d lines\n", all.front(), all[kRuns / 2],
              allLines);
  std::printf("S_EntAllp: best %8.2f ms, median %8.2f ms, %d lines\n", allp.front(),
              allp[kRuns / 2], allpLines);
  std::printf("S_EntAllp / S_EntAll (medians): %.2f\n", allp[kRuns / 2] / all[kRuns / 2]);

  const double once = TimeTextsUnderOneFont(150000, 7500);
  const double twice = TimeTextsUnderOneFont(300000, 15000);
  std::printf("7,500 texts under a font of 150,000 characters : best %8.2f ms\n", once);
  std::printf("15,000 texts under a font of 300,000 characters: best %8.2f ms\n", twice);
  std::printf("twice the input / once: %.2f\n", twice / once);
  return 0;
}
