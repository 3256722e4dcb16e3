// Loading and saving whole text files: the byte-order mark, the decoding, the line ends.
#include <utility>

#include "platform/Platform.h"
#include "platform/SystemCalls.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) {
  return bytes.substr(0, mark.size()) == mark;
}

// Chooses the encoding by the byte-order mark and decodes everything after the mark.
void DecodeText(std::string_view bytes, std::u16string& text, TextEncoding& encoding) {
  text.clear();
  if (StartsWith(bytes, "\xEF\xBB\xBF")) {
    encoding = TextEncoding::Utf8;
    AppendUtf8AsUtf16(bytes.substr(3), text);
  } else if (StartsWith(bytes, "\xFF\xFE")) {
    encoding = TextEncoding::Utf16LE;
    AppendUtf16BytesAsUtf16(bytes.substr(2), false, text);
  } else if (StartsWith(bytes, "\xFE\xFF")) {
    encoding = TextEncoding::Utf16BE;
    AppendUtf16BytesAsUtf16(bytes.substr(2), true, text);
  } else {
    encoding = TextEncoding::Ansi;
    text = system::DecodeAnsi(bytes);
  }
}

}  // namespace

bool LoadText(const std::u16string& path, std::u16string& text, TextEncoding& encoding) {
  std::string bytes;
  if (!system::ReadWholeFile(path, bytes)) return false;
  DecodeText(bytes, text, encoding);
  return true;  // the bytes are released here, before the caller splits the text
}

void ForEachLine(std::u16string_view text, const std::function<void(std::u16string_view)>& onLine) {
  const size_t n = text.size();
  size_t begin = 0;
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    onLine(text.substr(begin, i - begin));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ++i;
    begin = i + 1;
  }
  if (begin < n) onLine(text.substr(begin));
}

bool LoadTextLines(const std::u16string& path, std::vector<std::u16string>& lines,
                   TextEncoding& encoding) {
  std::u16string text;
  if (!LoadText(path, text, encoding)) return false;
  lines.clear();
  ForEachLine(text, [&lines](std::u16string_view line) { lines.emplace_back(line); });
  return true;
}

bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines,
                   TextEncoding encoding) {
  std::string bytes;
  if (encoding == TextEncoding::Utf8) {
    bytes = "\xEF\xBB\xBF";
    for (const std::u16string& line : lines) {
      AppendUtf16AsUtf8(line, bytes);
      bytes += "\r\n";
    }
  } else {
    std::u16string text;
    for (const std::u16string& line : lines) {
      text += line;
      text += u"\r\n";
    }
    bytes = system::EncodeAnsi(text);
  }
  return system::ReplaceFileWith(path, bytes);
}

}  // namespace platform
