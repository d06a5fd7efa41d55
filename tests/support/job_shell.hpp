#pragma once

// A shell of the test's own for pages that run as jobs: it leads a session with the terminal as
// its controlling terminal and runs the page's process in a process group of its own, in the
// terminal's foreground, as an interactive shell runs a command. So a Ctrl-Z typed into the
// terminal stops the page and discards what it had not read yet, as on a real terminal; the
// shell then takes the terminal back, and does what its commands say, in the order bash does:
//   'f'  fg: the terminal to the job, then SIGCONT
//   'b'  bg: SIGCONT, the terminal left to the shell
//   'k'  kill %1: SIGTERM, then SIGCONT, the terminal left to the shell
//   'c'  fg in the other order, which POSIX allows: SIGCONT, then the terminal to the job a
//        tenth of a second later
// It answers each command with the same letter once it is done, says 'S' each time the job
// has stopped and the shell holds the terminal again, and ends with the job's status: its exit
// status, or 128 + the number of the signal that ended it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "support/child.hpp"

namespace support {

class JobShell {
 public:
  // In the shell's process, which it never leaves: `terminal` is the terminal's child side,
  // `commands` and `events` the shell's ends of its two pipes.
  [[noreturn]] static void run(int terminal, int commands, int events,
                               const std::function<int()>& body) {
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    for (const int number : job_signals) signal(number, SIG_IGN);  // as an interactive shell
    const pid_t job = fork();
    if (job < 0) std::_Exit(122);  // no job: signals to -job would reach every process
    if (job == 0) {
      ::close(commands);
      ::close(events);
      start_job(terminal, body);
    }
    setpgid(job, job);
    tcsetpgrp(terminal, job);
    const std::string id = std::to_string(job) + "\n";
    say(events, id.c_str());
    std::_Exit(serve(terminal, commands, events, job));
  }

  // The test's side: the other ends of the pipes, and the job's process id, which the shell
  // says first; -1 when it says nothing by the deadline.
  pid_t link(int commands_end, int events_end) {
    commands = commands_end;
    events = events_end;
    fcntl(events, F_SETFL, O_NONBLOCK);
    for (int waited = 0; waited < deadline_ms; ++waited) {
      take_events();
      const size_t end = seen.find('\n');
      if (end != std::string::npos) {
        const pid_t job = std::atoi(seen.substr(0, end).c_str());
        seen.erase(0, end + 1);
        return job;
      }
      usleep(1000);
    }
    return -1;
  }

  bool linked() const { return commands >= 0; }
  void send(char command) const {
    if (::write(commands, &command, 1) != 1) std::abort();
  }
  // Whether the shell has said `event` since this last found one; it is then passed.
  bool said(char event) {
    take_events();
    const size_t at = seen.find(event);
    if (at == std::string::npos) return false;
    seen.erase(0, at + 1);
    return true;
  }

  void close() {
    for (int* fd : {&commands, &events}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
  }

 private:
  static constexpr int job_signals[] = {SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT};

  // The job's process: a group of its own in the foreground, the signals as a program starts
  // with them, the terminal as standard input and output.
  [[noreturn]] static void start_job(int terminal, const std::function<int()>& body) {
    setpgid(0, 0);
    tcsetpgrp(terminal, getpid());  // SIGTTOU is still ignored here
    for (const int number : job_signals) signal(number, SIG_DFL);
    dup2(terminal, STDIN_FILENO);
    dup2(terminal, STDOUT_FILENO);
    ::close(terminal);
    const int status = body();
    std::fflush(stdout);
    std::_Exit(status);
  }

  static void say(int events, const char* text) {
    const std::string bytes(text);
    if (::write(events, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      std::_Exit(120);
    }
  }

  static int serve(int terminal, int commands, int events, pid_t job) {
    for (;;) {
      int status = 0;
      if (waitpid(job, &status, WNOHANG | WUNTRACED) == job) {
        if (!WIFSTOPPED(status)) {
          return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        tcsetpgrp(terminal, getpgrp());
        say(events, "S");
      }
      pollfd command{commands, POLLIN, 0};
      if (poll(&command, 1, 1) <= 0) continue;
      char c = 0;
      if (::read(commands, &c, 1) != 1) {
        kill(-job, SIGKILL);  // the test has gone
        return 121;
      }
      obey(terminal, job, c);
      const char answer[] = {c, '\0'};
      say(events, answer);
    }
  }

  static void obey(int terminal, pid_t job, char command) {
    if (command == 'f') {
      tcsetpgrp(terminal, job);
      kill(-job, SIGCONT);
    } else if (command == 'b') {
      kill(-job, SIGCONT);
    } else if (command == 'k') {
      kill(-job, SIGTERM);
      kill(-job, SIGCONT);
    } else if (command == 'c') {
      kill(-job, SIGCONT);
      usleep(100000);
      tcsetpgrp(terminal, job);
    }
  }

  void take_events() {
    char chunk[256];
    ssize_t n = 0;
    while ((n = ::read(events, chunk, sizeof chunk)) > 0) seen.append(chunk, static_cast<size_t>(n));
  }

  int commands = -1;
  int events = -1;
  std::string seen;  // what the shell has said and no wait has passed yet
};

}  // namespace support
