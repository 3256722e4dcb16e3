// The seam to the operating system: text files and code pages, file existence and deletion, the
// executable's path, starting a program, and the Esc key. One implementation per system (posix/,
// win32/); everything above this layer is portable. Paths are UTF-16 texts; nothing here throws. A
// path holding a NUL (and, on POSIX, an unpaired surrogate, which has no UTF-8 form) names no file:
// the operations fail on it rather than reach a file of a shorter or different name.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// How a text file is encoded. Loading decides it by the byte-order mark; without a mark the file
// is in the ANSI code page (Windows: the system's; elsewhere: code page 932, Shift-JIS).
enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// How ReadTextLines and ReadFileLines read a file.
struct LineReading {
  // The bytes read at a time (at least 4): memory holds one such piece and its decoded form, or
  // the longest line when that is longer.
  size_t pieceBytes = size_t{1} << 18;
};

// Reads the file piece by piece in one pass and calls onLine for each of its lines. The encoding
// is decided by the byte-order mark (the mark is removed); without a mark the file is in the ANSI
// code page (Windows: the system's; elsewhere: code page 932, Shift-JIS). Invalid sequences
// become U+FFFD; any byte sequence reads. Lines end at CR LF, a lone CR or a lone LF; a final
// line break adds no empty line. The views are valid during the call only. encoding is set when
// the whole file was read. False when the file cannot be opened (a folder, a missing file) or a
// read fails (lines delivered before stay delivered) or memory runs out.
bool ReadTextLines(const std::u16string& path, TextEncoding& encoding,
                   const std::function<void(std::u16string_view)>& onLine,
                   const LineReading& how = {});

// What ReadFileLines delivers a file's lines to.
class LineReceiver {
 public:
  // Once, before the first line: the encoding that the file's byte-order mark announces.
  virtual void BeginFile(TextEncoding encoding) = 0;
  // Each line of a file in a byte encoding (UTF-8 or the ANSI code page), as its own bytes.
  virtual void ByteLine(std::string_view line) = 0;
  // Each run of whole lines of such a file, as its bytes, line breaks included: by default split
  // here and handed to ByteLine line by line. A receiver of many lines may split the run itself
  // with SplitLines (platform/LineBreaks.h), so that no line costs a call through this interface.
  virtual void ByteLines(std::string_view lines);
  // Each line of a UTF-16 file, decoded.
  virtual void TextLine(std::u16string_view line) = 0;

 protected:
  ~LineReceiver() = default;
};

// Reads the file as ReadTextLines does, in one pass, and delivers its lines to receiver; the
// views are valid during the call only. A file in UTF-8 or the ANSI code page is not decoded: its
// lines come as their bytes (the mark removed), which AppendDecodedBytes turns into the text
// ReadTextLines gives. The line ends (CR, LF) and the blank, tab, double quote and "=" are ASCII,
// and in these encodings the bytes of every other character lie outside this set, whether the
// character is valid or not; so a line may be cut at those bytes before it is decoded, and its
// pieces decode to the pieces of its text. False as for ReadTextLines.
bool ReadFileLines(const std::u16string& path, LineReceiver& receiver, const LineReading& how = {});

// Appends bytes of a file in this encoding (without its byte-order mark), decoded as
// ReadTextLines decodes the file's text, to text.
void AppendDecodedBytes(std::string_view bytes, TextEncoding encoding, std::u16string& text);

// Reads the start of a file into lines, split and decoded as ReadTextLines does, and no more: at
// most maxLines lines, each cut to its first maxUnits code units (a cut never parts the two
// halves of a surrogate pair), from at most maxLines * (4 * maxUnits + 2) bytes after the mark. A
// line still running when those bytes are read is the last one. Only a regular file is read: a
// FIFO, pipe or device under the name fails at once, so that nothing waits for a writer that may
// never come. Memory and time stay bounded whatever the file holds (a file of millions of lines,
// one endless line). On failure lines and encoding are left as they were.
bool LoadFirstTextLines(const std::u16string& path, size_t maxLines, size_t maxUnits,
                        std::vector<std::u16string>& lines, TextEncoding& encoding);

