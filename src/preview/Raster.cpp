#include "preview/Raster.h"

#include <algorithm>
#include <cmath>

namespace preview {

namespace {

// An edge that rises less than this within the buffer changes no pixel's coverage visibly; its
// slope need not be followed.
constexpr double kFlatEdge = 1e-9;
// Which way an outline's cells become coverage: through a grid over the cells' box, or by sorting
// the cells. The grid costs each pixel of the box (cleared, then passed in the sweep, which skips
// the empty ones quickly); sorting costs each cell (counted into its row, then ordered within it).
// A grid pixel is much the cheaper, so the grid serves while the box holds at most some eight
// pixels per cell, and any box of up to 1024 pixels (32 by 32: a character, a small disc)
// whatever its cells; a long thin outline (a line across the picture) has a large, mostly empty
// box and is sorted. Both figures come from timing the pane (scripts/bench-pane) when the sweep
// began to skip empty pixels.
constexpr size_t kGridAlwaysUpToPixels = 1024;
constexpr size_t kGridPixelsPerCell = 8;

uint32_t Alpha(float value, FillRule rule, float opacity) {
  float a = std::fabs(value);
  if (rule == FillRule::EvenOdd) {
    a = std::fmod(a, 2.0f);
    if (a > 1.0f) a = 2.0f - a;
  } else {
    a = std::min(a, 1.0f);
  }
  return static_cast<uint32_t>(a * opacity * 255.0f + 0.5f);
}

// Blends the run of pixels [from, to) of a row by one coverage.
void BlendSpan(uint32_t* row, int32_t from, int32_t to, uint32_t colour, uint32_t alpha) {
  if (alpha == 0) return;
  for (int32_t x = from; x < to; ++x) BlendPixel(row[x], colour, alpha);
}

}  // namespace

Image::Image(int w, int h, uint32_t fill)
    : width(std::max(w, 0)),
      height(std::max(h, 0)),
      pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

void BlendPixel(uint32_t& pixel, uint32_t colour, uint32_t alpha) {
  if (alpha >= 255) {
    pixel = colour;
    return;
  }
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>((pixel >> shift) & 0xFF);
    const int s = static_cast<int>((colour >> shift) & 0xFF);
    const int mixed = d + ((s - d) * static_cast<int>(alpha) + (s >= d ? 127 : -127)) / 255;
    out |= static_cast<uint32_t>(mixed) << shift;
  }
  pixel = out;
}

void Rasterizer::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  Forget();
}

void Rasterizer::AddEdge(double x0, double y0, double x1, double y1) {
  if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return;
  if (width_ == 0 || height_ == 0 || y0 == y1) return;
  // Down the buffer, the direction kept as the sign of what the edge adds.
  double sign = 1.0;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
    sign = -1.0;
  }
  const double h = height_;
  if (y1 <= 0.0 || y0 >= h) return;
  const double slope = (x1 - x0) / (y1 - y0);  // may be infinite for an all but flat edge
  if (y0 < 0.0) {
    x0 = std::isfinite(slope) ? x0 + (0.0 - y0) * slope : x0;
    y0 = 0.0;
  }
  if (y1 > h) {
    x1 = std::isfinite(slope) ? x1 - (y1 - h) * slope : x1;
    y1 = h;
  }
  if (!(std::isfinite(x0) && std::isfinite(x1)) || y1 - y0 < kFlatEdge) return;
  const double w = width_;
  if (x0 >= 0.0 && x0 <= w && x1 >= 0.0 && x1 <= w) return AddInside(x0, y0, x1, y1, sign);

  // Cut where the edge crosses the buffer's left and right sides. Left of the buffer an edge
  // still covers every pixel of its rows: it counts as lying on the left side. Right of the
  // buffer it covers none.
  double cuts[4] = {0.0, 1.0, 1.0, 1.0};
  int count = 1;
  for (double side : {0.0, w}) {
    if ((x0 < side) != (x1 < side)) cuts[count++] = (side - x0) / (x1 - x0);
  }
  if (count == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
  cuts[count++] = 1.0;
  for (int i = 0; i + 1 < count; ++i) {
    const double ta = cuts[i], tb = cuts[i + 1];
    if (!(tb > ta)) continue;
    double xa = x0 + ta * (x1 - x0), xb = x0 + tb * (x1 - x0);
    const double ya = y0 + ta * (y1 - y0), yb = y0 + tb * (y1 - y0);
    const double middle = xa / 2 + xb / 2;
    if (middle >= w) continue;
    if (middle <= 0.0) {
      xa = xb = 0.0;
    } else {
      xa = std::clamp(xa, 0.0, w);
      xb = std::clamp(xb, 0.0, w);
    }
    AddInside(xa, ya, xb, yb, sign);
  }
}

