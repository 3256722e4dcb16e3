// The dialog's preview: what OK would draw with the values as they now stand. The dimension is
// built by the very code OK runs, into a scratch copy of the exchange object; its command lines
// are encoded as the exchange file would hold them, read back through the reader and collected
// into a scene. Nothing is written to disk. The window's pane, the console companion's
// "run --preview" and "--raster" and the tests all draw this picture.
#pragma once

#include <memory>
#include <string>

#include "app/ArcDimension.h"
#include "app/Unit1.h"
#include "exchange/JwwGaibu.h"
#include "preview/Scene.h"

// The part of the picture that follows the dialog's values.
struct DimensionPicture {
  // The dimension's entities as read back from its command lines (empty when OK would refuse),
  // and the four indicated points as pins.
  preview::Scene dimension;
  // Empty when the dimension is drawn; otherwise why OK would refuse, a line each: what the field
  // to mend accepts (the same words as the tip OK shows at it), or the message OK would show.
  std::u16string refusal;
  // What the view fits: the four points and the dimension.
  preview::Bounds fit;
};

// The dimension that WriteArcDimension writes for host and settings, read back as the host would
// read the saved exchange file, with the four indicated points as pins.
preview::Scene DimensionScene(const TJGdata& host, const ArcDimensionSettings& settings);

// The preview of one window: the host's entities, which stay while the values change, and the
// dimension, which each Current() builds anew from the controls.
class DimensionPreview {
 public:
  explicit DimensionPreview(TForm1& form) : form_(form) {}

  // Hands the host's selected entities (without the indicated points) to the sink, straight from
  // the exchange object: nothing is kept beside the store. Nothing while the window holds no
  // exchange object.
  void DrawHost(preview::SceneSink& sink) const;
  // A number that changes whenever what DrawHost draws does (a new exchange object).
  int HostVersion() const;
  // The same entities one by one, as the pane indexes and draws them: the same object while the
  // version stays; null while the window holds no exchange object.
  std::shared_ptr<preview::EntitySource> HostEntities();

  DimensionPicture Current();

  // Everything OK's drawing holds, in the colours it is written in: the host's entities, then the
  // dimension and the pins over them.
  void DrawWhole(const DimensionPicture& picture, preview::SceneSink& sink) const;
  // The pane's picture of it, through the pane's layers (PaneLayers.h) as the window's pane draws
  // them: the host's entities muted, the dimension, the pins and the note over them.
  void DrawPane(const DimensionPicture& picture, preview::PictureSink& sink);

 private:
  TForm1& form_;
  std::shared_ptr<preview::EntitySource> hostEntities_;
  int hostEntitiesVersion_ = -1;
};
