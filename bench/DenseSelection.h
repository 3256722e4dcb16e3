// Host files of the kind drafters send, for the benchmarks and the end-to-end run: a dense
// selection close around a small dimension (segments, circles and short Japanese texts at random
// angles, everything within 6.5 m of the points), and a selection of large Japanese texts.
// Deterministic: the same arguments give the same text.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace dense_selection {

// A small deterministic generator, the same on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  double Unit() {  // in [0, 1)
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state_ >> 11) / 9007199254740992.0;
  }
  double Between(double low, double high) { return low + (high - low) * Unit(); }

 private:
  uint64_t state_;
};

inline std::u16string Number(double value) {
  const std::string digits = std::to_string(std::round(value * 1000) / 1000);
  return std::u16string(digits.begin(), digits.end());
}

// The settings of the bundled sample, the two walls of its hall, and a dimension of 35 units
// near them: points 1 to 4 at (1000, 1000), (1020, 1000), (1035, 1000) and (1000, 1020).
inline std::u16string Header() {
  return u"hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\n"
         u"hzs 420 297\nhcw 2 2.5 3 3.5 4 5 6 7 8 10\nhch 2 2.5 3 3.5 4 5 6 7 8 10\n"
         u"hcd 0 0 0.5 0.5 0.5 1 1 1 1 1\nlg0\nly0\nlc2\nlt1\ncn3\n"
         u"hp1 1000 1000\nhp2 1020 1000\nhp3 1035 1000\nhp4 1000 1020\n"
         u"lc3\nci 0 0 3000 0 90 1 0\nci 0 0 4500 0 90 1 0\n";
}

inline const char16_t* Word(Random& random) {
  static constexpr const char16_t* kWords[] = {
      u"壁",    u"柱 C1", u"通り芯", u"洋室",       u"和室 6帖",    u"廊下", u"階段", u"収納",
      u"梁 G2", u"開口",  u"手摺",   u"床下点検口", u"天井高 2400", u"PS",   u"便所", u"玄関"};
  return kWords[static_cast<int>(random.Unit() * std::size(kWords))];
}

inline std::u16string Text(Random& random, double cx, double cy, double reach) {
  const double angle = random.Between(0, 2 * 3.141592653589793);
  return u"ch " + Number(cx + random.Between(-reach, reach)) + u" " +
         Number(cy + random.Between(-reach, reach)) + u" " + Number(std::cos(angle)) + u" " +
         Number(std::sin(angle)) + u" \"" + Word(random) + u"\n";
}

// segments lines up to 300 units long, circles of radius 5 to 200, texts of 3.5 mm paper size
// at random angles, all within 6500 units of the points.
inline std::u16string Dense(int segments = 120000, int circles = 40000, int texts = 40000) {
  Random random(24);
  const double cx = 1000, cy = 1000, reach = 6500;
  std::u16string text = Header();
  text += u"lc1\n";
  for (int i = 0; i < segments; ++i) {
    const double x = cx + random.Between(-reach, reach), y = cy + random.Between(-reach, reach);
    const double angle = random.Between(0, 6.283185307179586), length = random.Between(1, 300);
    text += Number(x) + u" " + Number(y) + u" " + Number(x + length * std::cos(angle)) + u" " +
            Number(y + length * std::sin(angle)) + u"\n";
  }
  text += u"lc5\n";
  for (int i = 0; i < circles; ++i) {
    text += u"ci " + Number(cx + random.Between(-reach, reach)) + u" " +
            Number(cy + random.Between(-reach, reach)) + u" " + Number(random.Between(5, 200)) +
            u"\n";
  }
  text += u"lc2\ncn4\n";
  for (int i = 0; i < texts; ++i) text += Text(random, cx, cy, reach);
  return text;
}

// count texts of 40 mm paper size (2000 units high), spread over 6500 units about the points.
inline std::u16string LargeTexts(int count = 5000) {
  Random random(7);
  std::u16string text = Header();
  text += u"lc2\ncn0 40 40 0 1\n";
  for (int i = 0; i < count; ++i) text += Text(random, 1000, 1000, 6500);
  return text;
}

// A selection of a given make, for measuring the pane on selections it was not tuned to: how many
// entities of each kind, how far they spread about the points, their sizes (segment lengths and
// circle radii, spread evenly on a logarithmic scale from below a pixel to beyond the view), the
// texts' heights in paper millimetres (likewise) at random angles.
struct Shape {
  int segments = 0;
  int circles = 0;
  int arcs = 0;
  int texts = 0;
  int points = 0;
  double spread = 6500;  // entities lie within this many units of the points, either way
  double smallest = 1, largest = 300;
  double lowestTextMm = 3.5, highestTextMm = 3.5;
  uint64_t seed = 1;
};

