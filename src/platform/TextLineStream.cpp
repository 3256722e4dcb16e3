// Reading a text file line by line in pieces, in one pass: memory holds one piece of the file and
// its decoded form (or the longest line, when that is longer) instead of the whole file twice over,
// and the lines are split while the piece is still in the processor's cache.
//
// Each piece is cut right after its last line-break unit. A CR or LF never occurs inside a
// multi-byte character (UTF-8, the double-byte ANSI code pages, UTF-16 surrogate pairs), so every
// piece decodes to exactly the text that the whole file decodes to there.
//
// Callers that look only at the first characters of each line can have just those: in a byte
// encoding (UTF-8 or ANSI) the lines are then found in the bytes themselves, nothing is decoded,
// and a line's ASCII bytes stand for their characters.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/LineBreaks.h"
#include "platform/Platform.h"
#include "platform/SystemCalls.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

class LineStream {
 public:
  // Delivers whole lines, or (startUnits > 0) at most their first startUnits code units.
  LineStream(system::InputFile& file, size_t pieceBytes,
             const std::function<void(std::u16string_view)>& onLine, size_t startUnits = 0)
      : file_(file), onLine_(onLine), startUnits_(startUnits) {
    // A piece holds at least the longest byte-order mark and a code unit after it.
    bytes_.resize(std::max<size_t>(pieceBytes, 4));
  }

  // Reads the file to its end and delivers every line; the encoding is the one its byte-order
  // mark announces. False on a read error.
  bool Run(TextEncoding& encoding) {
    bool atEnd = false;
    if (!Fill(atEnd)) return false;
    size_t markLength;
    encoding_ =
        EncodingByMark(std::string_view(bytes_.data(), std::min<size_t>(filled_, 3)), markLength);
    unit_ = encoding_ == TextEncoding::Utf16LE || encoding_ == TextEncoding::Utf16BE ? 2 : 1;
    Consume(markLength);
    while (!atEnd) {
      const size_t cut = AfterLastBreak();
      if (cut > 0) {
        Deliver(cut);
        Consume(cut);
      }
      if (filled_ == bytes_.size()) bytes_.resize(bytes_.size() * 2);  // a line longer than a piece
      if (!Fill(atEnd)) return false;
    }
    Deliver(filled_);  // what is left: whole lines, the last one perhaps without its break
    encoding = encoding_;
    return true;
  }

 private:
  // Reads until the buffer is full or the file ends.
  bool Fill(bool& atEnd) {
    const size_t room = bytes_.size() - filled_;
    size_t got;
    if (!system::ReadFully(file_, bytes_.data() + filled_, room, got)) return false;
    atEnd = got < room;
    filled_ += got;
    return true;
  }

  // Drops the first count bytes, which have been delivered.
  void Consume(size_t count) {
    std::memmove(bytes_.data(), bytes_.data() + count, filled_ - count);
    filled_ -= count;
  }

  // The byte position after the last CR or LF code unit of the filled bytes; 0 when there is none.
  size_t AfterLastBreak() const {
    const size_t whole = filled_ / unit_ * unit_;
    for (size_t end = whole; end >= unit_; end -= unit_) {
      const char16_t c = UnitAt(end - unit_);
      if (c == u'\r' || c == u'\n') return end;
    }
    return 0;
  }

  char16_t UnitAt(size_t position) const {
    const auto byte = [this](size_t i) { return static_cast<unsigned char>(bytes_[i]); };
    if (unit_ == 1) return byte(position);
    if (encoding_ == TextEncoding::Utf16BE)
      return static_cast<char16_t>(byte(position) << 8 | byte(position + 1));
    return static_cast<char16_t>(byte(position + 1) << 8 | byte(position));
  }

  // Delivers the lines of the first count bytes. A CR LF that the cut parted is one line end: the
  // LF at the start of this piece ends no further line.
  void Deliver(size_t count) {
    if (startUnits_ > 0 && unit_ == 1) {
      DeliverStarts(std::string_view(bytes_.data(), count));
      return;
    }
    std::u16string_view text = Decode(std::string_view(bytes_.data(), count));
    SkipLfAfterCr(text);
    if (startUnits_ == 0) {
      SplitLines(text, onLine_);
    } else {
      SplitLines(text, [this](std::u16string_view line) { onLine_(line.substr(0, startUnits_)); });
    }
  }

  // The starts of the lines in bytes of a byte encoding; any byte outside ASCII becomes U+FFFD.
  void DeliverStarts(std::string_view bytes) {
    SkipLfAfterCr(bytes);
    const auto deliver = [this](std::string_view line) {
      const size_t n = std::min(line.size(), startUnits_);
      for (size_t k = 0; k < n; ++k) {
        const auto byte = static_cast<unsigned char>(line[k]);
        start_[k] = byte < 0x80 ? byte : kReplacementCharacter;
      }
      onLine_(std::u16string_view(start_.data(), n));
    };
    SplitLines(bytes, deliver);
  }

  template <typename Char>
  void SkipLfAfterCr(std::basic_string_view<Char>& text) {
    if (afterCr_ && !text.empty() && text.front() == Char('\n')) text.remove_prefix(1);
    afterCr_ = !text.empty() && text.back() == Char('\r');
  }

  std::u16string_view Decode(std::string_view piece) {
    switch (encoding_) {
      case TextEncoding::Utf8:
        if (decoded_.size() < piece.size()) decoded_.resize(piece.size());
        return {decoded_.data(), DecodeUtf8(piece.data(), piece.size(), decoded_.data())};
      case TextEncoding::Utf16LE:
      case TextEncoding::Utf16BE: {
        const size_t units = (piece.size() + 1) / 2;
        if (decoded_.size() < units) decoded_.resize(units);
        const bool bigEndian = encoding_ == TextEncoding::Utf16BE;
        return {decoded_.data(),
                DecodeUtf16(piece.data(), piece.size(), bigEndian, decoded_.data())};
      }
      case TextEncoding::Ansi:
        break;
    }
    decoded_ = system::DecodeAnsi(piece);
    return decoded_;
  }

  system::InputFile& file_;
  const std::function<void(std::u16string_view)>& onLine_;
  TextEncoding encoding_ = TextEncoding::Ansi;
  size_t unit_ = 1;          // bytes per code unit before decoding
  std::string bytes_;        // read but not yet delivered bytes at the front, then room to read
  size_t filled_ = 0;        // bytes at the front of bytes_
  std::u16string decoded_;   // the decoded piece
  const size_t startUnits_;  // 0: whole lines; else the units of each line's start delivered
  std::u16string start_ = std::u16string(startUnits_, u' ');  // one line's start, widened
  bool afterCr_ = false;  // the last piece delivered ended with a CR
};

}  // namespace

bool ReadTextLines(const std::u16string& path, TextEncoding& encoding,
                   const std::function<void(std::u16string_view)>& onLine,
                   const LineReading& how) try {
  system::InputFile file(path);
  if (!file.ok()) return false;
  LineStream stream(file, how.pieceBytes, onLine, how.startUnits);
  return stream.Run(encoding);
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace platform
