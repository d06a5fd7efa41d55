#include "core/signal_guard.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <iterator>

#include "core/clock.hpp"
#include "core/job_control_threads.hpp"
#include "core/prepared_mode.hpp"

namespace vexilo {
namespace {

constexpr int handled[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT};
constexpr size_t handled_count = std::size(handled);

// What the handlers need of one open page. A handler may only read memory and make
// async-signal-safe calls, so all of it is prepared when the page opens.
struct Level {
  PreparedMode line;
  PreparedMode page;
  // The page resets the terminal: a continue keeps line mode.
  std::atomic<bool> closing{false};
  pthread_t thread{};      // the page's: its wait for input is the one a stop interrupts
  sigset_t thread_mask{};  // what that thread blocks, left as it is
  bool installed[handled_count] = {};
  struct sigaction previous[handled_count] = {};
};

// A page shown from another page's code is one level deeper. Deeper than this a page shows
// under the handlers of the pages around it, and the deepest level known stands for it.
constexpr int max_depth = 16;

constinit Level levels[max_depth];
constinit std::atomic<int> depth{0};
constinit std::atomic<bool> continued_flag{false};
// Held while a handler applies a mode, so that two threads never interleave their sequences.
constinit std::atomic_flag restoring{};
// The page thread's wait for input, from just before it checks continued_flag to just after
// the call returns; and what a continue did to take it back.
constinit std::atomic<bool> waiting{false};
constinit std::atomic<bool> made_nonblocking{false};
// A byte in this pipe ends a poll() wait as a continue.
constinit int wake[2] = {-1, -1};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handlers read these");

void on_signal(int number, siginfo_t* info, void* context);

sigset_t just(int number) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, number);
  return set;
}

sigset_t handled_mask() {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : handled) sigaddset(&set, number);
  return set;
}

// A handler runs with every handled signal blocked on its thread, so that on one thread the
// handlers never interleave; the kernel keeps the ones that come meanwhile pending.
struct sigaction our_action() {
  struct sigaction action {};
  action.sa_sigaction = on_signal;
  action.sa_mask = handled_mask();
  action.sa_flags = SA_SIGINFO;  // no SA_RESTART: the page's wait returns, and its loop redraws
  return action;
}

struct sigaction default_action() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  return action;
}

const Level* top() {
  const int d = depth.load();
  return d == 0 ? nullptr : &levels[std::min(d, max_depth) - 1];
}

bool ours(int number) {
  struct sigaction now {};
  return sigaction(number, nullptr, &now) == 0 && (now.sa_flags & SA_SIGINFO) != 0 &&
         now.sa_sigaction == on_signal;
}

bool on_page_thread(const Level& level) { return pthread_equal(pthread_self(), level.thread); }

void apply(const PreparedMode& mode) {
  // The holder is another thread, done within its budget.
  while (restoring.test_and_set(std::memory_order_acquire)) pause_briefly();
  mode.apply();
  restoring.clear(std::memory_order_release);
}

// The signal's default action, taken now: raised again with the default disposition and
// unblocked, it acts before the handler returns.
void take_default(int number) {
  const struct sigaction action = default_action();
  sigaction(number, &action, nullptr);
  const sigset_t set = just(number);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(number);
}

bool is_pending(int number) {
  sigset_t pending;
  sigemptyset(&pending);
  return sigpending(&pending) == 0 && sigismember(&pending, number) == 1;
}

// Stops the process, unless a continue has come since the stop being handled: it waits
// pending, as every handled signal does while a handler runs, and the kernel has already
// dropped any stop sent before it. The stop raised here waits pending too, so that a continue
// from then on drops it; only then does the disposition become the default, so that until the
// stop is raised, a stop that lands on another thread is sent on here rather than taken there.
void stop_unless_continued() {
  if (is_pending(SIGCONT)) return;
  raise(SIGTSTP);
  const struct sigaction stop_action = default_action();
  struct sigaction handler {};
  sigaction(SIGTSTP, &stop_action, &handler);
  const sigset_t stop = just(SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);  // returns once the process is continued
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  sigaction(SIGTSTP, &handler, nullptr);
}

// The process may have been stopped: the page's mode comes back, and the page draws its whole
// frame again. A page thread that was about to wait for input when the signal came would wait
// with the frame not drawn, so its wait is made to return at once: a read finds standard input
// non-blocking, a poll finds a byte in the wake pipe.
void resume(const Level& level) {
  apply(level.closing.load() ? level.line : level.page);
  continued_flag.store(true);
  if (!on_page_thread(level) || !waiting.load()) return;
  if (set_nonblocking(STDIN_FILENO)) made_nonblocking.store(true);
  if (wake[1] >= 0) (void)::write(wake[1], "", 1);
}

