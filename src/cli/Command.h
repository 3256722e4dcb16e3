// The console companion's subcommands. Each subcommand lives in its own file and registers itself
// with a static ArcdimCommand object; main() dispatches on the first argument.
#pragma once

#include <ostream>
#include <span>
#include <string>

// Exit statuses shared by the subcommands.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;

struct ArcdimCommand {
  // Runs the subcommand with the arguments after its name (UTF-8) and returns the exit status.
  using Runner = int (*)(std::span<const std::string> args, std::ostream& out, std::ostream& err);

  ArcdimCommand(const char* name, const char* usage, Runner run, const char* statuses = nullptr);

  const char* name;
  const char* usage;  // one line: "dump FILE"
  Runner run;
  const char* statuses;  // what its exit statuses mean, printed under the usage; may be null
};
