#pragma once

// What a child process and its threads are doing, as the tests look at it from outside. Linux's
// /proc tells the system call each thread sleeps in; where there is no /proc (a Mac, or a
// Linux run of the Mac's branches, which hides it) the tests ask ps, which both systems have,
// for what it can say: each thread's state and the signal masks. Every look answers for a
// process that has gone as for one that is not there: no threads, not stopped.

#include <signal.h>
#include <sys/types.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace support::look {

// Whether this machine's /proc can be read; the looks that need it have another way otherwise.
inline bool has_proc() {
  static const bool readable = std::ifstream("/proc/self/stat").good();
  return readable;
}

// What `ps` with these arguments printed, or "" when it did not run. ps is the machine's tool,
// not a process under test: it runs without what the tests preload into those.
inline std::string ps(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  static char program[] = "ps";
  argv.push_back(program);
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** v = environ; *v != nullptr; ++v) {
    if (std::strncmp(*v, "LD_PRELOAD=", 11) != 0) env.push_back(*v);
  }
  env.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return "";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    execve("/bin/ps", argv.data(), env.data());
    std::_Exit(127);
  }
  ::close(out[1]);
  std::string printed;
  char chunk[512];
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) != 0;) {
    if (n > 0) printed.append(chunk, static_cast<size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  ::close(out[0]);
  if (child > 0) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  return printed;
}

inline bool on_macos() {
  utsname name{};
  return uname(&name) == 0 && std::strcmp(name.sysname, "Darwin") == 0;
}

// The words of every line of `text`.
inline std::vector<std::vector<std::string>> lines_of(const std::string& text) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string w; words >> w;) fields.push_back(w);
    if (!fields.empty()) lines.push_back(fields);
  }
  return lines;
}

// The state letter of each of the process's threads as ps sees it: S asleep, R running or
// runnable, T stopped, D in the disk's wait, Z gone.
inline std::string thread_states_by_ps(pid_t pid) {
  if (pid <= 0) return "";
  std::string states;
  if (!on_macos()) {
    for (const auto& line : lines_of(ps({"-L", "-o", "stat=", "-p", std::to_string(pid)}))) {
      states += line[0][0];
    }
    return states;
  }
  // macOS lists the threads with -M in columns under a header, a row each; a thread's row
  // leaves the process's own columns blank, so its state is read at the column of STAT.
  std::istringstream in(ps({"-M", "-p", std::to_string(pid)}));
  std::string header;
  std::getline(in, header);
  const size_t column = header.find("STAT");
  if (column == std::string::npos) return "";
  for (std::string row; std::getline(in, row);) {
    if (row.size() > column && row[column] != ' ') states += row[column];
  }
  return states;
}

// Whether signal `number` is in the process's mask `which` as ps names it on both systems:
// "sigmask" (blocked, the main thread's) or "sigcatch" (with a handler).
inline bool in_mask_by_ps(pid_t pid, const char* which, int number) {
  if (pid <= 0) return false;
  const auto lines = lines_of(ps({"-o", std::string(which) + "=", "-p", std::to_string(pid)}));
  if (lines.empty()) return false;
  const unsigned long long mask = std::strtoull(lines[0][0].c_str(), nullptr, 16);
  return ((mask >> (number - 1)) & 1) != 0;
}

inline bool stopped_by_ps(pid_t pid) {
  if (pid <= 0) return false;
  const auto lines = lines_of(ps({"-o", "stat=", "-p", std::to_string(pid)}));
  return !lines.empty() && lines[0][0][0] == 'T';
}

// Whether every thread of the process is asleep, and there is one at least.
inline bool all_asleep(const std::string& states) {
  return !states.empty() && states.find_first_not_of('S') == std::string::npos;
}

}  // namespace support::look