inline double LogBetween(Random& random, double low, double high) {
  return low * std::pow(high / low, random.Unit());
}

// The selection as a host file: the sample's settings and points, then the kinds in turn, each
// entity placed, sized and turned at random.
inline std::u16string Generated(const Shape& shape) {
  Random random(shape.seed);
  const double cx = 1000, cy = 1000, reach = shape.spread;
  auto place = [&] {
    return Number(cx + random.Between(-reach, reach)) + u" " +
           Number(cy + random.Between(-reach, reach));
  };
  std::u16string text = Header();
  text += u"lc1\n";
  for (int i = 0; i < shape.segments; ++i) {
    const double x = cx + random.Between(-reach, reach), y = cy + random.Between(-reach, reach);
    const double angle = random.Between(0, 6.283185307179586);
    const double length = LogBetween(random, shape.smallest, shape.largest);
    text += Number(x) + u" " + Number(y) + u" " + Number(x + length * std::cos(angle)) + u" " +
            Number(y + length * std::sin(angle)) + u"\n";
  }
  text += u"lc5\n";
  for (int i = 0; i < shape.circles; ++i)
    text +=
        u"ci " + place() + u" " + Number(LogBetween(random, shape.smallest, shape.largest)) + u"\n";
  text += u"lc6\n";
  for (int i = 0; i < shape.arcs; ++i) {
    text += u"ci " + place() + u" " + Number(LogBetween(random, shape.smallest, shape.largest)) +
            u" " + Number(random.Between(0, 360)) + u" " + Number(random.Between(10, 350)) +
            u" 1 0\n";
  }
  text += u"lc2\n";
  for (int i = 0; i < shape.texts; ++i) {
    if (i % 64 == 0) {  // a new height every 64 texts
      const double mm = LogBetween(random, shape.lowestTextMm, shape.highestTextMm);
      text += u"cn0 " + Number(mm) + u" " + Number(mm) + u" 0 1\n";
    }
    text += Text(random, cx, cy, reach);
  }
  text += u"lc3\n";
  for (int i = 0; i < shape.points; ++i) text += u"pt " + place() + u"\n";
  return text;
}

// 200,000 entities of every kind over 40 by 40 km, from 0.01 to 30,000 units, texts from 0.2 to
// 50 mm: from below a pixel to beyond the view at every zoom.
inline std::u16string MixedSizes() {
  Shape mixed;
  mixed.segments = 60000, mixed.circles = 30000, mixed.arcs = 30000, mixed.texts = 60000;
  mixed.points = 20000, mixed.spread = 20000, mixed.smallest = 0.01, mixed.largest = 30000;
  mixed.lowestTextMm = 0.2, mixed.highestTextMm = 50, mixed.seed = 11;
  return Generated(mixed);
}

// 1,000,000 entities of every kind spread over 100 by 100 km, 0.1 to 200 units, texts 1 to 10 mm.
inline std::u16string SpreadMillion() {
  Shape spread;
  spread.segments = 300000, spread.circles = 200000, spread.arcs = 100000;
  spread.texts = 300000, spread.points = 100000, spread.spread = 50000;
  spread.smallest = 0.1, spread.largest = 200, spread.lowestTextMm = 1, spread.highestTextMm = 10;
  spread.seed = 12;
  return Generated(spread);
}

// count entities of five kinds (lines, circles, arcs, texts, points) on a 10-unit grid, 1000 to
// a row, around points of their own at 0 to 4000: the fitted view holds about a fifth of a
// million of them, each smaller than a pixel there but the texts.
inline std::u16string Grid(int count = 1000000) {
  std::u16string text =
      u"hs 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50 50\nlg0\nly0\nlc2\nlt1\ncn3\n"
      u"hp1 0 0\nhp2 2819.077862 1026.060430\nhp3 2250 3897.114317\nhp4 3983.431104 3342.49557\n";
  auto decimal = [](int value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
  };
  for (int i = 0; i < count; ++i) {
    const int x = i % 1000 * 10, y = i / 1000 * 10;
    switch (i % 5) {
      case 0:
        text += decimal(x) + u" " + decimal(y) + u" " + decimal(x + 5) + u" " + decimal(y + 5);
        break;
      case 1:
        text += u"ci " + decimal(x) + u" " + decimal(y) + u" 4";
        break;
      case 2:
        text += u"ci " + decimal(x) + u" " + decimal(y) + u" 4 0 90 1 0";
        break;
      case 3:
        text += u"ch " + decimal(x) + u" " + decimal(y) + u" 1 0 \"A" + decimal(x);
        break;
      default:
        text += u"pt " + decimal(x) + u" " + decimal(y);
    }
    text += u"\n";
  }
  return text;
}

}  // namespace dense_selection
