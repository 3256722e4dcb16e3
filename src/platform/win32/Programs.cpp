// Starting a program on Windows: CreateProcessW with a command line that the program's start-up
// code splits back into exactly the arguments given, its standard input the null device, then
// waited for.
#include <windows.h>

#include <new>

#include "platform/Platform.h"
#include "util/Utf.h"

namespace platform {
namespace {

// Appends one argument as the C runtime's command-line parsing reads it back: quoted when it is
// empty or holds a blank or a quote; inside the quotes a quote is escaped by a backslash, and the
// backslashes before a quote or the closing quote are doubled.
void AppendArgument(std::u16string& line, std::u16string_view argument) {
  if (!line.empty()) line += u' ';
  if (!argument.empty() && argument.find_first_of(u" \t\n\v\"") == std::u16string_view::npos) {
    line += argument;
    return;
  }
  line += u'"';
  size_t backslashes = 0;
  for (const char16_t c : argument) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    line.append(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
    backslashes = 0;
    line += c;
  }
  line.append(2 * backslashes, u'\\');
  line += u'"';
}

}  // namespace

std::optional<int> RunProgram(const std::string& program,
                              const std::vector<std::string>& arguments) try {
  std::u16string line;
  AppendArgument(line, Utf8ToUtf16(program));
  for (const std::string& argument : arguments) AppendArgument(line, Utf8ToUtf16(argument));
  if (line.find(u'\0') != std::u16string::npos) return std::nullopt;
  // The program reads nothing of ours: a program that falls back to its standard input when it
  // finds no input file ends at once instead of waiting for a console or a pipe. Its output and
  // errors go where ours go.
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, 0, nullptr);
  if (nothing == INVALID_HANDLE_VALUE) return std::nullopt;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = nothing;
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  // Without an application name, the system looks for the program as a command line's first
  // word: beside this program, in the current and system folders, then along PATH.
  const BOOL started = CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(line.data()), nullptr,
                                      nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
  CloseHandle(nothing);
  if (!started) return std::nullopt;
  CloseHandle(process.hThread);
  DWORD exitCode = 0;
  const bool ended = WaitForSingleObject(process.hProcess, INFINITE) == WAIT_OBJECT_0 &&
                     GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hProcess);
  if (!ended) return std::nullopt;
  return static_cast<int>(exitCode);
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

}  // namespace platform
