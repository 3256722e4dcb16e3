// Arbitrary bytes as the settings file ArcDim.dat, loaded into the headless window. Whatever it
// held, the settings the window saves from it read back to the same settings: saving what was
// loaded is a fixed point after one round.
#include "FuzzSupport.h"
#include "dialogrun/RunFlow.h"

namespace {

// Shows the window over the current settings file and closes it with OK on the default points
// (refused: no points) or Cancel, then saves the settings the window holds.
std::string LoadAndSave(const std::u16string& dir) {
  TForm1 form(dir + u"ArcDim.exe");
  ui::HeadlessBackend backend;
  DialogScript script;
  script.ending = DialogEnding::Cancel;
  RunDialog(form, backend, script);
  form.SaveDatFile();
  return fuzzing::ReadBytes(dir + u"ArcDim.dat");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string& dir = fuzzing::ScratchDir();
  fuzzing::WriteBytes(dir + u"JWC_TEMP.TXT", nullptr, 0);
  fuzzing::WriteBytes(dir + u"ArcDim.dat", data, size);
  const std::string first = LoadAndSave(dir);
  const std::string second = LoadAndSave(dir);
  if (first != second) fuzzing::Fail("settings saved after loading differ from the loaded ones");
  return 0;
}
