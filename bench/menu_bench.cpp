// A menu must draw and answer as fast with a million entries as with ten: a frame renders
// only the entries in view, and a key moves one cursor.
//
// Both measurements run against a real pseudo-terminal of 80x24 (pty.hpp).

#include <benchmark/benchmark.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "core/strings.hpp"
#include "pages/menu.hpp"
#include "pty.hpp"

namespace {

vexilo::strings entries(int64_t n) {
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) texts.push_back("entry number " + std::to_string(i));
  return vexilo::strings(texts);
}

// Standard output on the pty for the life of the object; a thread keeps the pty drained.
class StdoutOnPty {
 public:
  explicit StdoutOnPty(const bench::Pty& pty) : saved(dup(STDOUT_FILENO)) {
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
  bench::Pty pty;
  StdoutOnPty redirect(pty);
  for (auto _ : state) menu.display();
}

// The hint line is written last in a frame.
void BM_MenuKeyToFrame(benchmark::State& state) {
  const int64_t n = state.range(0);
  const auto show = [n] {
    vexilo::Menu menu("Entries", entries(n), 1);
    menu.show();
  };
  bench::key_to_frame(state, show, "[\u21b5] select");
}

BENCHMARK(BM_MenuDisplay)->Arg(10)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuKeyToFrame)
    ->Arg(10)
    ->Arg(1000000)
    ->UseManualTime()
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
