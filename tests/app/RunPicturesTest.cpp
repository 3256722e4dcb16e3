// The pictures arcdim-cli run writes of the pane (RunPictures) are the window's pane's: composed by
// the pane (PanePicture: the host's layer on its worker, the values over a copy of it) and drawn
// as run --raster draws them, in the same view, they are the same pixels, on the sample with its
// dimension and with a refused value's note, fitted and zoomed in. The values are drawn over the
// host in the colours OK writes them.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>

#include "app/DimensionPreview.h"
#include "app/Unit1Harness.h"
#include "dialogrun/RunPictures.h"
#include "preview/PanePicture.h"
#include "preview/font/SystemFont.h"
#include "support/TestData.h"

namespace {

std::string SampleHostBytes() {
  std::ifstream in(TestDataPath("../../samples/basic/JWC_TEMP.TXT"), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The window's pane composed synchronously: the host's layer for the view drawn to its end on the
// pane's worker, then the values and the note over it, nothing of the moment (grips, bar).
preview::Image ComposedByThePane(DimensionPreview& preview, const preview::PaneView& view,
                                 const preview::Scene& values, std::u16string_view note) {
  std::mutex mutex;
  std::condition_variable changed;
  preview::PanePicture pane([] { return preview::OpenJapaneseFont(); },
                            [&] {
                              std::lock_guard lock(mutex);
                              changed.notify_all();
                            });
  const int version = preview.HostVersion();
  pane.RequestHost(preview.HostEntities(), version, view);
  {
    std::unique_lock lock(mutex);
    // A guard against a hang, not a timing.
    EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(60),
                                 [&] { return pane.HostReady(version, view); }));
  }
  const preview::Image image = pane.Compose(view, version, values, note);
  EXPECT_TRUE(pane.ComposedWhole());
  pane.Stop();
  return image;
}

size_t PixelsApart(const preview::Image& a, const preview::Image& b) {
  size_t apart = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) apart += a.pixels[i] != b.pixels[i];
  return apart;
}

struct Pictures {
  preview::Image pane;      // composed by the window's pane
  preview::Image run;       // drawn as arcdim-cli run --raster draws the pane
  preview::Image noLabels;  // the pane's, without the values' texts
  int labelRgb = -1;        // the dimension's value text as OK writes it (-1: no dimension)
};

// Shows the sample with the inputs and the pane open, and draws both pictures in the pane's view
// zoomed by zoom about the value text's middle (about the pane's middle without a dimension).
Pictures BothPictures(const std::vector<DialogInput>& inputs, double zoom) {
  DialogFolder folder;
  folder.WriteHostFile(SampleHostBytes());
  HeadlessDialog dialog(folder);
  DialogScript script;
  script.inputs = {{u"Preview", u"1"}};
  script.inputs.insert(script.inputs.end(), inputs.begin(), inputs.end());
  script.ending = DialogEnding::Cancel;
  Pictures pictures;
  script.beforeEnding = [&](TForm1& form, const HeadlessPane& pane) {
    ASSERT_TRUE(pane.View().has_value());
    const preview::PaneView fitted = *pane.View();
    DimensionPreview preview(form);
    DimensionPicture picture = preview.Current();
    preview::Pt about{fitted.width / 2.0, fitted.height / 2.0};
    if (!picture.dimension.labels.empty()) {
      const preview::Label& text = picture.dimension.labels[0];
      const preview::Pt end = preview::LabelEnd(text);
      about = fitted.Pixels().Pixel({(text.at.x + end.x) / 2, (text.at.y + end.y) / 2});
    }
    const preview::PaneView view = preview::ZoomedAbout(fitted, about.x, about.y, zoom);
    preview::GlyphCache glyphs(preview::OpenJapaneseFont());
    pictures.run = RenderPane(form, glyphs, &view);
    pictures.pane = ComposedByThePane(preview, view, picture.dimension, picture.refusal);
    if (!picture.dimension.labels.empty()) pictures.labelRgb = picture.dimension.labels[0].rgb;
    picture.dimension.labels.clear();
    pictures.noLabels = ComposedByThePane(preview, view, picture.dimension, picture.refusal);
  };
  dialog.Run(script);
  return pictures;
}

TEST(RunPictures, ThePaneAndRunsRasterAreTheSamePicture) {
  const struct {
    std::vector<DialogInput> inputs;
    double zoom;
    bool dimension;
  } cases[] = {
      {{}, 1.0, true},
      {{}, 4.0, true},
      {{{u"Edit1", u"0"}}, 1.0, false},  // refused: the points and the note instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    const Pictures pictures = BothPictures(c.inputs, c.zoom);
    ASSERT_EQ(pictures.run.width, pictures.pane.width);
    ASSERT_EQ(pictures.run.height, pictures.pane.height);
    EXPECT_EQ(PixelsApart(pictures.run, pictures.pane), 0u);
    EXPECT_EQ(pictures.labelRgb >= 0, c.dimension);
    // Something besides paper: the host's entities, the points, the dimension or the note.
    EXPECT_GT(PixelsApart(pictures.pane, preview::Image(pictures.pane.width, pictures.pane.height)),
              1000u);
  }
}

// Zoomed in on the value text, its characters' inner pixels are the text's colour as OK writes it:
// the values are drawn in full colour over the muted host, not muted with it.
TEST(RunPictures, TheValueTextIsDrawnInTheColourOkWritesIt) {
  const Pictures pictures = BothPictures({}, 4.0);
  ASSERT_GE(pictures.labelRgb, 0);
  const uint32_t written = preview::PixelColour(pictures.labelRgb);
  size_t text = 0, inWrittenColour = 0;
  for (size_t i = 0; i < pictures.pane.pixels.size(); ++i) {
    if (pictures.pane.pixels[i] == pictures.noLabels.pixels[i]) continue;
    ++text;
    inWrittenColour += pictures.pane.pixels[i] == written;
  }
  EXPECT_GT(text, 100u);
  EXPECT_GT(inWrittenColour, 10u) << "of " << text << " pixels of the text";
}

}  // namespace