// An edge inside the buffer, y0 < y1, walked row by row; sign is -1 for an edge that ran upwards.
void Rasterizer::AddInside(double x0, double y0, double x1, double y1, double sign) {
  if (!(y1 > y0)) return;
  const double slope = (x1 - x0) / (y1 - y0);
  const int first = std::clamp(static_cast<int>(std::floor(y0)), 0, height_ - 1);
  const int last = std::clamp(static_cast<int>(std::ceil(y1)) - 1, 0, height_ - 1);
  for (int row = first; row <= last; ++row) {
    const double top = std::max(y0, static_cast<double>(row));
    const double bottom = std::min(y1, static_cast<double>(row) + 1.0);
    if (!(bottom > top)) continue;
    const double xt = std::isfinite(slope) ? x0 + (top - y0) * slope : x0;
    const double xb = std::isfinite(slope) ? x0 + (bottom - y0) * slope : x1;
    AddRowPiece(row, xt, top, xb, bottom, sign);
  }
}

// The part of an edge within one row, from (xa, ya) down to (xb, yb), column by column.
void Rasterizer::AddRowPiece(int row, double xa, double ya, double xb, double yb, double sign) {
  auto column = [this](double x) {
    return std::clamp(static_cast<int>(std::floor(x)), 0, width_ - 1);
  };
  auto add = [&](int c, double x1, double y1, double x2, double y2) {
    const double dy = (y2 - y1) * sign;
    const double right = 1.0 - ((x1 + x2) / 2 - c);
    AddCell(row, c, static_cast<float>(dy * right), static_cast<float>(dy));
  };
  const int ca = column(xa), cb = column(xb);
  if (ca == cb) return add(ca, xa, ya, xb, yb);
  const int step = cb > ca ? 1 : -1;
  const double dydx = (yb - ya) / (xb - xa);
  double x = xa, y = ya;
  for (int c = ca; c != cb; c += step) {
    const double side = step > 0 ? c + 1.0 : static_cast<double>(c);
    const double ys = std::clamp(ya + (side - xa) * dydx, std::min(ya, yb), std::max(ya, yb));
    add(c, x, y, side, ys);
    x = side;
    y = ys;
  }
  add(cb, x, y, xb, yb);
}

void Rasterizer::AddCell(int row, int column, float area, float cover) {
  if (!cells_.empty()) {
    Cell& last = cells_.back();
    if (last.y == row && last.x == column) {
      last.area += area;
      last.cover += cover;
      return;
    }
  } else {
    left_ = right_ = column;
    top_ = bottom_ = row;
  }
  left_ = std::min(left_, column);
  right_ = std::max(right_, column);
  top_ = std::min(top_, row);
  bottom_ = std::max(bottom_, row);
  cells_.push_back(Cell{row, column, area, cover});
}

void Rasterizer::Forget() {
  cells_.clear();
  left_ = top_ = 0;
  right_ = bottom_ = -1;
}

