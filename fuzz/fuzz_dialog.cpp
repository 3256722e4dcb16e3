// The whole dialog run on an arbitrary host file with arbitrary entered values and steps in the
// preview pane (drags of the grips or off them, double-clicks, arrow keys), ended with OK,
// Cancel or the close box, through the code path of the console companion's "run" command. The
// dialog's preview is drawn for every state the window reaches (it must write nothing). When
// the window closes after OK, whatever the run wrote as the exchange file reads back without
// error, in the encoding the host's file announced. In every other case the run writes nothing:
// the host's file and the settings file stay byte for byte as they were.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "FuzzSupport.h"
#include "app/DimensionPreview.h"
#include "dialogrun/RunFlow.h"
#include "preview/Preview.h"
#include "util/Utf.h"

namespace {

const char16_t* const kControls[] = {
    u"Edit1",     u"Edit2",     u"Edit3",        u"Edit4",        u"Edit5",     u"Edit6",
    u"Edit7",     u"Edit8",     u"ComboBox1",    u"ComboBox2",    u"ComboBox3", u"ComboBox4",
    u"CheckBox1", u"CheckBox2", u"RadioButton1", u"RadioButton2", u"Preview"};

// The inputs choose among kControls by position, so the list keeps its order for the kept
// inputs' sake; it must name every control a value can be entered into, no more.
void CheckControlsAreTheWindows(const TForm1& form) {
  std::vector<std::u16string> listed(std::begin(kControls), std::end(kControls));
  std::vector<std::u16string> enterable = EnterableControls(form);
  std::sort(listed.begin(), listed.end());
  std::sort(enterable.begin(), enterable.end());
  if (listed != enterable) fuzzing::Fail("kControls differs from the window's enterable controls");
}

// Draws what the pane shows in this state, as the window would on each change.
void DrawPreview(TForm1& form) {
  DimensionPreview preview(form);
  const DimensionPicture picture = preview.Current();
  std::ostringstream svg;
  preview::WriteSvg(
      svg, [&](preview::PictureSink& sink) { preview.DrawPane(picture, sink); }, picture.fit);
  if (svg.str().empty()) fuzzing::Fail("the preview drew nothing");
}

// A pane step: a grip or a pixel dragged to a pixel, with or without Shift or Esc; a double-click;
// an arrow key. Pixels mostly within the pane, now and then anywhere.
const char16_t* const kPaneSteps[] = {u"PaneDrag", u"PaneDoubleClick", u"PaneKey"};
const char16_t* const kGrips[] = {u"direction", u"text", u"overshoot", u"gap"};
const char16_t* const kKeys[] = {u"left", u"right", u"up", u"down", u"shift+left", u"shift+down"};

std::u16string PanePixel(FuzzedDataProvider& provider) {
  const auto coordinate = [&provider] {
    const double value = provider.ConsumeIntegralInRange(0, 15) == 0
                             ? provider.ConsumeFloatingPoint<double>()
                             : provider.ConsumeIntegralInRange(-50, 450);
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  };
  const std::string x = coordinate();
  return Utf8ToUtf16(x + "," + coordinate());
}

std::u16string PanePlace(FuzzedDataProvider& provider) {
  if (provider.ConsumeBool()) return kGrips[provider.ConsumeIntegralInRange<size_t>(0, 3)];
  return PanePixel(provider);
}

DialogInput PaneStep(FuzzedDataProvider& provider) {
  const size_t kind = provider.ConsumeIntegralInRange<size_t>(0, std::size(kPaneSteps) - 1);
  std::u16string value;
  if (kind == 0) {
    value = PanePlace(provider) + u":" + PanePixel(provider);
    if (provider.ConsumeBool()) value += u":shift";
    if (provider.ConsumeBool()) value += u":esc";
  } else if (kind == 1) {
    value = PanePlace(provider);
  } else {
    value = kKeys[provider.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)];
  }
  return {kPaneSteps[kind], value};
}

const DialogEnding kEndings[] = {DialogEnding::Ok, DialogEnding::Cancel, DialogEnding::CloseBox};

bool StartsWithUtf8Mark(const std::string& bytes) {
  return bytes.rfind("\xEF\xBB\xBF", 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::u16string& dir = fuzzing::ScratchDir();
  const std::u16string exchange = dir + u"JWC_TEMP.TXT";
  const std::u16string settings = dir + u"ArcDim.dat";

  DialogScript script;
  script.ending = kEndings[provider.ConsumeIntegralInRange<size_t>(0, 2)];
  if (provider.ConsumeBool()) {
    script.moveTo = {provider.ConsumeIntegral<int32_t>(), provider.ConsumeIntegral<int32_t>()};
  }
  // The pane open first, mostly: the pane's steps need it.
  if (provider.ConsumeIntegralInRange(0, 3) != 0) script.inputs.push_back({u"Preview", u"1"});
  const int inputs = provider.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < inputs; ++i) {
    if (provider.ConsumeBool()) {
      script.inputs.push_back(PaneStep(provider));
      continue;
    }
    const char16_t* control =
        kControls[provider.ConsumeIntegralInRange<size_t>(0, std::size(kControls) - 1)];
    script.inputs.push_back({control, Utf8ToUtf16(provider.ConsumeRandomLengthString(40))});
  }
  const std::string host = provider.ConsumeRemainingBytesAsString();
  fuzzing::WriteBytes(exchange, reinterpret_cast<const uint8_t*>(host.data()), host.size());
  fuzzing::WriteBytes(settings, nullptr, 0);

  script.afterEachState = DrawPreview;

  TForm1 form(dir + u"ArcDim.exe");
  static const bool checked = (CheckControlsAreTheWindows(form), true);
  (void)checked;
  ui::HeadlessBackend backend;
  const DialogResult result = RunDialog(form, backend, script);
  // A pane step that cannot run (the pane closed, no grip to take) ends the run before anything
  // is pressed, as any bad input does: nothing is written then either.
  const bool saved = result.outcome == DialogOutcome::Closed && script.ending == DialogEnding::Ok;
  if (!saved) {
    if (fuzzing::ReadBytes(exchange) != host)
      fuzzing::Fail("a run without OK changed the host's file");
    if (!fuzzing::ReadBytes(settings).empty()) fuzzing::Fail("a run without OK saved the settings");
    return 0;
  }

  const std::string written = fuzzing::ReadBytes(exchange);
  if (StartsWithUtf8Mark(written) != StartsWithUtf8Mark(host)) {
    fuzzing::Fail("the output's encoding differs from the host file's");
  }
  TJGdata readBack;
  if (!readBack.OpenTempFile(exchange)) fuzzing::Fail("the written exchange file does not read");
  fuzzing::CheckStore(readBack);
  return 0;
}
