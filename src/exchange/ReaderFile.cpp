// Reading the host's exchange file: the file level and the dispatch of each line to its rule.
#include <string>

#include "exchange/EntityKeyCodes.h"
#include "exchange/JwwGaibu.h"
#include "exchange/ReaderLine.h"
#include "platform/LineBreaks.h"
#include "platform/Platform.h"

bool TJGdata::OpenTempFile(const std::u16string& fn) {
  MojiCode = false;
  if (!FileThere(fn)) return false;
  // Counting first needs a second read; a pipe or device gives its bytes once, so its lines are
  // read in one pass and the tables grow as they arrive.
  if (platform::CanReadTwice(fn)) ReserveReadTables(fn);

  // A file in UTF-8 or the ANSI code page is split and read on its own bytes; a UTF-16 file as
  // decoded text. One splitter serves every line, so that no line costs an allocation of its own.
  class LinesToRules final : public platform::LineReceiver {
   public:
    explicit LinesToRules(TJGdata& jg) : jg_(jg) {}
    void BeginFile(platform::TextEncoding encoding) override {
      encoding_ = encoding;
      bytes_.SetEncoding(encoding);
    }
    void ByteLine(std::string_view line) override {
      bytes_.Split(line);
      jg_.ParseSplitLine(bytes_);
    }
    void ByteLines(std::string_view lines) override {
      platform::SplitLines(lines, [this](std::string_view line) { ByteLine(line); });
    }
    void TextLine(std::u16string_view line) override {
      text_.Split(line);
      jg_.ParseSplitLine(text_);
    }
    platform::TextEncoding Encoding() const { return encoding_; }

   private:
    TJGdata& jg_;
    platform::TextEncoding encoding_ = platform::TextEncoding::Ansi;
    ReaderLine<char> bytes_;
    ReaderLine<char16_t> text_;
  } receiver(*this);

  // A file that cannot be read is treated as absent.
  if (!platform::ReadFileLines(fn, receiver)) return false;
  // Only a UTF-8 file with its byte-order mark makes the output UTF-8 as well.
  MojiCode = receiver.Encoding() == platform::TextEncoding::Utf8;
  return true;
}

void TJGdata::ReadTempText(std::u16string_view text) {
  ReaderLine<char16_t> f;
  platform::ForEachLine(text, [this, &f](std::u16string_view line) {
    f.Split(line);
    ParseSplitLine(f);
  });
}

void TJGdata::ParseLine(std::u16string_view s) {
  ReaderLine<char16_t> f;
  f.Split(s);
  ParseSplitLine(f);
}

// The rule groups are tried in the order of the host's language, where earlier keys shadow later
// ones ("lgn" before "lg", "cn$" before "cn", and any four-field line last as a line segment).
//
// Most lines of a large selection are line segments. A key that begins like a number names no
// rule (each begins with a letter or "#"), and the file name's "file=" would have made the key the
// whole line, a single field: such a line is a segment or nothing, and skips the other rules. No
// setting, attribute or grouping key is an entity key, so an entity line goes straight to its
// rules too.
template <typename Char>
void TJGdata::ParseSplitLine(const ReaderLine<Char>& f) {
  if (f.IsBlank()) return;
  const auto key = f.Field(0);
  if (StartsLikeNumber(key) && f.Count() > 1) {
    if (f.Count() == 4) ReadSegment(f);
    return;
  }
  if (!IsEntityKeyCode(KeyCode(key)) &&
      (ReadSettingLine(f) || ReadAttributeLine(f) || ReadGroupingLine(f))) {
    return;
  }
  ReadEntityLine(f);
}

template void TJGdata::ParseSplitLine(const ReaderLine<char>&);
template void TJGdata::ParseSplitLine(const ReaderLine<char16_t>&);
