// The whole dialog run on an arbitrary host file with arbitrary entered values, pressed with OK:
// whatever the run writes as the exchange file reads back without error.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "app/RunFlow.h"
#include "util/Utf.h"

namespace {

const char16_t* const kControls[] = {u"Edit1",     u"Edit2",     u"Edit3",        u"Edit4",
                                     u"Edit5",     u"Edit6",     u"Edit7",        u"Edit8",
                                     u"ComboBox1", u"ComboBox2", u"ComboBox3",    u"ComboBox4",
                                     u"CheckBox1", u"CheckBox2", u"RadioButton1", u"RadioButton2"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  const std::u16string& dir = fuzzing::ScratchDir();
  const std::u16string exchange = dir + u"JWC_TEMP.TXT";

  DialogScript script;
  const int inputs = provider.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < inputs; ++i) {
    const char16_t* control = kControls[provider.ConsumeIntegralInRange<size_t>(0, 15)];
    script.inputs.push_back({control, Utf8ToUtf16(provider.ConsumeRandomLengthString(40))});
  }
  const std::string host = provider.ConsumeRemainingBytesAsString();
  fuzzing::WriteBytes(exchange, reinterpret_cast<const uint8_t*>(host.data()), host.size());
  fuzzing::WriteBytes(dir + u"ArcDim.dat", nullptr, 0);

  TForm1 form(dir + u"ArcDim.exe");
  ui::HeadlessBackend backend;
  const DialogResult result = RunDialog(form, backend, script);
  if (result.outcome == DialogOutcome::Closed) {
    TJGdata written;
    if (!written.OpenTempFile(exchange)) fuzzing::Fail("the written exchange file does not read");
    fuzzing::CheckStore(written);
  }
  return 0;
}
