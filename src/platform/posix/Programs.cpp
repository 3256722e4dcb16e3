// Starting a program on POSIX systems: spawned directly with its argument vector, its standard
// input the null device, then waited for.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <new>

#include "platform/Platform.h"

extern char** environ;

namespace platform {

std::optional<int> RunProgram(const std::string& program,
                              const std::vector<std::string>& arguments) try {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // The program reads nothing of ours: a program that falls back to its standard input when it
  // finds no input file ends at once instead of waiting for a terminal or a pipe.
  posix_spawn_file_actions_t actions;
  if (::posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  pid_t child;
  // posix_spawnp searches PATH and reports a program that cannot be started as an error.
  const bool spawned =
      ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
      ::posix_spawnp(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  if (!spawned) return std::nullopt;
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::nullopt;
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

}  // namespace platform
