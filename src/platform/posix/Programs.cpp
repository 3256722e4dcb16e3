// Starting a program on POSIX systems: spawned directly with its argument vector, then waited for.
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
  pid_t child;
  // posix_spawnp searches PATH and reports a program that cannot be started as an error.
  if (::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    return std::nullopt;
  }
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
