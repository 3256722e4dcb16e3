/*
 * Reads glyph outlines through GDI from a font selected into a memory device context, and passes
 * them on in fractions of an em. OpenJapaneseFont picks the face and hands the context and font to
 * a provider, which owns them from then on. For each character the provider asks GDI for the size
 * of the native outline, fetches it into a buffer and decodes its contours into an OutlineBuilder.
 */
#include <windows.h>

#include <vector>

#include "preview/font/SystemFont.h"

namespace preview {

namespace {

// Outlines are read from a font of this many pixels an em, fine enough that their points need
// no hinting and their curves keep their shape.
constexpr int kEmPx = 1024;
constexpr const wchar_t* kFaces[] = {L"MS Gothic", L"IPAGothic", L"Noto Sans CJK JP"};

// Fract counts 65536ths of a pixel: value 512 with fract 32768 is 512.5 pixels, and 512.5 / 1024
// is about 0.5005 em.
double Value(FIXED f) {
  return (f.value + f.fract / 65536.0) / kEmPx;
}

Pt Em(const POINTFX& p) {
  return {Value(p.x), Value(p.y)};
}

class GdiProvider : public GlyphProvider {
 public:
  GdiProvider(HDC dc, HFONT font) : dc_(dc), font_(font), previous_(SelectObject(dc, font)) {}
  ~GdiProvider() override {
    // The old font goes back in first, because GDI does not delete a font that is still selected
    // into a context.
    SelectObject(dc_, previous_);
    DeleteObject(font_);
    DeleteDC(dc_);
  }

  bool Load(char32_t character, GlyphOutline& outline) override {
    // GetGlyphIndicesW works on single UTF-16 units, so a character that needs a surrogate pair
    // cannot be looked up.
    if (character > 0xFFFF) return false;
    const wchar_t unit = static_cast<wchar_t>(character);
    WORD index = 0;
    if (GetGlyphIndicesW(dc_, &unit, 1, &index, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR ||
        index == 0xFFFF) {
      return false;
    }
    // FIXED lists fract before value, so {0, 1} is 1.0 and {0, 0} is 0.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS metrics{};
    const UINT format = GGO_NATIVE | GGO_UNHINTED;
    // With no buffer the call only returns the size in bytes needed, and fills in the metrics.
    const DWORD size = GetGlyphOutlineW(dc_, unit, format, &metrics, 0, nullptr, &identity);
    if (size == GDI_ERROR) return false;
    outline.advance = static_cast<double>(metrics.gmCellIncX) / kEmPx;
    if (size == 0) return true;  // a blank
    std::vector<BYTE> buffer(size);
    if (GetGlyphOutlineW(dc_, unit, format, &metrics, size, buffer.data(), &identity) == GDI_ERROR)
      return false;
    Decode(buffer, outline);
    return true;
  }

 private:
  // The contours: each a header, its start point, and runs of lines and quadratic or cubic
  // splines.
  static void Decode(const std::vector<BYTE>& buffer, GlyphOutline& outline) {
    OutlineBuilder build(outline);
    size_t at = 0;
    while (at + sizeof(TTPOLYGONHEADER) <= buffer.size()) {
      const auto* header = reinterpret_cast<const TTPOLYGONHEADER*>(buffer.data() + at);
      const size_t end = std::min(buffer.size(), at + header->cb);
      build.MoveTo(Em(header->pfxStart));
      size_t c = at + sizeof(TTPOLYGONHEADER);
      // TTPOLYCURVE already contains one point, so the size without it is the least a run's header
      // takes.
      while (c + sizeof(TTPOLYCURVE) - sizeof(POINTFX) <= end) {
        const auto* curve = reinterpret_cast<const TTPOLYCURVE*>(buffer.data() + c);
        const size_t count = curve->cpfx;
        // One point is counted in the struct already: 3 points take the struct and 2 more POINTFX.
        // A count of 0 makes this wrap, which the next line catches before next is used.
        const size_t next = c + sizeof(TTPOLYCURVE) + (count - 1) * sizeof(POINTFX);
        if (count == 0 || next > end) break;
        const POINTFX* p = curve->apfx;
        if (curve->wType == TT_PRIM_LINE) {
          for (size_t i = 0; i < count; ++i) build.LineTo(Em(p[i]));
        } else if (curve->wType == TT_PRIM_QSPLINE) {
          // Each point but the last is a control point, and the curve point between two controls
          // is implied at their midpoint. Points A, B, C give a curve with control A ending midway
          // between A and B, then one with control B ending at C.
          for (size_t i = 0; i + 1 < count; ++i) {
            const Pt control = Em(p[i]), after = Em(p[i + 1]);
            const Pt to =
                i + 2 == count ? after : Pt{(control.x + after.x) / 2, (control.y + after.y) / 2};
            build.QuadTo(control, to);
          }
        } else if (curve->wType == TT_PRIM_CSPLINE) {
          for (size_t i = 0; i + 2 < count; i += 3)
            build.CubicTo(Em(p[i]), Em(p[i + 1]), Em(p[i + 2]));
        }
        c = next;
      }
      build.Close();
      // A length of 0 would leave at where it is and repeat this contour forever.
      if (header->cb == 0) break;
      at += header->cb;
    }
  }

  HDC dc_;
  HFONT font_;
  HGDIOBJ previous_;
};

HFONT FontOf(const wchar_t* face) {
  return CreateFontW(-kEmPx, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_TT_ONLY_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, face);
}

}  // namespace

std::unique_ptr<GlyphProvider> OpenJapaneseFont() {
  HDC dc = CreateCompatibleDC(nullptr);
  if (dc == nullptr) return nullptr;
  // The first face the system really has; failing all, whatever it gives for the first.
  for (const wchar_t* face : kFaces) {
    HFONT font = FontOf(face);
    if (font == nullptr) continue;
    // CreateFontW succeeds even for a face that is not installed, so the name of the font really
    // selected tells whether GDI substituted another.
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t chosen[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, chosen);
    SelectObject(dc, previous);
    if (lstrcmpiW(chosen, face) == 0) return std::make_unique<GdiProvider>(dc, font);
    DeleteObject(font);
  }
  HFONT font = FontOf(kFaces[0]);
  if (font == nullptr) {
    DeleteDC(dc);
    return nullptr;
  }
  return std::make_unique<GdiProvider>(dc, font);
}

}  // namespace preview
