// Loading a whole text file as lines, splitting and decoding text in memory, and saving lines
// atomically.
#include <new>

#include "platform/LineBreaks.h"
#include "platform/Platform.h"
#include "platform/SystemCalls.h"
#include "platform/TextCodec.h"

namespace platform {

bool system::ReadFully(InputFile& file, char* data, size_t count, size_t& got) {
  got = 0;
  // One Read may give fewer bytes than asked for, so only a piece of 0 counts as the file's end.
  // After a read error got still holds the number of bytes read before it.
  while (got < count) {
    size_t piece;
    if (!file.Read(data + got, count - got, piece)) return false;
    if (piece == 0) break;
    got += piece;
  }
  return true;
}

void ForEachLine(std::u16string_view text, const std::function<void(std::u16string_view)>& onLine) {
  SplitLines(text, onLine);
}

std::string EncodeTextLines(std::span<const std::u16string> lines, TextEncoding encoding) {
  std::string bytes;
  if (encoding == TextEncoding::Utf8) {
    // The mark is written even when there are no lines, so an empty list gives just its three
    // bytes.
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
  // For Ansi the mark length is 0, so nothing is cut off.
  bytes.remove_prefix(markLength);
  if (encoding == TextEncoding::Ansi) return system::DecodeAnsi(bytes);
  std::u16string text;
  if (encoding == TextEncoding::Utf8) {
    AppendUtf8AsUtf16(bytes, text);
  } else {
    // Rounded up for a lone last byte: 5 bytes need 3 units, exactly the number DecodeUtf16 then
    // writes, so text needs no trimming.
    text.resize((bytes.size() + 1) / 2);
    DecodeUtf16(bytes.data(), bytes.size(), encoding == TextEncoding::Utf16BE, text.data());
  }
  return text;
}

bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines,
                   TextEncoding encoding, FileKinds kinds) try {
  // The lines are encoded within the function's try block, so running out of memory there gives
  // false instead of an exception.
  return system::ReplaceFileWith(path, EncodeTextLines(lines, encoding), kinds);
} catch (const std::bad_alloc&) {
  return false;  // the target is not touched before the whole file is encoded
}

}  // namespace platform
