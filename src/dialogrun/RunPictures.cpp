/*
 * Each function builds a short-lived PaneShot, which takes the form's current picture and settles
 * the view, then passes both to the SVG writer or the raster renderer.
 */
#include "dialogrun/RunPictures.h"

#include "app/DimensionPreview.h"
#include "preview/Preview.h"

namespace {

// The pane's picture as the form stands, and the view it is drawn in.
class PaneShot {
 public:
  PaneShot(TForm1& form, const preview::PaneView* paneView)
      : preview_(form), picture_(preview_.Current()) {
    // Set before the view, because fitting without a pane view already needs the source.
    source = [this](preview::PictureSink& sink) { preview_.DrawPane(picture_, sink); };
    view = paneView != nullptr ? paneView->Pixels() : preview::FitPicture(source, picture_.fit);
    markScale = paneView != nullptr ? paneView->markScale : 1.0;
  }
  // The source captures this, so a copied shot would still draw through the original's members,
  // even after their end.
  PaneShot(const PaneShot&) = delete;
  PaneShot& operator=(const PaneShot&) = delete;

  preview::PictureSource source;
  preview::PixelView view;
  double markScale = 1.0;

 private:
  // Must stay declared before picture_, which is initialised from it.
  DimensionPreview preview_;
  DimensionPicture picture_;
};

}  // namespace

bool WritePaneSvg(std::ostream& out, TForm1& form, const preview::PaneView* paneView) {
  const PaneShot shot(form, paneView);
  // The shot's markScale is not passed on here; only RenderPane uses it.
  return preview::WriteSvg(out, shot.source, shot.view);
}

preview::Image RenderPane(TForm1& form, preview::GlyphCache& glyphs,
                          const preview::PaneView* paneView) {
  const PaneShot shot(form, paneView);
  return preview::RenderImage(shot.source, glyphs, shot.view, shot.markScale);
}
