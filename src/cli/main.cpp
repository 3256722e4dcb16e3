// arcdim-cli: the headless console companion of ArcDim.exe.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "ArcDimVersion.h"
#include "cli/Command.h"
#include "util/Utf.h"

namespace {

std::vector<ArcdimCommand*>& Registry() {
  static std::vector<ArcdimCommand*> commands;
  return commands;
}

// The usage: one line for each command, with what its exit statuses mean where it says so, then
// the program's own options.
void PrintUsage(std::ostream& out) {
  out << "usage: arcdim-cli COMMAND [ARGS]\n";
  for (const ArcdimCommand* c : Registry()) {
    out << "  arcdim-cli " << c->usage << "\n";
    if (c->statuses) out << c->statuses << "\n";
  }
  out << "  arcdim-cli --version\n"
      << "  arcdim-cli --help\n";
}

int UsageError() {
  PrintUsage(std::cerr);
  return kExitUsage;
}

int Dispatch(const std::vector<std::string>& args) {
  if (args.empty()) return UsageError();
  if (args[0] == "--help" || args[0] == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (args[0] == "--version") {
    std::cout << "arcdim-cli " << ARCDIM_VERSION_TEXT << "\n";
    return kExitOk;
  }
  for (const ArcdimCommand* c : Registry()) {
    if (args[0] == c->name) {
      return c->run(std::span<const std::string>(args).subspan(1), std::cout, std::cerr);
    }
  }
  std::cerr << "arcdim-cli: unknown command '" << args[0] << "'\n";
  return UsageError();
}

}  // namespace

ArcdimCommand::ArcdimCommand(const char* name_, const char* usage_, Runner run_,
                             const char* statuses_)
    : name(name_), usage(usage_), run(run_), statuses(statuses_) {
  Registry().push_back(this);
}

#ifdef _WIN32
// Windows passes the arguments as UTF-16; the subcommands take UTF-8.
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::wstring_view w(argv[i]);
    args.push_back(Utf16ToUtf8(std::u16string(w.begin(), w.end())));
  }
  return Dispatch(args);
}
#else
int main(int argc, char** argv) {
  return Dispatch(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
