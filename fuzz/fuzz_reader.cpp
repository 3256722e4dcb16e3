// Arbitrary bytes as the host's exchange file, read with OpenTempFile. The reader splits and reads
// the lines of a file in UTF-8 or the ANSI code page on their own bytes, and those of a UTF-16 file
// as text: a file of the first kind must give the same drawing as the UTF-16 file of its text.
#include <sstream>

#include "FuzzSupport.h"
#include "cli/DumpExchange.h"
#include "platform/Platform.h"

namespace {

std::string DumpOf(const TJGdata& jg) {
  std::ostringstream out;
  dump_json::WriteExchange(jg, out);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string file = fuzzing::ScratchDir() + u"JWC_TEMP.TXT";
  fuzzing::WriteBytes(file, data, size);
  TJGdata jg;
  if (!jg.OpenTempFile(file)) fuzzing::Fail("an existing file was not read");
  fuzzing::CheckStore(jg);

  platform::TextEncoding encoding;
  const std::u16string text = platform::DecodeTextBytes(
      std::string_view(reinterpret_cast<const char*>(data), size), encoding);
  if (encoding != platform::TextEncoding::Utf8 && encoding != platform::TextEncoding::Ansi) {
    return 0;
  }
  std::string utf16 = "\xFF\xFE";
  for (const char16_t c : text) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  const std::u16string asText = fuzzing::ScratchDir() + u"JWC_TEMP_UTF16.TXT";
  fuzzing::WriteBytes(asText, reinterpret_cast<const uint8_t*>(utf16.data()), utf16.size());
  TJGdata again;
  if (!again.OpenTempFile(asText)) fuzzing::Fail("the file's text was not read");
  again.MojiCode = jg.MojiCode;  // the one thing the encoding is meant to change
  if (DumpOf(again) != DumpOf(jg)) fuzzing::Fail("the bytes and their text read differently");
  return 0;
}