void Rasterizer::Fill(Image& image, uint32_t colour, FillRule rule, float opacity) {
  if (image.width != width_ || image.height != height_ || cells_.empty()) return Forget();
  opacity_ = std::clamp(opacity, 0.0f, 1.0f);
  const size_t boxArea =
      static_cast<size_t>(right_ - left_ + 1) * static_cast<size_t>(bottom_ - top_ + 1);
  if (boxArea <= std::max(kGridAlwaysUpToPixels, kGridPixelsPerCell * cells_.size())) {
    SweepGrid(image, colour, rule);
  } else {
    SweepSorted(image, colour, rule);
  }
  Forget();
}

void Rasterizer::SweepGrid(Image& image, uint32_t colour, FillRule rule) {
  const int32_t across = right_ - left_ + 1, down = bottom_ - top_ + 1;
  grid_.assign(static_cast<size_t>(across) * static_cast<size_t>(down) * 2, 0.0f);
  for (const Cell& c : cells_) {
    const size_t at = (static_cast<size_t>(c.y - top_) * across + (c.x - left_)) * 2;
    grid_[at] += c.area;
    grid_[at + 1] += c.cover;
  }
  for (int32_t y = 0; y < down; ++y) {
    uint32_t* row = image.pixels.data() + static_cast<size_t>(top_ + y) * width_;
    const float* cells = grid_.data() + static_cast<size_t>(y) * across * 2;
    float running = 0.0f;
    for (int32_t x = 0; x < across; ++x) {
      const float area = cells[2 * x];
      if (running != 0.0f || area != 0.0f) {
        if (const uint32_t a = Alpha(running + area, rule, opacity_))
          BlendPixel(row[left_ + x], colour, a);
      }
      running += cells[2 * x + 1];
    }
    // An outline cut at the buffer's right side covers the rest of the row.
    BlendSpan(row, right_ + 1, width_, colour, Alpha(running, rule, opacity_));
  }
}

// Orders the cells by row, then by column within a row: rows by counting (the cells' rows lie
// within the buffer), each row by insertion, as a thin outline's row holds a few cells and its
// edges bring them nearly in order.
void Rasterizer::SortCells() {
  const size_t rows = static_cast<size_t>(bottom_ - top_ + 1);
  rowStarts_.assign(rows + 1, 0);
  for (const Cell& c : cells_) ++rowStarts_[static_cast<size_t>(c.y - top_) + 1];
  for (size_t r = 0; r < rows; ++r) rowStarts_[r + 1] += rowStarts_[r];
  sorted_.resize(cells_.size());
  for (const Cell& c : cells_) sorted_[rowStarts_[static_cast<size_t>(c.y - top_)]++] = c;
  // Each row's start has moved on to the next row's start: the rows now end where they stood.
  size_t begin = 0;
  for (size_t r = 0; r < rows; ++r) {
    const size_t end = rowStarts_[r];
    auto first = sorted_.begin() + static_cast<std::ptrdiff_t>(begin);
    auto last = sorted_.begin() + static_cast<std::ptrdiff_t>(end);
    const auto byColumn = [](const Cell& a, const Cell& b) { return a.x < b.x; };
    if (end - begin > 32) {
      std::sort(first, last, byColumn);
    } else {
      for (auto i = first; i != last; ++i) {
        const Cell cell = *i;
        auto j = i;
        for (; j != first && cell.x < (j - 1)->x; --j) *j = *(j - 1);
        *j = cell;
      }
    }
    begin = end;
  }
  cells_.swap(sorted_);
}

void Rasterizer::SweepSorted(Image& image, uint32_t colour, FillRule rule) {
  SortCells();
  const size_t n = cells_.size();
  size_t i = 0;
  while (i < n) {
    const int32_t y = cells_[i].y;
    uint32_t* row = image.pixels.data() + static_cast<size_t>(y) * width_;
    float running = 0.0f;
    while (i < n && cells_[i].y == y) {
      const int32_t x = cells_[i].x;
      float area = 0.0f, cover = 0.0f;
      for (; i < n && cells_[i].y == y && cells_[i].x == x; ++i) {
        area += cells_[i].area;
        cover += cells_[i].cover;
      }
      if (const uint32_t a = Alpha(running + area, rule, opacity_)) BlendPixel(row[x], colour, a);
      running += cover;
      const int32_t next = (i < n && cells_[i].y == y) ? cells_[i].x : width_;
      if (next > x + 1) BlendSpan(row, x + 1, next, colour, Alpha(running, rule, opacity_));
    }
  }
}

