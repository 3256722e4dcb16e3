// The ANSI code page on POSIX systems: code page 932 (Shift-JIS), converted with iconv.
#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>

#include "platform/SystemCalls.h"
#include "util/Utf.h"

namespace platform::system {
namespace {

constexpr const char* kAnsiCodePage = "CP932";
constexpr const char* kNativeUtf16 =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Closes the conversion when it goes out of scope.
class Conversion {
 public:
  Conversion(const char* to, const char* from) : cd_(::iconv_open(to, from)) {}
  ~Conversion() {
    if (ok()) ::iconv_close(cd_);
  }
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  size_t operator()(char** in, size_t* inLeft, char** out, size_t* outLeft) {
    return ::iconv(cd_, in, inLeft, out, outLeft);
  }
  void Reset() {
    if (ok()) ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::u16string DecodeAnsi(std::string_view bytes) {
  // A code page 932 character of one or two bytes is one UTF-16 code unit, so the text never
  // has more code units than the file has bytes.
  std::u16string text;
  ResizeLarge(text, bytes.size());
  // Opening a conversion costs far more than converting a short text, and the reader decodes the
  // texts of a drawing one by one: each thread keeps one, back in its initial state for each call.
  thread_local Conversion convert(kNativeUtf16, kAnsiCodePage);
  convert.Reset();
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char16_t* out = text.data();
  while (inLeft > 0) {
    char* outBytes = reinterpret_cast<char*>(out);
    size_t outLeft = (text.data() + text.size() - out) * sizeof(char16_t);
    const size_t result = convert.ok() ? convert(&in, &inLeft, &outBytes, &outLeft) : size_t(-1);
    out = reinterpret_cast<char16_t*>(outBytes);
    if (result != size_t(-1)) break;
    if (convert.ok() && errno == E2BIG) {
      const size_t used = out - text.data();
      text.resize(text.size() * 2 + 16);
      out = text.data() + used;
      continue;
    }
    // An invalid or cut-off byte (or no converter at all: only ASCII is certain).
    const unsigned char b = static_cast<unsigned char>(*in);
    *out++ = (!convert.ok() && b < 0x80) ? b : u'\uFFFD';
    ++in;
    --inLeft;
  }
  text.resize(out - text.data());
  return text;
}

std::string EncodeAnsi(std::u16string_view text) {
  std::string bytes(text.size() * 2, '\0');  // at most two bytes per character
  Conversion convert(kAnsiCodePage, kNativeUtf16);
  char* in = reinterpret_cast<char*>(const_cast<char16_t*>(text.data()));
  size_t inLeft = text.size() * sizeof(char16_t);
  size_t used = 0;
  while (inLeft > 0) {
    char* out = bytes.data() + used;
    size_t outLeft = bytes.size() - used;
    const size_t result = convert.ok() ? convert(&in, &inLeft, &out, &outLeft) : size_t(-1);
    used = out - bytes.data();
    if (result != size_t(-1)) break;
    if (convert.ok() && errno == E2BIG) {
      bytes.resize(bytes.size() * 2 + 16);
      continue;
    }
    // A character the code page cannot hold: one "?" for it, a surrogate pair being one.
    const char16_t* unit = reinterpret_cast<const char16_t*>(in);
    const size_t unitsLeft = inLeft / sizeof(char16_t);
    const bool pair = unitsLeft >= 2 && IsHighSurrogate(unit[0]) && IsLowSurrogate(unit[1]);
    const bool ascii = !convert.ok() && unit[0] < 0x80;
    if (used == bytes.size()) bytes.resize(bytes.size() * 2 + 16);
    bytes[used++] = ascii ? static_cast<char>(unit[0]) : '?';
    const size_t skip = std::min(inLeft, (pair ? 2 : 1) * sizeof(char16_t));
    in += skip;
    inLeft -= skip;
  }
  bytes.resize(used);
  return bytes;
}

}  // namespace platform::system
