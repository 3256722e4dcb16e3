// Loading and saving whole text files: the byte-order mark, the decoding, the line ends.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "platform/LineBreaks.h"
#include "platform/Platform.h"
#include "platform/SystemCalls.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

// Reads the rest of the file onto the end of bytes, expecting about expected more bytes.
bool ReadRest(system::InputFile& file, std::string& bytes, size_t expected) {
  size_t used = bytes.size();
  std::string buffer;
  // One byte more than expected, so that the end shows without growing the buffer.
  system::ResizeLarge(buffer, used + expected + 1);
  std::memcpy(buffer.data(), bytes.data(), used);
  for (;;) {
    size_t got;
    if (!system::ReadFully(file, buffer.data() + used, buffer.size() - used, got)) return false;
    used += got;
    if (used < buffer.size()) break;
    buffer.resize(buffer.size() * 2);  // the file grew since it was opened
  }
  buffer.resize(used);
  bytes = std::move(buffer);
  return true;
}

std::u16string DecodeUnicode(std::string_view bytes, TextEncoding encoding) {
  std::u16string text;
  if (encoding == TextEncoding::Utf8) {
    AppendUtf8AsUtf16(bytes, text);
  } else {
    AppendUtf16BytesAsUtf16(bytes, encoding == TextEncoding::Utf16BE, text);
  }
  return text;
}

// Loads what follows a Unicode mark without a second buffer: the bytes are read straight into
// the text's own storage and decoded there. UTF-16 is decoded where it lies. UTF-8 lies in the
// upper half, one code unit of room for each byte below it, and is decoded downwards; no code
// unit is written over a byte not yet read.
bool LoadUnicode(system::InputFile& file, TextEncoding encoding, std::string_view afterMark,
                 size_t expected, std::u16string& text) {
  const bool utf8 = encoding == TextEncoding::Utf8;
  const size_t byteCount = afterMark.size() + expected;
  std::u16string decoded;
  system::ResizeLarge(decoded, utf8 ? byteCount : byteCount / 2 + 1);
  char* const in = reinterpret_cast<char*>(decoded.data()) + (utf8 ? byteCount : 0);
  std::memcpy(in, afterMark.data(), afterMark.size());
  size_t got;
  if (!system::ReadFully(file, in + afterMark.size(), expected, got)) return false;
  const size_t length = afterMark.size() + got;
  char next;
  size_t more = 0;
  if (length == byteCount && !system::ReadFully(file, &next, 1, more)) return false;
  if (more > 0) {
    // The file grew since it was opened: read it whole into a buffer of its own.
    std::string bytes(in, length);
    bytes.push_back(next);
    decoded = std::u16string();
    if (!ReadRest(file, bytes, 0)) return false;
    text = DecodeUnicode(bytes, encoding);
    return true;
  }
  const bool bigEndian = encoding == TextEncoding::Utf16BE;
  decoded.resize(utf8 ? DecodeUtf8(in, length, decoded.data())
                      : DecodeUtf16(in, length, bigEndian, decoded.data()));
  text = std::move(decoded);
  return true;
}

bool LoadTextOrThrow(const std::u16string& path, std::u16string& text, TextEncoding& encoding) {
  system::InputFile file(path);
  if (!file.ok()) return false;
  char head[3];
  size_t headLength;
  if (!system::ReadFully(file, head, sizeof head, headLength)) return false;
  size_t markLength;
  const TextEncoding found = EncodingByMark(std::string_view(head, headLength), markLength);
  const size_t expected =
      static_cast<size_t>(file.size() - std::min<unsigned long long>(file.size(), headLength));
  if (found != TextEncoding::Ansi) {
    const std::string_view afterMark(head + markLength, headLength - markLength);
    if (!LoadUnicode(file, found, afterMark, expected, text)) return false;
  } else {
    std::string bytes(head, headLength);
    if (!ReadRest(file, bytes, expected)) return false;
    text = system::DecodeAnsi(bytes);
  }  // the bytes are released here, before the caller splits the text
  encoding = found;
  return true;
}

}  // namespace

bool system::ReadFully(InputFile& file, char* data, size_t count, size_t& got) {
  got = 0;
  while (got < count) {
    size_t piece;
    if (!file.Read(data + got, count - got, piece)) return false;
    if (piece == 0) break;
    got += piece;
  }
  return true;
}

// A file too large for the memory fails to load; nothing escapes.
bool LoadText(const std::u16string& path, std::u16string& text, TextEncoding& encoding) try {
  return LoadTextOrThrow(path, text, encoding);
} catch (const std::bad_alloc&) {
  return false;
}

void ForEachLine(std::u16string_view text, const std::function<void(std::u16string_view)>& onLine) {
  SplitLines(text, onLine);
}

bool LoadTextLines(const std::u16string& path, std::vector<std::u16string>& lines,
                   TextEncoding& encoding) try {
  std::u16string text;
  if (!LoadText(path, text, encoding)) return false;
  lines.clear();
  ForEachLine(text, [&lines](std::u16string_view line) { lines.emplace_back(line); });
  return true;
} catch (const std::bad_alloc&) {
  lines.clear();
  return false;
}

std::string EncodeTextLines(std::span<const std::u16string> lines, TextEncoding encoding) {
  std::string bytes;
  if (encoding == TextEncoding::Utf8) {
    bytes = kUtf8Mark;
    for (const std::u16string& line : lines) {
      AppendUtf16AsUtf8(line, bytes);
      bytes += "\r\n";
    }
    return bytes;
  }
  std::u16string text;
  for (const std::u16string& line : lines) {
    text += line;
    text += u"\r\n";
  }
  return system::EncodeAnsi(text);
}

std::u16string DecodeTextBytes(std::string_view bytes, TextEncoding& encoding) {
  size_t markLength = 0;
  encoding = EncodingByMark(bytes, markLength);
  bytes.remove_prefix(markLength);
  return encoding == TextEncoding::Ansi ? system::DecodeAnsi(bytes)
                                        : DecodeUnicode(bytes, encoding);
}

bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines,
                   TextEncoding encoding) try {
  return system::ReplaceFileWith(path, EncodeTextLines(lines, encoding));
} catch (const std::bad_alloc&) {
  return false;  // the target is not touched before the whole file is encoded
}

}  // namespace platform
