#include "core/signal_guard.hpp"

#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

namespace vexilo {
namespace {

constexpr int handled[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGCONT};
constexpr size_t handled_count = std::size(handled);
constexpr size_t tstp_index = 4;

// Room for the longest sequences a set-up writes, and to spare.
struct Bytes {
  static constexpr size_t room = 64;
  char data[room] = {};
  size_t size = 0;

  void set(const std::string& s) {
    size = std::min(s.size(), room);
    std::memcpy(data, s.data(), size);
  }
};

// What the handlers need of one open page. A handler may only read memory and make
// async-signal-safe calls, so all of it is prepared when the page opens.
struct Level {
  bool has_attributes = false;  // standard input is a terminal
  termios line{};               // its attributes at open, in line mode
  termios page{};               // and in the page's mode
  Bytes reset_bytes;
  Bytes mode_bytes;
  pthread_t thread{};  // the page's: its read is the one a continue must interrupt
  bool installed[handled_count] = {};
  struct sigaction previous[handled_count] = {};
};

// A page shown from another page's code is one level deeper. Deeper than this a page shows
// under the handlers of the pages around it, and SIGCONT brings back the deepest mode known.
constexpr int max_depth = 16;

constinit Level levels[max_depth];
constinit std::atomic<int> depth{0};
constinit std::atomic<bool> continued_flag{false};
// Set by a handler that sends SIGCONT on to the page's thread only to interrupt its read.
constinit std::atomic<bool> waking{false};
// Set by the stop handler before it stops the process: once continued it puts the page back
// itself, so the SIGCONT that continued it has nothing left to do.
constinit std::atomic<bool> stopped_here{false};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the handlers read these");

void on_signal(int number);

struct sigaction action_of(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the page's read returns, and its loop redraws
  return action;
}

const Level* top() {
  const int d = depth.load();
  return d == 0 ? nullptr : &levels[std::min(d, max_depth) - 1];
}

bool ours(int number) {
  struct sigaction now {};
  return sigaction(number, nullptr, &now) == 0 && now.sa_handler == on_signal;
}

bool stop_is_handled() {
  const int d = std::min(depth.load(), max_depth);
  return std::any_of(levels, levels + d, [](const Level& l) { return l.installed[tstp_index]; });
}

void write_all(const Bytes& bytes) {
  size_t done = 0;
  while (done < bytes.size) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data + done, bytes.size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void apply(const Level& level, const termios& attributes, const Bytes& bytes) {
  if (level.has_attributes) tcsetattr(STDIN_FILENO, TCSANOW, &attributes);
  write_all(bytes);
}

// Back in the page's mode after a stop, with a whole frame asked for. On another thread than
// the page's, SIGCONT is sent on to it as well, only to interrupt its read.
void resume(const Level& level) {
  apply(level, level.page, level.mode_bytes);
  if (stop_is_handled()) {
    const struct sigaction action = action_of(on_signal);
    sigaction(SIGTSTP, &action, nullptr);
  }
  continued_flag.store(true);
  if (!pthread_equal(pthread_self(), level.thread)) {
    waking.store(true);
    pthread_kill(level.thread, SIGCONT);
  }
}

// The signal's default action, taken now: raised again with the default disposition and
// unblocked, it acts before the handler returns. Only a stop comes back, once continued.
void take_default(int number) {
  const struct sigaction action = action_of(SIG_DFL);
  sigaction(number, &action, nullptr);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, number);
  pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
  raise(number);
}

bool on_page_thread(const Level* level) {
  return level == nullptr || pthread_equal(pthread_self(), level->thread);
}

// A stop is taken on the page's thread: its read is then the call the handler interrupted, so
// it returns once the process is continued, and the loop draws the page again. A continue
// sent on to that thread could instead land as the read is restarted after the stop, and be
// lost.
void on_signal(int number) {
  const int saved_errno = errno;
  const Level* level = top();
  if (number == SIGCONT) {
    if (!stopped_here.exchange(false) && !waking.exchange(false) && level != nullptr) {
      resume(*level);
    }
  } else if (number == SIGTSTP && !on_page_thread(level)) {
    pthread_kill(level->thread, SIGTSTP);
  } else {
    if (level != nullptr) apply(*level, level->line, level->reset_bytes);
    stopped_here.store(number == SIGTSTP && level != nullptr && ours(SIGCONT));
    take_default(number);
    if (level != nullptr) resume(*level);  // only a stop comes back here, once continued
  }
  errno = saved_errno;
}

void set_flag(tcflag_t& flags, tcflag_t flag, bool on) { flags = on ? flags | flag : flags & ~flag; }

termios with_flags(termios attributes, bool canonical, bool echo) {
  set_flag(attributes.c_lflag, ICANON, canonical);
  set_flag(attributes.c_lflag, ECHO, echo);
  return attributes;
}

void prepare(Level& level, const TermSetup& mode) {
  termios now{};
  level.has_attributes = tcgetattr(STDIN_FILENO, &now) == 0;
  level.line = with_flags(now, true, true);
  level.page = with_flags(now, mode.input_buffering, mode.input_echoing);
  level.reset_bytes.set(TermSetup().sequences());
  level.mode_bytes.set(mode.sequences());
  level.thread = pthread_self();
  std::fill(std::begin(level.installed), std::end(level.installed), false);
}

// Where the disposition is the default, the handler, and the disposition it replaced kept.
void install(Level& level) {
  const struct sigaction action = action_of(on_signal);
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

}  // namespace

SignalGuard::SignalGuard(const TermSetup& mode) {
  const int d = depth.load();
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
  if (d == 1) continued_flag.store(false);  // no page is left to draw again
}

bool SignalGuard::continued() { return continued_flag.exchange(false); }

bool SignalGuard::continued_pending() { return continued_flag.load(); }

}  // namespace vexilo
