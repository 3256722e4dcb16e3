// Reading only the start of a text file, in bounded memory and time: for a small file of known
// length, such as the settings file, whose name another program or a hand may have given to
// something much larger.
#include <algorithm>
#include <new>

#include "platform/Platform.h"
#include "platform/SystemCalls.h"
#include "platform/TextCodec.h"
#include "util/Utf.h"

namespace platform {
namespace {

// Bytes read at a time: a few lines of a small file.
constexpr size_t kPieceBytes = 4096;
// The most bytes a code unit takes in any encoding read here (UTF-8 takes at most 3 per unit,
// a double-byte code page 2, UTF-16 2): a line's first maxUnits units lie in this many bytes
// per unit.
constexpr size_t kMostBytesPerUnit = 4;

class LineStartReader {
 public:
  LineStartReader(size_t maxLines, size_t maxUnits)
      : maxLines_(maxLines), maxUnits_(maxUnits), keptBytes_(maxUnits * kMostBytesPerUnit) {}

  // Reads from file until maxLines lines are complete, the byte budget is spent or the file ends.
  // Each read takes what there is (a pipe may give a few bytes), so nothing beyond the lines
  // asked for is waited for.
  bool Run(system::InputFile& file, std::vector<std::u16string>& lines, TextEncoding& encoding) {
    std::string piece(kPieceBytes, '\0');
    // The byte-order mark: its first three bytes, or fewer in a shorter file.
    constexpr size_t kLongestMark = 3;
    size_t got = 0;
    while (got < kLongestMark) {
      size_t more = 0;
      if (!file.Read(piece.data() + got, piece.size() - got, more)) return false;
      if (more == 0) break;
      got += more;
    }
    size_t markLength = 0;
    encoding_ =
        EncodingByMark(std::string_view(piece.data(), std::min(got, kLongestMark)), markLength);
    unit_ = encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE ? 2 : 1;
    size_t budget = maxLines_ * (keptBytes_ + 2 * unit_);
    std::string_view bytes(piece.data() + markLength, got - markLength);
    while (lines_.size() < maxLines_ && budget > 0) {
      const size_t take = std::min(bytes.size(), budget);
      Scan(bytes.substr(0, take));
      budget -= take;
      if (lines_.size() == maxLines_ || budget == 0) break;
      if (!file.Read(piece.data(), piece.size(), got)) return false;
      if (got == 0) break;  // the file's end
      bytes = std::string_view(piece.data(), got);
    }
    if ((lineStarted_ || !pending_.empty()) && lines_.size() < maxLines_) {
      line_ += pending_;  // a lone byte of UTF-16 at the file's end belongs to the last line
      EndLine();
    }
    lines = std::move(lines_);
    encoding = encoding_;
    return true;
  }

 private:
  // Takes the bytes in, ending a line at each CR LF, lone CR or lone LF.
  void Scan(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size() && lines_.size() < maxLines_; ++i) {
      pending_.push_back(bytes[i]);
      if (pending_.size() < unit_) continue;
      const char16_t c = Unit();
      const bool crBefore = afterCr_;
      afterCr_ = c == u'\r';
      if (c != u'\r' && c != u'\n') {
        lineStarted_ = true;
        if (line_.size() < keptBytes_) line_ += pending_;
      }
      pending_.clear();
      if ((c == u'\r' || c == u'\n') && !(c == u'\n' && crBefore)) EndLine();
    }
  }

  char16_t Unit() const {
    const auto byte = [this](size_t i) { return static_cast<unsigned char>(pending_[i]); };
    if (unit_ == 1) return byte(0);
    if (encoding_ == TextEncoding::Utf16BE) return static_cast<char16_t>(byte(0) << 8 | byte(1));
    return static_cast<char16_t>(byte(1) << 8 | byte(0));
  }

  // The line's kept bytes, decoded and cut to maxUnits without parting a surrogate pair.
  void EndLine() {
    std::u16string text;
    switch (encoding_) {
      case TextEncoding::Utf8:
        AppendUtf8AsUtf16(line_, text);
        break;
      case TextEncoding::Utf16LE:
      case TextEncoding::Utf16BE:
        text.resize((line_.size() + 1) / 2);
        text.resize(DecodeUtf16(line_.data(), line_.size(), encoding_ == TextEncoding::Utf16BE,
                                text.data()));
        break;
      case TextEncoding::Ansi:
        text = system::DecodeAnsi(line_);
        break;
    }
    if (text.size() > maxUnits_) {
      size_t keep = maxUnits_;
      if (keep > 0 && IsHighSurrogate(text[keep - 1])) --keep;
      text.resize(keep);
    }
    lines_.push_back(std::move(text));
    line_.clear();
    lineStarted_ = false;
  }

  const size_t maxLines_;
  const size_t maxUnits_;
  const size_t keptBytes_;  // a line's bytes kept for decoding; the rest are only scanned
  TextEncoding encoding_ = TextEncoding::Ansi;
  size_t unit_ = 1;           // bytes per code unit
  std::string pending_;       // the bytes of a code unit not yet whole
  std::string line_;          // the kept bytes of the line being read
  bool lineStarted_ = false;  // a byte of the current line has been read
  bool afterCr_ = false;      // the last code unit was a CR
  std::vector<std::u16string> lines_;
};

}  // namespace

bool LoadFirstTextLines(const std::u16string& path, size_t maxLines, size_t maxUnits,
                        std::vector<std::u16string>& lines, TextEncoding& encoding) try {
  system::InputFile file(path, FileKinds::RegularOnly);
  if (!file.ok()) return false;
  return LineStartReader(maxLines, maxUnits).Run(file, lines, encoding);
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace platform
