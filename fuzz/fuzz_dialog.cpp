// The whole dialog run on an arbitrary host file with arbitrary entered values, ended with OK,
// Cancel or the close box, through the code path of the console companion's "run" command. The
// dialog's preview is drawn for every state the window reaches (it must write nothing). When
// the window closes after OK, whatever the run wrote as the exchange file reads back without
// error, in the encoding the host's file announced. In every other case the run writes nothing:
// the host's file and the settings file stay byte for byte as they were.
#include <fuzzer/FuzzedDataProvider.h>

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

// Draws what the pane shows in this state, as the window would on each change.
void DrawPreview(TForm1& form) {
  DimensionPreview preview(form);
  const DimensionPicture picture = preview.Current();
  std::ostringstream svg;
  preview::WriteSvg(
      svg, [&](preview::SceneSink& sink) { preview.DrawPane(picture, sink); }, picture.fit,
      picture.refusal);
  if (svg.str().empty()) fuzzing::Fail("the preview drew nothing");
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
  const int inputs = provider.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < inputs; ++i) {
    const char16_t* control =
        kControls[provider.ConsumeIntegralInRange<size_t>(0, std::size(kControls) - 1)];
    script.inputs.push_back({control, Utf8ToUtf16(provider.ConsumeRandomLengthString(40))});
  }
  const std::string host = provider.ConsumeRemainingBytesAsString();
  fuzzing::WriteBytes(exchange, reinterpret_cast<const uint8_t*>(host.data()), host.size());
  fuzzing::WriteBytes(settings, nullptr, 0);

  script.afterEachState = DrawPreview;

  TForm1 form(dir + u"ArcDim.exe");
  ui::HeadlessBackend backend;
  const DialogResult result = RunDialog(form, backend, script);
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
