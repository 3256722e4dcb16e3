// A program run once in a fresh process, and what it cost: wall and processor time and its peak
// resident memory, as the system counts them for the child (POSIX).
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

struct ChildFigures {
  double wall = 0.0;       // seconds
  double cpu = 0.0;        // user + system seconds
  double peakBytes = 0.0;  // peak resident memory
  bool ok = false;         // it ran and exited with status 0
};

// Runs args[0] (looked up in PATH) with the other arguments, its standard output into
// stdoutPath, and waits for it.
inline ChildFigures RunChild(const std::vector<std::string>& args,
                             const std::string& stdoutPath = "/dev/null") {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::fflush(stdout);  // the child's freopen would otherwise write what is still buffered again
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!std::freopen(stdoutPath.c_str(), "wb", stdout)) _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  ChildFigures f;
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) < 0) return f;
  f.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  f.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  f.peakBytes = usage.ru_maxrss * 1024.0;  // ru_maxrss counts kilobytes
  f.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return f;
}
