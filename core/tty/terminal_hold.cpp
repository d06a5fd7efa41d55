#include "core/tty/terminal_hold.hpp"

#include <sys/types.h>
#include <unistd.h>

#include <atomic>

#include "core/tty/clock.hpp"

namespace vexilo {
namespace {

// The process whose thread holds the terminal, or 0.
constinit std::atomic<pid_t> holder{0};
static_assert(std::atomic<pid_t>::is_always_lock_free, "handlers take the hold");

constexpr int most_waits = 10000;  // of pause_briefly(): about a second

}  // namespace

TerminalHold::TerminalHold() {
  const pid_t me = getpid();
  for (int waits = 0; waits < most_waits; ++waits) {
    pid_t now = 0;
    if (holder.compare_exchange_strong(now, me, std::memory_order_acquire)) {
      held_ = true;
      return;
    }
    // Held in the process this one was copied from: no thread here will let it go.
    if (now != me && holder.compare_exchange_strong(now, me, std::memory_order_acquire)) {
      held_ = true;
      return;
    }
    pause_briefly();
  }
}

TerminalHold::~TerminalHold() {
  if (held_) holder.store(0, std::memory_order_release);
}

}  // namespace vexilo
