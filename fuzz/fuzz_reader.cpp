// Arbitrary bytes as the host's exchange file, read with OpenTempFile.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string file = fuzzing::ScratchDir() + u"JWC_TEMP.TXT";
  fuzzing::WriteBytes(file, data, size);
  TJGdata jg;
  if (!jg.OpenTempFile(file)) fuzzing::Fail("an existing file was not read");
  fuzzing::CheckStore(jg);
  return 0;
}