namespace {

// The integral of clamp(t, 0, 1) from 0 to t.
double RampIntegral(double t) {
  if (t <= 0.0) return 0.0;
  return t < 1.0 ? t * t / 2 : t - 0.5;
}

// How much of row r (y from r to r + 1) a band of half-thickness h about the centre y covers,
// averaged while the centre runs evenly from ya to yb.
double RowShare(double ya, double yb, double h, double r) {
  if (std::fabs(yb - ya) < 1e-9) {
    const double y = (ya + yb) / 2;
    return std::clamp(y + h - r, 0.0, 1.0) - std::clamp(y - h - r, 0.0, 1.0);
  }
  const double integral = RampIntegral(yb + h - r) - RampIntegral(ya + h - r) -
                          RampIntegral(yb - h - r) + RampIntegral(ya - h - r);
  return std::clamp(integral / (yb - ya), 0.0, 1.0);
}

}  // namespace

void HairlineCoverage::Reset(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  share_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0.0f);
  touched_.clear();
}

void HairlineCoverage::Add(double ax, double ay, double bx, double by) {
  struct {
    double x, y;
  } a{ax, ay}, b{bx, by};
  // Walks the line's longer axis a pixel column at a time (rows: the axes swapped). Within a
  // column the line is a band of constant thickness across the shorter axis; each pixel takes the
  // exact area of the band over it, the band's ends cut square to the longer axis.
  const bool steep = std::fabs(b.y - a.y) > std::fabs(b.x - a.x);
  if (steep) {
    std::swap(a.x, a.y);
    std::swap(b.x, b.y);
  }
  if (a.x > b.x) std::swap(a, b);
  const int along = steep ? height_ : width_, across = steep ? width_ : height_;
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (!(dx > 0.0) || !std::isfinite(dx) || !std::isfinite(dy)) return;
  const double slope = dy / dx, half = std::hypot(dx, dy) / dx / 2;
  const int first = static_cast<int>(std::max(0.0, std::floor(a.x)));
  const int last = static_cast<int>(std::min(along - 1.0, std::floor(b.x)));
  for (int c = first; c <= last; ++c) {
    const double x0 = std::max(a.x, static_cast<double>(c)), x1 = std::min(b.x, c + 1.0);
    if (!(x1 > x0)) continue;
    const double y0 = a.y + (x0 - a.x) * slope, y1 = a.y + (x1 - a.x) * slope;
    const double low = std::min(y0, y1) - half, high = std::max(y0, y1) + half;
    const int top = static_cast<int>(std::max(0.0, std::floor(low)));
    const int bottom = static_cast<int>(std::min(across - 1.0, std::floor(high)));
    for (int r = top; r <= bottom; ++r) {
      const auto share = static_cast<float>((x1 - x0) * RowShare(y0, y1, half, r));
      if (!(share > 0.0f)) continue;
      const size_t at =
          steep ? static_cast<size_t>(c) * width_ + r : static_cast<size_t>(r) * width_ + c;
      if (share_[at] == 0.0f) touched_.push_back(at);
      share_[at] += share;
    }
  }
}

void HairlineCoverage::Blend(Image& image, uint32_t colour) {
  for (size_t at : touched_) {
    const auto alpha = static_cast<uint32_t>(std::min(share_[at], 1.0f) * 255.0f + 0.5f);
    if (alpha > 0 && at < image.pixels.size()) BlendPixel(image.pixels[at], colour, alpha);
    share_[at] = 0.0f;
  }
  touched_.clear();
}

}  // namespace preview