// True when the file can be read more than once: a file on a disk, not a pipe, FIFO or device,
// whose bytes are gone once read. False when there is no such file.
bool CanReadTwice(const std::u16string& path);

// Which files a save takes under its name. Any: a device or pipe is written through as it stands,
// waiting for its reader. RegularOnly: a name that holds anything but a regular file (or a link
// to one) fails at once, never opened; for a file of the program's own, such as its settings.
enum class FileKinds { Any, RegularOnly };

// Writes the lines, each followed by CR LF, as UTF-8 with its byte-order mark (Utf8) or in the
// ANSI code page (any other value; characters the code page cannot hold become "?"). A regular
// file is replaced atomically: a temporary file in the same folder, then a rename over the
// target; a replaced file keeps its permissions. A symbolic link is followed and the file it
// names replaced so, the link staying a link. A device or pipe under the name is written to
// directly and never replaced, or with RegularOnly refused (a socket or folder fails). On any
// failure the temporary file is removed, the target is left as it was, and the result is false.
bool SaveTextLines(const std::u16string& path, std::span<const std::u16string> lines,
                   TextEncoding encoding, FileKinds kinds = FileKinds::Any);

// Calls onLine for each line of a text already in memory, split as ReadTextLines splits a file's
// lines. The views point into text.
void ForEachLine(std::u16string_view text, const std::function<void(std::u16string_view)>& onLine);

// The bytes SaveTextLines writes for the lines: each followed by CR LF, as UTF-8 with its
// byte-order mark (Utf8) or in the ANSI code page (any other value; "?" for what it cannot hold).
std::string EncodeTextLines(std::span<const std::u16string> lines, TextEncoding encoding);

// Decodes bytes as ReadTextLines decodes a file of those bytes: the encoding from the byte-order
// mark (which is removed), otherwise the ANSI code page. Used to read back text that never was a
// file.
std::u16string DecodeTextBytes(std::string_view bytes, TextEncoding& encoding);

// Storage of its own for a large buffer that will be filled from its start: on large-page
// boundaries and backed by large pages where the system offers them, so that filling it costs
// few first touches. nullptr when there is no room. FreeLargeBuffer takes the size asked for.
void* AllocateLargeBuffer(size_t bytes);
void FreeLargeBuffer(void* data, size_t bytes);

// True when a file (not a folder) of that name exists, following symbolic links; false for "".
bool FileThere(const std::u16string& path);

// Deletes the file (a symbolic link itself, not its target). False for an empty or unusable name
// and when the file does not exist, access is denied, the file is in use or the name holds a
// device, pipe or socket; true when it was deleted and for any other failure.
bool RemoveFile(const std::u16string& path);

// Creates a new, empty file in the folder of beside, under a name that no file had, ending in
// suffix, and returns its full name; "" when none can be created there. The creation is
// exclusive, so no file that existed is ever opened or replaced. The caller deletes the file
// (RemoveFile) when it is done with it.
std::u16string CreateFreshFile(const std::u16string& beside, const std::u16string& suffix);

// The executable's full path.
std::u16string ExecutablePath();

// Runs the program with these arguments and waits for it to end. A program name without a folder
// is looked for in the folders of PATH. No shell takes part: each argument reaches the program as
// one argument, exactly as given. Its standard input is the null device (it reads nothing of
// ours); its output and errors go where ours go. Program and arguments are UTF-8, as the console
// companion has them (on POSIX they pass byte for byte). The program's exit status; nothing when it
// could not be started or ended without one (killed by a signal).
std::optional<int> RunProgram(const std::string& program,
                              const std::vector<std::string>& arguments);

// True while the Esc key is held down (Windows: the asynchronous key state; elsewhere never),
// unless a test has substituted the key state with SetEscapeKeyProbe.
bool EscapePressed();

// Replaces the Esc key state with probe; an empty function restores the real state.
void SetEscapeKeyProbe(std::function<bool()> probe);

// Test hook: while set, SaveTextLines fails after writing this many bytes of the temporary file,
// as a full disk would (-1, the default, turns it off).
void SetWriteFailureAfterBytes(long long bytes);

}  // namespace platform

// The operating-system routines of the MyFunc family are the ones above, by the same names.
using platform::EscapePressed;
using platform::FileThere;
using platform::RemoveFile;
