/*
 * Paints one picture through a single sink, bottom layer first: host entities go out between the
 * mute and unmute calls, then the recorded scene is replayed in full colour and the note lands on
 * top.
 */
#include "preview/PaneLayers.h"

namespace preview {

void DrawHostLayer(PictureSink& sink, const std::function<void(SceneSink&)>& drawEntities) {
  sink.SetMuted(true);
  drawEntities(sink);
  sink.SetMuted(false);
}

void DrawValuesLayer(const Scene& values, std::u16string_view note, PictureSink& sink) {
  ReplayScene(values, sink);
  sink.Note(note);
}

void DrawPaneLayers(EntitySource* host, const Scene& values, std::u16string_view note,
                    PictureSink& sink) {
  if (host != nullptr) {
    DrawHostLayer(sink, [host](SceneSink& muted) {
      for (size_t i = 0; i < host->Count(); ++i) host->Draw(i, muted);
    });
  }
  DrawValuesLayer(values, note, sink);
}

}  // namespace preview
