// The ANSI code page on Windows: the system's (CP_ACP), converted with MultiByteToWideChar and
// WideCharToMultiByte. A system set to UTF-8 as its ANSI code page gets the layer's own decoder.
#include <windows.h>

#include <algorithm>
#include <climits>

#include "platform/SystemCalls.h"
#include "platform/TextCodec.h"
#include "util/Utf.h"

namespace platform::system {
namespace {

// Decodes one character of one or two bytes at a time, so that each invalid byte becomes U+FFFD
// and the characters after it still decode.
void DecodeCharacterByCharacter(std::string_view bytes, std::u16string& text) {
  const UINT codePage = GetACP();
  size_t i = 0;
  while (i < bytes.size()) {
    const BYTE lead = static_cast<BYTE>(bytes[i]);
    const int length = IsDBCSLeadByteEx(codePage, lead) && i + 1 < bytes.size() ? 2 : 1;
    wchar_t wide[2];
    const int got =
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data() + i, length, wide, 2);
    if (got > 0) {
      text.append(reinterpret_cast<const char16_t*>(wide), got);
      i += length;
    } else {
      text.push_back(kReplacementCharacter);
      i += 1;
    }
  }
}

// The ANSI code pages hold no character beyond the Basic Multilingual Plane: each surrogate
// pair, and each unpaired surrogate, becomes one "?".
std::u16string WithoutSurrogates(std::u16string_view text) {
  std::u16string plain;
  plain.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (!IsSurrogate(c)) {
      plain.push_back(c);
      continue;
    }
    plain.push_back(u'?');
    const bool pair = IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1]);
    if (pair) ++i;
  }
  return plain;
}

}  // namespace

std::u16string DecodeAnsi(std::string_view bytes) {
  std::u16string text;
  if (GetACP() == CP_UTF8) {
    AppendUtf8AsUtf16(bytes, text);
    return text;
  }
  if (bytes.empty()) return text;
  // The whole file in one call when it is valid; a character never takes more code units than
  // bytes in an ANSI code page.
  if (bytes.size() <= INT_MAX) {
    text.resize(bytes.size());
    const int size = static_cast<int>(bytes.size());
    const int got = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), size,
                                        reinterpret_cast<wchar_t*>(text.data()), size);
    if (got > 0) {
      text.resize(got);
      return text;
    }
    text.clear();
  }
  DecodeCharacterByCharacter(bytes, text);
  return text;
}

std::string EncodeAnsi(std::u16string_view text) {
  std::string bytes;
  if (GetACP() == CP_UTF8) {
    AppendUtf16AsUtf8(text, bytes);
    return bytes;
  }
  const std::u16string plain = WithoutSurrogates(text);
  // In pieces that an int can count; with no surrogates left, no piece splits a character.
  constexpr size_t kPiece = 1 << 24;
  for (size_t start = 0; start < plain.size(); start += kPiece) {
    const int units = static_cast<int>(std::min(kPiece, plain.size() - start));
    const size_t used = bytes.size();
    bytes.resize(used + 2 * static_cast<size_t>(units));  // at most two bytes per character
    BOOL usedDefault = FALSE;
    const int got = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS,
                                        reinterpret_cast<const wchar_t*>(plain.data() + start),
                                        units, bytes.data() + used, 2 * units, "?", &usedDefault);
    bytes.resize(used + static_cast<size_t>(std::max(got, 0)));
  }
  return bytes;
}

}  // namespace platform::system
