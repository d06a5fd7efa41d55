#pragma once

#include <time.h>

#include <cstdint>

namespace vexilo {

// The time and the short wait that signal handlers and the threads they talk to use: both are
// async-signal-safe, and the clock never jumps with the wall clock.
inline int64_t monotonic_ms() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1000000;
}

// A tenth of a millisecond: long enough to let another thread run, short enough to poll with.
inline void pause_briefly() {
  const timespec pause{0, 100000};
  nanosleep(&pause, nullptr);
}

}  // namespace vexilo
