// Starting a program: every argument arrives as given, with no shell between, and the exit status
// comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/ScratchFolder.h"
#include "util/Utf.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Runs a small helper program and compares what it recorded with what it was sent. The helper is
// found from the running test's own path and gets the name of the record file as its first
// argument. Once RunProgram has returned a status, the test reads that file and Split cuts it into
// parts at the NUL bytes.
std::string Utf8Of(const std::filesystem::path& path) {
  return Utf16ToUtf8(path.u16string());
}

// The echo program lies in a folder of its own beside the test programs.
std::string EchoProgram() {
  const std::filesystem::path self(platform::ExecutablePath());
#ifdef _WIN32
  return Utf8Of(self.parent_path() / "helpers" / "argument_echo.exe");
#else
  return Utf8Of(self.parent_path() / "helpers" / "argument_echo");
#endif
}

// Each part must be closed by a NUL, which keeps empty arguments: "a\0\0b\0" gives "a", "" and
// "b", and the last NUL adds no further part.
std::vector<std::string> Split(const std::string& bytes) {
  std::vector<std::string> parts;
  for (size_t begin = 0; begin < bytes.size();) {
    const size_t end = bytes.find('\0', begin);
    parts.push_back(bytes.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

TEST(RunProgram, PassesEveryArgumentAsItStands) {
  ScratchFolder folder;
  const std::string echoed = Utf8Of(folder.Path("echoed"));
  // Spaces, quotes and trailing backslashes test the quoting of a Windows command line; the $,
  // backtick, | and % forms would change if a shell read them.
  const std::vector<std::string> arguments = {
      "plain",
      "two words",
      "",
      "\"quoted\"",
      "a\\b",
      "ends\\",
      "ends\\ x\\",
      "\\\"",
      "$HOME;*",
      "`ls` | > <",
      "%PATH%",
      "tab\there",
      "\xE5\x86\x86\xE5\xBC\xA7 \xF0\xA0\xAE\xB7",
  };
  std::vector<std::string> all = {echoed};
  all.insert(all.end(), arguments.begin(), arguments.end());
  const std::optional<int> status = platform::RunProgram(EchoProgram(), all);
  ASSERT_TRUE(status.has_value());
  // The status counts the record file's name too: 1 + 13 = 14.
  EXPECT_EQ(*status, static_cast<int>(all.size()));
  EXPECT_EQ(Split(folder.Read("echoed")), arguments);
}

// Our standard input, here a pipe holding a line, never reaches the program: it reads nothing,
// and would otherwise wait for a terminal or a pipe that never ends.
TEST(RunProgram, TheProgramsStandardInputIsEmpty) {
  ScratchFolder folder;
  const std::string echoed = Utf8Of(folder.Path("echoed"));
  const std::string ours = "typed by nobody\n";
#ifdef _WIN32
  HANDLE read = nullptr;
  HANDLE write = nullptr;
  // The handles are inheritable, so the pipe really could reach the program.
  SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
  ASSERT_TRUE(CreatePipe(&read, &write, &inheritable, 0));
  DWORD written = 0;
  WriteFile(write, ours.data(), static_cast<DWORD>(ours.size()), &written, nullptr);
  CloseHandle(write);
  HANDLE saved = GetStdHandle(STD_INPUT_HANDLE);
  SetStdHandle(STD_INPUT_HANDLE, read);
  const std::optional<int> status = platform::RunProgram(EchoProgram(), {echoed, "--stdin"});
  SetStdHandle(STD_INPUT_HANDLE, saved);
  CloseHandle(read);
#else
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // The short line fits into the pipe's buffer, so this write returns although nobody is reading
  // yet.
  ASSERT_EQ(write(pipeEnds[1], ours.data(), ours.size()), static_cast<ssize_t>(ours.size()));
  close(pipeEnds[1]);
  const int saved = dup(0);
  dup2(pipeEnds[0], 0);
  close(pipeEnds[0]);
  const std::optional<int> status = platform::RunProgram(EchoProgram(), {echoed, "--stdin"});
  // Put back before the assertions, which may leave the test early, so that later tests have their
  // own input again.
  dup2(saved, 0);
  close(saved);
#endif
  ASSERT_TRUE(status.has_value());
  // The empty second part is the input the program saw.
  EXPECT_EQ(Split(folder.Read("echoed")), (std::vector<std::string>{"--stdin", ""}));
}

TEST(RunProgram, GivesNothingForAProgramThatCannotStart) {
  EXPECT_FALSE(platform::RunProgram("arcdim-no-such-program", {}).has_value());
  ScratchFolder folder;
  EXPECT_FALSE(platform::RunProgram(Utf8Of(folder.Path("missing")), {}).has_value());
}

}  // namespace