// Stops and continues act on the page's thread, one at a time, in the order the kernel keeps
// them: a stop interrupts the page's wait, which returns once continued. One that lands on
// another thread is sent on, and that thread takes no more of them, unless the page's thread
// blocks them. The continue that ends a stop waits pending until the stop's handler returns,
// then resumes the page: the stop's handler leaves the resuming to it.
void job_control(int number, const Level& level, void* context) {
  if (!on_page_thread(level) && sigismember(&level.thread_mask, number) == 0) {
    job_control_threads::keep_from_this_thread(context);
    pthread_kill(level.thread, number);
    return;
  }
  if (number == SIGTSTP) {
    apply(level.line);
    stop_unless_continued();
    if (is_pending(SIGCONT)) return;
  }
  resume(level);
}

void on_signal(int number, siginfo_t*, void* context) {
  const int saved_errno = errno;
  const Level* level = top();
  if (level != nullptr && (number == SIGTSTP || number == SIGCONT)) {
    job_control(number, *level, context);
  } else {
    if (level != nullptr) apply(level->line);
    take_default(number);  // ends the process
  }
  errno = saved_errno;
}

void prepare(Level& level, const TermSetup& mode) {
  level.line.prepare(TermSetup());
  level.page.prepare(mode);
  level.closing.store(false);
  level.thread = pthread_self();
  pthread_sigmask(SIG_BLOCK, nullptr, &level.thread_mask);
  std::fill(std::begin(level.installed), std::end(level.installed), false);
}

// Where the disposition is the default, the handler, and the disposition it replaced kept.
void install(Level& level) {
  const struct sigaction action = our_action();
  for (size_t i = 0; i < handled_count; ++i) {
    struct sigaction now {};
    if (sigaction(handled[i], nullptr, &now) != 0 || now.sa_handler != SIG_DFL) continue;
    level.previous[i] = now;
    level.installed[i] = sigaction(handled[i], &action, nullptr) == 0;
  }
}

// What install() replaced, unless the program has put a handler of its own there since.
void uninstall(const Level& level) {
  for (size_t i = 0; i < handled_count; ++i) {
    if (level.installed[i] && ours(handled[i])) sigaction(handled[i], &level.previous[i], nullptr);
  }
}

void open_wake_pipe() {
  if (pipe(wake) != 0) wake[0] = wake[1] = -1;
  for (const int fd : wake) {
    if (fd < 0) continue;
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    set_nonblocking(fd);
  }
}

void close_wake_pipe() {
  for (int& fd : wake) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

// Runs `call` on the page's thread unless a continue has come since the loop last asked: then
// it returns at once, as a call interrupted by the signal would.
template <class Call>
auto unless_continued(const Call& call) -> decltype(call()) {
  const Level* level = top();
  if (level == nullptr || !on_page_thread(*level)) return call();
  char drained[16];
  while (wake[0] >= 0 && ::read(wake[0], drained, sizeof drained) > 0) {
  }
  waiting.store(true);
  if (continued_flag.load()) {
    waiting.store(false);
    errno = EINTR;
    return -1;
  }
  auto result = call();
  int call_errno = errno;
  waiting.store(false);
  if (made_nonblocking.exchange(false)) {
    clear_nonblocking(STDIN_FILENO);
    if (result < 0 && (call_errno == EAGAIN || call_errno == EWOULDBLOCK)) call_errno = EINTR;
  }
  errno = call_errno;
  return result;
}

}  // namespace

SignalGuard::SignalGuard(const TermSetup& mode) {
  const int d = depth.load();
  if (d == 0) {
    open_wake_pipe();
    job_control_threads::begin(handled_mask());
  }
  if (d < max_depth) {
    prepare(levels[d], mode);
    depth.store(d + 1);  // the handlers see the level before any of them can run for it
    install(levels[d]);
  } else {
    depth.store(d + 1);
  }
}

SignalGuard::~SignalGuard() {
  const int d = depth.load();
  if (d <= max_depth) uninstall(levels[d - 1]);
  depth.store(d - 1);
  if (d == 1) {
    continued_flag.store(false);  // no page is left to draw again
    close_wake_pipe();
    job_control_threads::end();
  }
}

void SignalGuard::closing() const {
  const int d = depth.load();
  if (d <= max_depth) levels[d - 1].closing.store(true);
}

bool SignalGuard::continued() { return continued_flag.exchange(false); }

ssize_t SignalGuard::read_input(char* bytes, size_t size) {
  return unless_continued([&] { return ::read(STDIN_FILENO, bytes, size); });
}

int SignalGuard::poll_input(pollfd& input) {
  return unless_continued([&] {
    pollfd both[] = {input, {wake[0], POLLIN, 0}};
    const int n = poll(both, 2, -1);
    input.revents = both[0].revents;
    if (n > 0 && both[1].revents != 0) {
      errno = EINTR;
      return -1;
    }
    return n;
  });
}

}  // namespace vexilo
