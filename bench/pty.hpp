#pragma once

// A pseudo-terminal of 80x24 for the benchmarks that measure a page from a key to the frame
// it draws. A page sizes its widgets from the window, so with standard output on /dev/null
// the window would have no size and the frame would draw nothing.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

struct Pty {
  int master = -1;
  int slave = -1;

  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) std::abort();
    slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (slave < 0) std::abort();
    winsize ws{};
    ws.ws_row = 24;
    ws.ws_col = 80;
    ioctl(slave, TIOCSWINSZ, &ws);
  }
  ~Pty() {
    close(slave);
    close(master);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;
};

// Reads from the pty until `frame_end`, which a page writes last in a frame, has arrived.
inline void read_frame(int master, const std::string& frame_end) {
  std::string seen;
  char buf[65536];
  while (seen.find(frame_end) == std::string::npos) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 5000) <= 0) std::abort();  // the page stopped answering
    const ssize_t n = read(master, buf, sizeof buf);
    if (n <= 0) std::abort();
    seen.append(buf, static_cast<size_t>(n));
  }
}

// Runs `show` in a child process whose terminal is the pty, then measures each iteration from
// a key written to the pty until the frame it causes has arrived whole. Down and up go in
// turn, so every key moves a cursor and draws a frame; ESC closes the page at the end.
template <class Show>
void key_to_frame(benchmark::State& state, const Show& show, const std::string& frame_end) {
  Pty pty;
  const pid_t child = fork();
  if (child == 0) {
    dup2(pty.slave, STDIN_FILENO);
    dup2(pty.slave, STDOUT_FILENO);
    show();
    std::_Exit(0);
  }
  read_frame(pty.master, frame_end);
  bool down = true;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (write(pty.master, down ? "\x1b[B" : "\x1b[A", 3) != 3) std::abort();
    read_frame(pty.master, frame_end);
    const auto end = std::chrono::steady_clock::now();
    times.push_back(std::chrono::duration<double>(end - start).count());
    state.SetIterationTime(times.back());
    down = !down;
  }
  std::sort(times.begin(), times.end());
  state.counters["median_us"] = times[times.size() / 2] * 1e6;
  if (write(pty.master, "\x1b", 1) != 1) std::abort();
  waitpid(child, nullptr, 0);
}

}  // namespace bench
