// Reading the host's exchange file: the file level and the dispatch of each line to its rule.
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "platform/Platform.h"

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!FileThere(fn)) return false;
  // Counting first needs a second read; a pipe or device gives its bytes once, so its lines are
  // read in one pass and the tables grow as they arrive.
  if (platform::CanReadTwice(fn)) ReserveReadTables(fn);
  platform::TextEncoding encoding = platform::TextEncoding::Ansi;
  // A file that cannot be read is treated as absent.
  if (!platform::ReadTextLines(fn, encoding,
                               [this](std::u16string_view line) { ParseLine(line); })) {
    return false;
  }
  // Only a UTF-8 file with its byte-order mark makes the output UTF-8 as well.
  MojiCode = encoding == platform::TextEncoding::Utf8;
  return true;
}

void TJGdata::ReadTempText(std::u16string_view text) {
  platform::ForEachLine(text, [this](std::u16string_view line) { ParseLine(line); });
}

// The rule groups are tried in the order of the host's language, where earlier keys shadow later
// ones ("lgn" before "lg", "cn$" before "cn", and any four-field line last as a line segment).
//
// Most lines of a large selection are line segments. A key that begins like a number names no
// rule (each begins with a letter or "#"), and the file name's "file=" would have made the key the
// whole line, a single field: such a line is a segment or nothing, and skips the other rules.
void TJGdata::ParseLine(std::u16string_view s) {
  const ReaderLine f(s);
  if (f.IsBlank()) return;
  if (StartsLikeNumber(f.Field(0)) && f.Count() > 1) {
    if (f.Count() == 4) ReadSegment(f);
    return;
  }
  if (ReadSettingLine(f) || ReadAttributeLine(f) || ReadGroupingLine(f)) return;
  ReadEntityLine(f);
}
