// A program for the tests of RunProgram: writes each of its arguments after the first, as UTF-8
// and followed by a NUL, into the file its first argument names, and exits with the number of
// arguments it got. When one of them is "--stdin", what it then reads from its standard input up
// to the end follows, with a NUL.
#include <cstdio>
#include <string>

#ifdef _WIN32
#include "util/Utf.h"

int wmain(int argc, wchar_t** argv) {
  const auto argument = [argv](int i) {
    return Utf16ToUtf8(reinterpret_cast<const char16_t*>(argv[i]));
  };
  if (argc < 2) return 0;
  FILE* out = _wfopen(argv[1], L"wb");
#else
int main(int argc, char** argv) {
  const auto argument = [argv](int i) { return std::string(argv[i]); };
  if (argc < 2) return 0;
  FILE* out = std::fopen(argv[1], "wb");
#endif
  if (out == nullptr) return 0;
  bool readInput = false;
  for (int i = 2; i < argc; ++i) {
    const std::string text = argument(i);
    std::fwrite(text.c_str(), 1, text.size() + 1, out);
    if (text == "--stdin") readInput = true;
  }
  if (readInput) {
    std::string input;
    for (int c = std::getchar(); c != EOF; c = std::getchar())
      input.push_back(static_cast<char>(c));
    std::fwrite(input.c_str(), 1, input.size() + 1, out);
  }
  std::fclose(out);
  return argc - 1;
}
