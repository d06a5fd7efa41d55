// A menu must draw and answer as fast with a million entries as with ten: a frame renders
// only the entries in view, and a key moves one cursor.
//
// Both measurements run against a real pseudo-terminal of 80x24, since the page sizes its
// list from the window: with standard output on /dev/null the window has no size and the
// frame would hold no entry at all.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/strings.hpp"
#include "pages/menu.hpp"

namespace {

// A pseudo-terminal of 80x24; the bench reads what the page writes to it.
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
};

vexilo::strings entries(int64_t n) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) texts.push_back("entry number " + std::to_string(i));
  return vexilo::strings(texts);
}

// Standard output on the pty for the life of the object; a thread keeps the pty drained.
class StdoutOnPty {
 public:
  explicit StdoutOnPty(const Pty& pty) : saved(dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    dup2(pty.slave, STDOUT_FILENO);
    drain = std::thread([this, fd = pty.master] {
      char buf[65536];
      while (!done.load()) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10) > 0 && read(fd, buf, sizeof buf) <= 0) break;
      }
    });
  }
  ~StdoutOnPty() {
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    done = true;
    drain.join();
  }

 private:
  int saved;
  std::atomic<bool> done{false};
  std::thread drain;
};

void BM_MenuDisplay(benchmark::State& state) {
  vexilo::Menu menu("Entries", entries(state.range(0)), 1);
  Pty pty;
  StdoutOnPty redirect(pty);
  for (auto _ : state) menu.display();
}

// Reads from the pty until the end of a frame (the hint line is written last) has arrived.
void read_frame(int master) {
  static const std::string frame_end = "[\u21b5] select";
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

void run_menu_child(const Pty& pty, int64_t n) {
  dup2(pty.slave, STDIN_FILENO);
  dup2(pty.slave, STDOUT_FILENO);
  vexilo::Menu menu("Entries", entries(n), 1);
  menu.show();
  std::_Exit(0);
}

// From a key written to the pty until the frame it causes has arrived whole.
void BM_MenuKeyToFrame(benchmark::State& state) {
  Pty pty;
  const pid_t child = fork();
  if (child == 0) run_menu_child(pty, state.range(0));
  read_frame(pty.master);
  bool down = true;
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Down and up in turn, so every key moves the cursor and draws a frame.
    if (write(pty.master, down ? "\x1b[B" : "\x1b[A", 3) != 3) std::abort();
    read_frame(pty.master);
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

BENCHMARK(BM_MenuDisplay)->Arg(10)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuKeyToFrame)
    ->Arg(10)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
