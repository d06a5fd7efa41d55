#pragma once

// A child process with its standard input and output on pipes, for tests of what touches
// process-wide state (the terminal, its pending input, stdout). Every read has a deadline
// and a child still running at the end is killed, so a stuck child fails the test instead
// of hanging it.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace support {

inline constexpr int deadline_ms = 10000;

class Child {
 public:
  // Runs `body` in a forked copy of this process; its return value is the exit status.
  static Child fork(const std::function<int()>& body) {
    Child c;
    c.start(false, [&] {
      const int status = body();
      std::fflush(stdout);
      std::_Exit(status);
    });
    return c;
  }

  // Runs a program with exactly the environment given. Descriptor 3 is a third pipe the
  // program may read commands from (see send()).
  static Child exec(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    Child c;
    c.start(true, [&] {
      std::vector<char*> args, vars;
      for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      for (const auto& v : env) vars.push_back(const_cast<char*>(v.c_str()));
      args.push_back(nullptr);
      vars.push_back(nullptr);
      execve(args[0], args.data(), vars.data());
      std::_Exit(127);
    });
    return c;
  }

  Child(Child&& other) noexcept { *this = std::move(other); }
  Child& operator=(Child&& other) noexcept {
    std::swap(pid, other.pid);
    std::swap(in, other.in);
    std::swap(out, other.out);
    std::swap(control, other.control);
    std::swap(buffered, other.buffered);
    return *this;
  }
  ~Child() {
    close_input();
    close_fd(out);
    close_fd(control);
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }

  // Bytes for the child's standard input, in one write (one read on the other side, for
  // anything up to the pipe's atomic size).
  void write(std::string_view bytes) const { write_all(in, bytes); }
  void send(std::string_view command) const { write_all(control, command); }
  void close_input() { close_fd(in); }

  // One line of the child's output without its "\n"; nothing when the child closed its
  // output or the deadline passed.
  std::optional<std::string> read_line() {
    for (;;) {
      const size_t end = buffered.find('\n');
      if (end != std::string::npos) {
        std::string line = buffered.substr(0, end);
        buffered.erase(0, end + 1);
        return line;
      }
      if (!fill()) return std::nullopt;
    }
  }

  // Everything the child writes until it closes its output.
  std::string read_all() {
    while (fill()) {
    }
    std::string all;
    all.swap(buffered);
    return all;
  }

  // The exit status, or -1 when the child did not end by the deadline (it is killed).
  int wait() {
    if (pid <= 0) return -1;  // waitpid() of -1 would take any child of the test's
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadline_ms);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) return -1;
      usleep(1000);
    }
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  Child() = default;

  static void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  static void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
  }

  // Only an exec'd program gets the command pipe as descriptor 3: in a forked copy that
  // number may already hold something the body uses.
  template <class Run>
  void start(bool commands_on_3, const Run& run) {
    int to_child[2], from_child[2], commands[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0 || pipe(commands) != 0) std::abort();
    std::fflush(nullptr);
    pid = ::fork();
    if (pid == 0) {
      dup2(to_child[0], 0);
      dup2(from_child[1], 1);
      const int kept = commands_on_3 ? dup2(commands[0], 3) : -1;
      for (int fd :
           {to_child[0], to_child[1], from_child[0], from_child[1], commands[0], commands[1]})
        if (fd > 2 && fd != kept) ::close(fd);
      run();
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    ::close(commands[0]);
    // Our ends must not leak into a later child, or closing them would not end its input.
    for (int fd : {to_child[1], from_child[0], commands[1]}) fcntl(fd, F_SETFD, FD_CLOEXEC);
    signal(SIGPIPE, SIG_IGN);  // a child that died early fails its test, not the whole run
    in = to_child[1];
    out = from_child[0];
    control = commands[1];
  }

  bool fill() {
    if (out < 0) return false;
    pollfd p{out, POLLIN, 0};
    if (poll(&p, 1, deadline_ms) <= 0) return false;
    char chunk[4096];
    const ssize_t n = ::read(out, chunk, sizeof chunk);
    if (n <= 0) return false;
    buffered.append(chunk, static_cast<size_t>(n));
    return true;
  }

  pid_t pid = -1;
  int in = -1;
  int out = -1;
  int control = -1;
  std::string buffered;
};

// What a child drew with its output on a pipe, where the window size is unknown (0 by 0).
struct Drawn {
  int status;          // the child's exit status
  std::string output;  // every byte it wrote
};

// Runs `show` in a child whose input is `keys` and then its end, as a page meets a closed
// terminal. The keys go in one write, so the page reads them as fast as it can.
inline Drawn draw_without_window(const std::function<int()>& show, std::string_view keys) {
  Child child = Child::fork(show);
  child.write(keys);
  child.close_input();
  std::string output = child.read_all();
  return Drawn{child.wait(), std::move(output)};
}

// Bytes as lower-case hex, two digits each: how the probe prints tokens, so that a golden
// can say exactly which bytes it expects.
inline std::string hex(std::string_view bytes) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

}  // namespace support
