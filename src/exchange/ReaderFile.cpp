// Reading the host's exchange file: the file level and the dispatch of each line to its rule.
#include <string>

#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "platform/Platform.h"

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!FileThere(fn)) return false;
  std::u16string text;
  platform::TextEncoding encoding = platform::TextEncoding::Ansi;
  // A file that cannot be loaded is treated as absent; whatever was loaded is dropped with text.
  if (!platform::LoadText(fn, text, encoding)) return false;
  // Only a UTF-8 file with its byte-order mark makes the output UTF-8 as well.
  MojiCode = encoding == platform::TextEncoding::Utf8;
  ReserveReadTables(text);
  platform::ForEachLine(text, [this](std::u16string_view line) { ParseLine(line); });
  return true;
}

// The rule groups are tried in the order of the host's language, where earlier keys shadow later
// ones ("lgn" before "lg", "cn$" before "cn", and any four-field line last as a line segment).
void TJGdata::ParseLine(std::u16string_view s) {
  const ReaderLine f(s);
  if (f.IsBlank()) return;
  if (ReadSettingLine(f) || ReadAttributeLine(f) || ReadGroupingLine(f)) return;
  ReadEntityLine(f);
}
