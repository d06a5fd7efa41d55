#include "core/job_control_threads.hpp"

#include <pthread.h>
#include <ucontext.h>

#include <atomic>
#include <cstdint>

#include "core/clock.hpp"

namespace vexilo::job_control_threads {
namespace {

constexpr int kept[] = {SIGTSTP, SIGCONT};

// One thread that blocks the kept signals until the page ends.
enum State : int { unused, filling, blocking, unblocking };
struct Slot {
  std::atomic<int> state{unused};
  pthread_t thread{};
  sigset_t added{};  // what it did not block already
};

// More threads than this take stops and continues as they come.
constexpr int slot_count = 16;
constinit Slot slots[slot_count];
constinit std::atomic<bool> ending{false};
constinit std::atomic<int> told_by{0};  // the real-time signal; 0 for none
constinit struct sigaction told_by_before {};

sigset_t& mask_of(void* context) { return static_cast<ucontext_t*>(context)->uc_sigmask; }

// The thread unblocks what it added, as its handler returns.
void on_told(int, siginfo_t*, void* context) {
  for (Slot& slot : slots) {
    if (slot.state.load() != unblocking || !pthread_equal(slot.thread, pthread_self())) continue;
    for (const int number : kept) {
      if (sigismember(&slot.added, number) == 1) sigdelset(&mask_of(context), number);
    }
    slot.state.store(unused);
  }
}

// A debugger or a checker may keep SIGRTMAX for itself. A system without real-time signals
// has none to spare.
int free_real_time_signal() {
#ifdef SIGRTMIN
  for (int number = SIGRTMAX - 1; number >= SIGRTMIN; --number) {
    struct sigaction now {};
    if (sigaction(number, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) return number;
  }
#endif
  return 0;
}

void until_left(int state, int64_t end) {
  for (const Slot& slot : slots) {
    while (slot.state.load() == state && monotonic_ms() < end) pause_briefly();
  }
}

}  // namespace

void begin(const sigset_t& handler_mask) {
  ending.store(false);
  const int number = free_real_time_signal();
  if (number == 0) return;
  struct sigaction action {};
  action.sa_sigaction = on_told;
  action.sa_mask = handler_mask;
  sigaddset(&action.sa_mask, number);
  action.sa_flags = SA_SIGINFO | SA_RESTART;  // the thread's own calls go on undisturbed
  if (sigaction(number, &action, &told_by_before) == 0) told_by.store(number);
}

void keep_from_this_thread(void* context) {
  // A thread that blocks the real-time signal could never be told to unblock.
  const int number = told_by.load();
  if (number == 0 || context == nullptr || sigismember(&mask_of(context), number) == 1) return;
  for (Slot& slot : slots) {
    int expected = unused;
    if (!slot.state.compare_exchange_strong(expected, filling)) continue;
    if (ending.load()) {  // end() may have passed this slot already
      slot.state.store(unused);
      return;
    }
    slot.thread = pthread_self();
    sigemptyset(&slot.added);
    for (const int kept_number : kept) {
      if (sigismember(&mask_of(context), kept_number) == 1) continue;
      sigaddset(&slot.added, kept_number);
      sigaddset(&mask_of(context), kept_number);
    }
    slot.state.store(blocking);
    return;
  }
}

// A thread that does not answer within a second (it blocks the real-time signal by now, or
// sleeps where no signal reaches it) keeps the signals blocked.
void end() {
  ending.store(true);
  const int number = told_by.load();
  if (number == 0) return;
  const int64_t end = monotonic_ms() + 1000;
  until_left(filling, end);
  for (Slot& slot : slots) {
    int expected = blocking;
    if (slot.state.compare_exchange_strong(expected, unblocking) &&
        pthread_kill(slot.thread, number) != 0) {
      slot.state.store(unused);  // the thread has ended
    }
  }
  until_left(unblocking, end);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;  // drops the signal where it is still pending
  sigaction(number, &ignore, nullptr);
  sigaction(number, &told_by_before, nullptr);
  for (Slot& slot : slots) slot.state.store(unused);
  told_by.store(0);
}

}  // namespace vexilo::job_control_threads
