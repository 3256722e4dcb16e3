#include "ui/win32/PaneText.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "ui/win32/WideText.h"

namespace ui {

namespace {

// Characters up to this height are kept; texts with taller ones are drawn otherwise.
constexpr double kLargestPx = 128.0;
// Steps in which sizes (1/8 pixel), directions (1/10 degree) and stretches (1/64) are told apart.
constexpr double kSizeSteps = 8.0, kTurnSteps = 10.0, kStretchSteps = 64.0;
// The kept characters' coverage is dropped and built anew beyond this many bytes.
constexpr size_t kMostGlyphBytes = size_t{32} << 20;
constexpr int kFullCoverage = 64;

FIXED Fixed(double value) {
  const long units = std::lround(value * 65536.0);
  FIXED fixed;
  fixed.value = static_cast<short>(units >> 16);
  fixed.fract = static_cast<WORD>(units & 0xFFFF);
  return fixed;
}

// A direction in steps, counter-clockwise from 0 up to a whole turn.
int Turn(double angleDeg) {
  const long whole = std::lround(360.0 * kTurnSteps);
  return static_cast<int>((std::lround(std::remainder(angleDeg, 360.0) * kTurnSteps) + whole) %
                          whole);
}

// The characters' transformation from the font's pixels: widened by across along the
// baseline, scaled by up across it, turned counter-clockwise (y axis up, as characters are).
MAT2 Shape(double across, double up, double cosine, double sine) {
  MAT2 shape;
  shape.eM11 = Fixed(across * cosine);
  shape.eM12 = Fixed(across * sine);
  shape.eM21 = Fixed(-up * sine);
  shape.eM22 = Fixed(up * cosine);
  return shape;
}

// The part of a kept character's key that tells its style: stretch, direction and size in bits
// 16, 36 and 48; the character's code unit fills bits 0 to 15.
uint64_t StyleKey(double size, int turn, double stretch) {
  return (static_cast<uint64_t>(std::lround(size * kSizeSteps)) << 48) |
         (static_cast<uint64_t>(turn) << 36) |
         (static_cast<uint64_t>(std::lround(stretch * kStretchSteps)) << 16);
}

}  // namespace

PaneTextWriter::PaneTextWriter(std::wstring face)
    : dc_(CreateCompatibleDC(nullptr)), face_(std::move(face)) {}

PaneTextWriter::~PaneTextWriter() {
  if (dc_ != nullptr) DeleteDC(dc_);
  for (auto& [height, font] : fonts_) DeleteObject(font);
}

void PaneTextWriter::Select(int height) {
  if (height == selected_) return;
  auto found = fonts_.find(height);
  if (found == fonts_.end()) {
    LOGFONTW spec{};
    spec.lfHeight = -height;  // the characters' height, as the drawing gives it
    spec.lfWeight = FW_NORMAL;
    spec.lfCharSet = DEFAULT_CHARSET;
    spec.lfOutPrecision = OUT_TT_PRECIS;
    spec.lfQuality = ANTIALIASED_QUALITY;
    face_.copy(spec.lfFaceName, LF_FACESIZE - 1);
    found = fonts_.emplace(height, CreateFontIndirectW(&spec)).first;
  }
  SelectObject(dc_, found->second);
  selected_ = height;
}

// The distance from the text's start to the end of each character at the selected height.
bool PaneTextWriter::MeasureEnds(const std::u16string& text) {
  ends_.assign(text.size(), 0);
  SIZE whole{};
  return GetTextExtentExPointW(dc_, Wide(text), static_cast<int>(text.size()), 0, nullptr,
                               ends_.data(), &whole) != FALSE &&
         ends_.back() > 0;
}

const PaneTextWriter::Glyph& PaneTextWriter::GlyphFor(char16_t unit, uint64_t key,
                                                      const MAT2& shape) {
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  if (glyphBytes_ > kMostGlyphBytes) {
    glyphs_.clear();
    glyphBytes_ = 0;
  }
  Glyph& glyph = glyphs_[key];
  GLYPHMETRICS metrics{};
  const DWORD bytes = GetGlyphOutlineW(dc_, unit, GGO_GRAY8_BITMAP, &metrics, 0, nullptr, &shape);
  if (bytes == GDI_ERROR || bytes == 0) return glyph;  // a blank, or a character the face lacks
  glyph.coverage.resize(bytes);
  if (GetGlyphOutlineW(dc_, unit, GGO_GRAY8_BITMAP, &metrics, bytes, glyph.coverage.data(),
                       &shape) == GDI_ERROR) {
    glyph.coverage.clear();
    return glyph;
  }
  glyph.left = metrics.gmptGlyphOrigin.x;
  glyph.top = metrics.gmptGlyphOrigin.y;
  glyph.width = static_cast<int>(metrics.gmBlackBoxX);
  glyph.height = static_cast<int>(metrics.gmBlackBoxY);
  glyph.stride = (glyph.width + 3) & ~3;  // rows are padded to whole double words
  if (static_cast<size_t>(glyph.stride) * glyph.height > bytes) glyph.height = 0;
  glyphBytes_ += bytes;
  return glyph;
}

void PaneTextWriter::Blend(const PanePixels& target, const Glyph& glyph, int x, int y, int rgb) {
  const int ink[3] = {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF};
  const int left = x + glyph.left, top = y - glyph.top;
  const int fromRow = std::max(0, -top), toRow = std::min(glyph.height, target.height - top);
  const int fromCol = std::max(0, -left), toCol = std::min(glyph.width, target.width - left);
  for (int row = fromRow; row < toRow; ++row) {
    const uint8_t* cover = glyph.coverage.data() + static_cast<size_t>(row) * glyph.stride;
    uint32_t* line = target.words + static_cast<size_t>(top + row) * target.width + left;
    for (int col = fromCol; col < toCol; ++col) {
      const int c = std::min<int>(cover[col], kFullCoverage);
      if (c == 0) continue;
      uint32_t word = line[col];
      uint32_t mixed = 0;
      for (int channel = 0; channel < 3; ++channel) {
        const int shift = 16 - 8 * channel;  // red, green, blue
        const int was = static_cast<int>((word >> shift) & 0xFF);
        const int now =
            (was * (kFullCoverage - c) + ink[channel] * c + kFullCoverage / 2) / kFullCoverage;
        mixed |= static_cast<uint32_t>(now) << shift;
      }
      line[col] = mixed;
    }
  }
}

bool PaneTextWriter::Write(const PanePixels& target, const std::u16string& text, double x, double y,
                           double sizePx, double angleDeg, double lengthPx, int rgb) {
  if (target.words == nullptr || text.empty() || !(sizePx > 0.0)) return true;
  if (sizePx > kLargestPx) return false;
  const double size = std::max(1.0, std::round(sizePx * kSizeSteps)) / kSizeSteps;
  const int height = std::max(1, static_cast<int>(std::lround(size)));
  Select(height);
  if (!MeasureEnds(text)) return true;
  const double shrink = size / height;  // from the font's whole pixels to the text's size
  const double exactStretch = lengthPx > 0.0 ? lengthPx / (ends_.back() * shrink) : 1.0;
  // The characters' shapes take the stretch in steps, so that they are kept; their places take
  // it exactly, so that the text ends where its length says.
  const double stretch = std::max(1.0, std::round(exactStretch * kStretchSteps)) / kStretchSteps;
  if (size * stretch > 4 * kLargestPx) return false;
  const int turn = Turn(angleDeg);
  const double radians = turn / kTurnSteps * std::numbers::pi / 180.0;
  const double cosine = std::cos(radians), sine = std::sin(radians);
  const MAT2 shape = Shape(shrink * stretch, shrink, cosine, sine);
  const uint64_t style = StyleKey(size, turn, stretch);

  // Each character's pen point is where the ones before it end, along the turned baseline.
  const double advance = shrink * exactStretch;
  double along = 0.0;
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph& glyph = GlyphFor(text[i], style | text[i], shape);
    if (!glyph.coverage.empty()) {
      const int penX = static_cast<int>(std::lround(x + along * cosine));
      const int penY = static_cast<int>(std::lround(y - along * sine));
      Blend(target, glyph, penX, penY, rgb);
    }
    along = ends_[i] * advance;
  }
  return true;
}

}  // namespace ui
