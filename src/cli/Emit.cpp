// arcdim-cli emit: reads an exchange file and writes its entity store back as host commands, the
// way S_EntAll (or S_EntAllp with --polylines) writes it, to standard output or to a file.
#include <array>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Command.h"
#include "exchange/JwwGaibu.h"
#include "util/Utf.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace {

constexpr const char* kUsage =
    "emit FILE [--polylines] [--override A1,A2,A3,A4,A5,A6,A7,A8] [-o OUT]";
constexpr int kExitFileError = 1;

using Overrides = std::array<int32_t, 8>;

struct EmitOptions {
  std::string file;
  bool polylines = false;
  Overrides overrides{-1, -1, -1, -1, -1, -1, -1, 0};  // every attribute kept
  std::optional<std::string> out;
};

std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Exactly eight integers separated by commas.
std::optional<Overrides> ParseOverrides(std::string_view text) {
  Overrides values{};
  for (size_t i = 0; i < values.size(); ++i) {
    const size_t comma = text.find(',');
    const bool last = i + 1 == values.size();
    if (last != (comma == std::string_view::npos)) return std::nullopt;
    const std::optional<int32_t> value = ParseInt(text.substr(0, comma));
    if (!value) return std::nullopt;
    values[i] = *value;
    if (!last) text.remove_prefix(comma + 1);
  }
  return values;
}

// The options, or an explanation of what is wrong with them.
std::optional<EmitOptions> ParseArguments(std::span<const std::string> args, std::string& error) {
  EmitOptions options;
  bool haveFile = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--polylines") {
      options.polylines = true;
    } else if (arg == "--override") {
      std::optional<Overrides> values;
      if (hasValue) values = ParseOverrides(args[++i]);
      if (!values) {
        error = "--override needs eight integers separated by commas";
        return std::nullopt;
      }
      options.overrides = *values;
    } else if (arg == "-o") {
      if (!hasValue) {
        error = "-o needs a file name";
        return std::nullopt;
      }
      options.out = args[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      error = "unknown option '" + arg + "'";
      return std::nullopt;
    } else if (haveFile) {
      error = "more than one FILE";
      return std::nullopt;
    } else {
      options.file = arg;
      haveFile = true;
    }
  }
  if (!haveFile) {
    error = "missing FILE";
    return std::nullopt;
  }
  return options;
}

// The lines go out as UTF-8 with LF endings, also on Windows, where the console stream would
// otherwise turn every LF into CR LF. False when they could not all be written.
bool PrintLines(const TJGdata& jg, std::ostream& out) {
#ifdef _WIN32
  if (&out == &std::cout) {
    std::cout.flush();
    _setmode(_fileno(stdout), _O_BINARY);
  }
#endif
  for (int32_t i = 0; i < jg.t_MemN; ++i)
    out << Utf16ToUtf8(jg.t_Mem[static_cast<size_t>(i)]) << '\n';
  out.flush();
  return static_cast<bool>(out);
}

// Block insertions are read, but the output commands have no form for one: say what is left out.
void NoteLeftOut(const TJGdata& jg, std::ostream& err) {
  if (jg.EntBlkN <= 0) return;
  err << "arcdim-cli emit: " << jg.EntBlkN << " block insertion" << (jg.EntBlkN == 1 ? "" : "s")
      << " (BL) left out: the output commands have no form for a block\n";
}

int RunEmit(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<EmitOptions> options = ParseArguments(args, error);
  if (!options) {
    err << "arcdim-cli emit: " << error << "\nusage: arcdim-cli " << kUsage << "\n";
    return kExitUsage;
  }

  TJGdata jg;
  if (!jg.OpenTempFile(Utf8ToUtf16(options->file))) {
    err << "arcdim-cli emit: cannot read '" << options->file << "'\n";
    return kExitFileError;
  }
  jg.S_Init();
  const Overrides& a = options->overrides;
  if (options->polylines) {
    jg.S_EntAllp(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  } else {
    jg.S_EntAll(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
  }

  NoteLeftOut(jg, err);

  if (options->out) {
    if (!jg.SaveTempFile(Utf8ToUtf16(*options->out))) {
      err << "arcdim-cli emit: cannot write '" << *options->out << "'\n";
      return kExitFileError;
    }
    return kExitOk;
  }
  if (!PrintLines(jg, out)) {
    err << "arcdim-cli emit: cannot write standard output\n";
    return kExitFileError;
  }
  return kExitOk;
}

ArcdimCommand emitCommand("emit", kUsage, RunEmit);

}  // namespace
