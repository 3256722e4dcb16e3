// Reading a text file line by line in pieces, in one pass: memory holds one piece of the file and
// its decoded form (or the longest line, when that is longer) instead of the whole file twice over,
// and the lines are split while the piece is still in the processor's cache.
//
// Each piece is cut right after its last line-break unit. A CR or LF never occurs inside a
// multi-byte character (UTF-8, the double-byte ANSI code pages, UTF-16 surrogate pairs), so every
// piece decodes to exactly the text that the whole file decodes to there.
//
// A caller that can take the lines of a file in a byte encoding (UTF-8 or ANSI) as their bytes
// has them so: the lines are then found in the bytes themselves and nothing is decoded.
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
  // Delivers the lines to receiver: as bytes where the encoding is a byte encoding and
  // bytesWanted holds, otherwise decoded.
  LineStream(system::InputFile& file, size_t pieceBytes, LineReceiver& receiver, bool bytesWanted)
      : file_(file), receiver_(receiver), bytesWanted_(bytesWanted) {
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
    byteLines_ = bytesWanted_ && unit_ == 1;
    Consume(markLength);
    receiver_.BeginFile(encoding_);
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
    if (byteLines_) {
      std::string_view bytes(bytes_.data(), count);
      SkipLfAfterCr(bytes);
      receiver_.ByteLines(bytes);
      return;
    }
    std::u16string_view text = Decode(std::string_view(bytes_.data(), count));
    SkipLfAfterCr(text);
    SplitLines(text, [this](std::u16string_view line) { receiver_.TextLine(line); });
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
  LineReceiver& receiver_;
  const bool bytesWanted_;
  TextEncoding encoding_ = TextEncoding::Ansi;
  size_t unit_ = 1;         // bytes per code unit before decoding
  bool byteLines_ = false;  // lines are delivered as their bytes
  std::string bytes_;       // read but not yet delivered bytes at the front, then room to read
  size_t filled_ = 0;       // bytes at the front of bytes_
  std::u16string decoded_;  // the decoded piece
  bool afterCr_ = false;    // the last piece delivered ended with a CR
};

// Every line decoded, to one function.
class TextLinesTo final : public LineReceiver {
 public:
  explicit TextLinesTo(const std::function<void(std::u16string_view)>& onLine) : onLine_(onLine) {}
  void BeginFile(TextEncoding) override {}
  void ByteLine(std::string_view) override {}  // never called: the stream decodes
  void TextLine(std::u16string_view line) override { onLine_(line); }

 private:
  const std::function<void(std::u16string_view)>& onLine_;
};

bool ReadLines(const std::u16string& path, LineReceiver& receiver, bool bytesWanted,
               TextEncoding& encoding, const LineReading& how) try {
  system::InputFile file(path);
  if (!file.ok()) return false;
  LineStream stream(file, how.pieceBytes, receiver, bytesWanted);
  return stream.Run(encoding);
} catch (const std::bad_alloc&) {
  return false;
}

}  // namespace

void LineReceiver::ByteLines(std::string_view lines) {
  SplitLines(lines, [this](std::string_view line) { ByteLine(line); });
}

bool ReadTextLines(const std::u16string& path, TextEncoding& encoding,
                   const std::function<void(std::u16string_view)>& onLine, const LineReading& how) {
  TextLinesTo receiver(onLine);
  return ReadLines(path, receiver, false, encoding, how);
}

bool ReadFileLines(const std::u16string& path, LineReceiver& receiver, const LineReading& how) {
  TextEncoding ignored;
  return ReadLines(path, receiver, true, ignored, how);
}

void AppendDecodedBytes(std::string_view bytes, TextEncoding encoding, std::u16string& text) {
  switch (encoding) {
    case TextEncoding::Utf8:
      AppendUtf8AsUtf16(bytes, text);
      return;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
      const size_t start = text.size();
      text.resize(start + (bytes.size() + 1) / 2);
      DecodeUtf16(bytes.data(), bytes.size(), encoding == TextEncoding::Utf16BE,
                  text.data() + start);
      return;
    }
    case TextEncoding::Ansi:
      break;
  }
  // ASCII stands for itself in every ANSI code page; most texts of a drawing are such, and they
  // need no conversion.
  if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return (b & 0x80) == 0; })) {
    const size_t start = text.size();
    text.resize(start + bytes.size());
    std::copy(bytes.begin(), bytes.end(), text.begin() + static_cast<ptrdiff_t>(start));
    return;
  }
  text += system::DecodeAnsi(bytes);
}

}  // namespace platform
