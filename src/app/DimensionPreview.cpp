#include "app/DimensionPreview.h"

#include <algorithm>
#include <span>

#include "platform/Platform.h"
#include "preview/PaneLayers.h"
#include "preview/Preview.h"

namespace {

// The four points as the builder reads them: a point the host did not send stands at (0, 0).
preview::Bounds DimensionPointsBox(const TJGdata& jg) {
  preview::Bounds box;
  for (const PlanePoint& p : ReadDimensionPoints(jg).at) box.Add(preview::Pt{p.x, p.y});
  return box;
}

// The command lines as the saved file would bring them back: encoded in the file's encoding,
// decoded, and split into lines by the reader.
std::u16string AsReadBack(const TJGdata& jg) {
  const size_t count = std::min(static_cast<size_t>(std::max(jg.t_MemN, 0)), jg.t_Mem.size());
  const auto encoding = jg.MojiCode ? platform::TextEncoding::Utf8 : platform::TextEncoding::Ansi;
  const std::string bytes =
      platform::EncodeTextLines(std::span<const std::u16string>(jg.t_Mem.data(), count), encoding);
  platform::TextEncoding found = encoding;
  return platform::DecodeTextBytes(bytes, found);
}

// The indicated points among the four that the host sent, circled and numbered.
std::vector<preview::Pin> DimensionPins(const TJGdata& jg) {
  const DimensionPoints points = ReadDimensionPoints(jg);
  std::vector<preview::Pin> pins;
  for (int i = 0; i < DimensionPoints::kCount; ++i) {
    const size_t at = static_cast<size_t>(i);
    if (points.sent[at]) pins.push_back(preview::Pin{{points.at[at].x, points.at[at].y}, i + 1});
  }
  return pins;
}

}  // namespace

preview::Scene DimensionScene(const TJGdata& host, const ArcDimensionSettings& settings) {
  TJGdata scratch;
  scratch.CopyStateWithoutEntities(host);
  WriteArcDimension(scratch, settings);
  const std::u16string text = AsReadBack(scratch);
  scratch.t_MemN = 0;
  scratch.ReadTempText(text);
  preview::Scene scene = preview::CollectScene(scratch);
  scene.pins = DimensionPins(host);
  return scene;
}

void DimensionPreview::DrawHost(preview::SceneSink& sink) const {
  if (form_.JG == nullptr) return;
  // The indicated points belong to the part that follows the values: they are drawn on top.
  class WithoutPins : public preview::SceneSink {
   public:
    explicit WithoutPins(preview::SceneSink& to) : to_(to) {}
    void Draw(const preview::Path& path) override { to_.Draw(path); }
    void Draw(const preview::Curve& curve) override { to_.Draw(curve); }
    void Draw(const preview::Label& label) override { to_.Draw(label); }
    void Draw(const preview::Dot& dot) override { to_.Draw(dot); }
    void Draw(const preview::Pin&) override {}

   private:
    preview::SceneSink& to_;
  } withoutPins(sink);
  preview::VisitScene(*form_.JG, withoutPins);
}

int DimensionPreview::HostVersion() const {
  return form_.JGGeneration;
}

std::shared_ptr<preview::EntitySource> DimensionPreview::HostEntities() {
  if (form_.JG == nullptr) return nullptr;
  if (hostEntities_ == nullptr || hostEntitiesVersion_ != HostVersion()) {
    hostEntities_ = preview::StoredEntities(*form_.JG);
    hostEntitiesVersion_ = HostVersion();
  }
  return hostEntities_;
}

DimensionPicture DimensionPreview::Current() {
  DimensionPicture picture;
  const TJGdata* jg = form_.JG.get();
  if (jg == nullptr) return picture;
  picture.fit = DimensionPointsBox(*jg);
  if (const std::optional<InputFault> fault = form_.FirstInputFault()) {
    picture.refusal = fault->text;
    picture.dimension.pins = DimensionPins(*jg);
    return picture;
  }
  picture.dimension = DimensionScene(*jg, form_.DimensionSettings());
  picture.fit.Add(preview::SceneBounds(picture.dimension));
  return picture;
}

void DimensionPreview::DrawWhole(const DimensionPicture& picture, preview::SceneSink& sink) const {
  DrawHost(sink);
  preview::ReplayScene(picture.dimension, sink);
}

void DimensionPreview::DrawPane(const DimensionPicture& picture, preview::PictureSink& sink) {
  preview::DrawPaneLayers(HostEntities().get(), picture.dimension, picture.refusal, sink);
}
