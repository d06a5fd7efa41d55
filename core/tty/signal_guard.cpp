#include "core/tty/signal_guard.hpp"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <stdexcept>

#include "core/tty/clock.hpp"
#include "core/tty/own_descriptors.hpp"
#include "core/tty/page_input.hpp"
#include "core/tty/page_output.hpp"
#include "core/tty/platform.hpp"
#include "core/tty/prepared_mode.hpp"
#include "core/tty/terminal_hold.hpp"

namespace vexilo {
namespace {

constexpr int handled[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT};
constexpr size_t handled_count = std::size(handled);

// What the handlers need of one open page. A handler may only read memory and make
// async-signal-safe calls, so all of it is prepared when the page opens.
struct Level {
  PreparedMode line;
  PreparedMode page;
  bool closing = false;  // the page resets the terminal: a continue keeps line mode
  pthread_t thread{};    // the page's: its wait for input is the one a continue ends
  int input = STDIN_FILENO;  // what the page waits on and reads (page_input.hpp)
  bool installed[handled_count] = {};
  struct sigaction previous[handled_count] = {};
};

// A page shown from another page's code is one level deeper. Deeper than this a page shows
// under the handlers of the pages around it, and the deepest level known stands for it.
constexpr int max_depth = 16;

// Written only by the holder of the terminal (terminal_hold.hpp), read by handlers only while
// they hold it, and by the page's thread, which is the one that writes them. The page's thread
// takes the hold with the handled signals blocked, so that no handler of its own waits for it.
constinit Level levels[max_depth];
constinit int depth = 0;
constinit PageInput page_input;
constinit PageOutput output;
constinit int wake[2] = {-1, -1};  // a byte in this pipe ends the page's wait as a continue
// The page was continued in the background and has left the terminal to the shell: it neither
// takes the terminal's mode nor draws, until it is in the foreground again.
constinit bool away = false;

// Guards this thread has made and not yet ended: a page shows here. The thread's own mark, so
// that another thread writing output while a page opens or closes reads nothing shared.
constinit thread_local int pages_here = 0;

constinit std::atomic<bool> continued_flag{false};
// The page's thread is in a write that may wait for the terminal (page_output.hpp), made with
// nothing held. The terminal lets one write at a time through, so a handler elsewhere that
// wrote now would wait behind it.
constinit std::atomic<bool> page_writing{false};
// The page's thread has begun writing bytes it has not all written: the terminal may stand
// inside one of its sequences.
constinit std::atomic<bool> page_mid_write{false};
// How many times a continue has asked for a whole frame: a write begun before the latest one
// draws what the screen no longer shows, and the rest of it is dropped.
constinit std::atomic<unsigned> frames_asked{0};
constinit std::atomic<int64_t> last_job_signal_ms{0};  // when a stop or continue last came
constinit std::atomic<int> raising{0};  // stop handlers that have not yet raised their stop
// Whether the process had no thread but the page's as the outermost page opened. It keeps it
// so while the page shows: only that thread could start another, and it runs the page.
constinit std::atomic<bool> alone{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int64_t>::is_always_lock_free &&
                  std::atomic<int>::is_always_lock_free,
              "the handlers set them");

// A burst of stops and continues is taken whole: a handler waits until none has come for
// this long (but no longer than the second figure), so that the last of them decides.
constexpr int64_t quiet_ms = 20;
constexpr int64_t most_ms = 100;

void on_signal(int number, siginfo_t* info, void* context);

// Runs in a handler.
sigset_t just(int number) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, number);
  return set;
}

// What a handler blocks on its thread while it runs: the handled signals, so that on one thread
// handlers never interleave, and the kernel keeps a continue sent meanwhile pending there or
// gives it to another thread.
// Runs in a handler.
sigset_t handler_mask() {
  sigset_t set;
  sigemptyset(&set);
  for (const int number : handled) sigaddset(&set, number);
  return set;
}

// Runs in a handler.
struct sigaction our_action() {
  struct sigaction action {};
  action.sa_sigaction = on_signal;
  action.sa_mask = handler_mask();
  action.sa_flags = SA_SIGINFO | SA_RESTART;  // the program's own calls go on undisturbed
  return action;
}

// Runs in a handler.
struct sigaction default_action() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  return action;
}

// The handled signals blocked on this thread for the life of the object.
class BlockedHere {
 public:
  BlockedHere() {
    const sigset_t set = handler_mask();
    pthread_sigmask(SIG_BLOCK, &set, &before);
  }
  ~BlockedHere() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
  BlockedHere(const BlockedHere&) = delete;
  BlockedHere& operator=(const BlockedHere&) = delete;

 private:
  sigset_t before{};
};

// Runs in a handler.
const Level* top() { return depth == 0 ? nullptr : &levels[std::min(depth, max_depth) - 1]; }

// What the page showing on this thread waits on and reads.
// Runs in a handler.
int page_input_here() {
  const Level* level = top();
  return level != nullptr ? level->input : STDIN_FILENO;
}

// Runs in a handler.
bool ours(int number) {
  struct sigaction now {};
  return sigaction(number, nullptr, &now) == 0 && (now.sa_flags & SA_SIGINFO) != 0 &&
         now.sa_sigaction == on_signal;
}

// Which of a stop and a continue waits pending on this thread or the process: SIGTSTP, SIGCONT
// or 0. The kernel never keeps both, only the later one.
// Runs in a handler.
int pending_job_signal() {
  sigset_t pending;
  sigemptyset(&pending);
  if (sigpending(&pending) != 0) return 0;
  if (sigismember(&pending, SIGCONT) == 1) return SIGCONT;
  return sigismember(&pending, SIGTSTP) == 1 ? SIGTSTP : 0;
}

// The signal's default action, taken now: raised again with the default disposition and
// unblocked, it acts before the handler returns.
// Runs in a handler.
void take_default(int number) {
  const struct sigaction action = default_action();
  sigaction(number, &action, nullptr);
  const sigset_t set = just(number);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(number);
}

// A mode put on the terminal by a handler, or by the page's thread. A page's write that may
// wait, in flight on another thread, is waited for within the sequences' budget; if it has not
// ended by then, the attributes are set all the same, and the sequences left out.
// Runs in a handler.
void put(const PreparedMode& mode) {
  const Level* level = top();
  const bool here = level != nullptr && pthread_equal(pthread_self(), level->thread);
  const int64_t end = monotonic_ms() + PreparedMode::budget_ms;
  while (!here && page_writing.load() && monotonic_ms() < end) pause_briefly();
  mode.apply(output, here || !page_writing.load(), page_mid_write.load());
}

// Whether the process may take its terminal now: it is in the foreground of the terminal of
// standard input and of output wherever that is its controlling terminal. One in the background
// leaves the terminal as the shell has it: a change of its mode would stop the process
// (SIGTTOU), and what it drew would land over the shell's.
// Runs in a handler.
bool in_foreground() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO}) {
    const pid_t group = tcgetpgrp(fd);
    if (group >= 0 && group != getpgrp()) return false;
  }
  return true;
}

// Ends the process by `number`, the terminal in line mode first unless it is the shell's.
// The hold is kept until the process has ended: no other handler writes after the line mode.
// Runs in a handler.
void end_by(int number) {
  const TerminalHold hold;
  const Level* level = top();
  if (level != nullptr && in_foreground()) put(level->line);
  take_default(number);
}

using platform::raise_on;
using platform::this_thread;
using platform::ThreadId;

// Whether a continue was sent after the kernel handed this stop to the handler: SIGCONT is
// blocked while the handler runs, so it waits pending. Not where the thread blocked SIGCONT
// already: one pending then may be older than the stop. The context is the thread's as
// <signal.h> declares it on both systems.
// Runs in a handler.
bool continued_meanwhile(void* context) {
  if (context == nullptr) return false;
  const sigset_t& before = static_cast<const ucontext_t*>(context)->uc_sigmask;
  return sigismember(&before, SIGCONT) == 0 && pending_job_signal() == SIGCONT;
}

// The signals that end the process whose handler is ours: the terminal is in line mode while
// the process is stopped, so there they may act as on any program.
constexpr int ending[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE};

// Which of them have our handler now; each is put at its default, and `open` holds them.
// Runs in a handler.
void ending_at_default(bool (&was_ours)[std::size(ending)], sigset_t& open) {
  const struct sigaction default_disposition = default_action();
  for (size_t i = 0; i < std::size(ending); ++i) {
    was_ours[i] = ours(ending[i]) && sigaction(ending[i], &default_disposition, nullptr) == 0;
    if (was_ours[i]) sigaddset(&open, ending[i]);
  }
}

// Our handler back where ending_at_default() took it, unless the program has put one of its own
// there since.
// Runs in a handler.
void ending_ours_again(const bool (&was_ours)[std::size(ending)]) {
  const struct sigaction action = our_action();
  for (size_t i = 0; i < std::size(ending); ++i) {
    struct sigaction now {};
    if (was_ours[i] && sigaction(ending[i], nullptr, &now) == 0 && now.sa_handler == SIG_DFL) {
      sigaction(ending[i], &action, nullptr);
    }
  }
}

// Stops the process if the stop raised for it is still pending: with the default disposition,
// unblocking it takes the default action, and the call returns once the process is continued.
// SIGCONT has its default disposition meanwhile too, and the continue that ends the stop,
// which waits pending where this thread blocks it, is taken back before its handler returns:
// it runs no handler on any thread. A pending signal whose action becomes "ignore" is
// discarded, so a moment of SIG_IGN takes it back with a call both systems allow in a handler.
// While stopped, the signals that end a process are at their defaults and open too, as on any
// program: a SIGTERM sent to the stopped page (bash's kill %1 sends it, then SIGCONT) ends it
// in the kernel the moment it is continued, before a line of its code runs, where a handler of
// ours would first have to run after this one. The dispositions before (ours, or the default
// once the page has gone) come back after.
// Runs in a handler.
void stop_here() {
  const struct sigaction default_disposition = default_action();
  struct sigaction stop_before {}, continue_before {};
  sigaction(SIGCONT, &default_disposition, &continue_before);
  sigaction(SIGTSTP, &default_disposition, &stop_before);
  sigset_t open = just(SIGTSTP);
  bool was_ours[std::size(ending)] = {};
  ending_at_default(was_ours, open);
  pthread_sigmask(SIG_UNBLOCK, &open, nullptr);
  pthread_sigmask(SIG_BLOCK, &open, nullptr);
  ending_ours_again(was_ours);
  sigaction(SIGTSTP, &stop_before, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGCONT, &ignore, nullptr);
  sigaction(SIGCONT, &continue_before, nullptr);
}

// The process may have been stopped: the page's mode comes back, and the page draws its whole
// frame again, its wait for input woken wherever this handler runs. Not in the background
// (after bg, or kill %1 of a stopped page): the page waits there, the terminal left to the
// shell, and looks for the terminal again from time to time; its wait is woken for that too.
// Runs in a handler.
void resume(const Level& level) {
  away = !in_foreground();
  if (!away) {
    put(level.closing ? level.line : level.page);
    frames_asked.fetch_add(1);
    continued_flag.store(true);
  }
  if (wake[1] >= 0) (void)::write(wake[1], "", 1);
}

// Until no stop or continue has come for quiet_ms and every stop taken has been raised again,
// or most_ms have passed. Meanwhile this thread blocks them, so the next ones wait pending,
// where the kernel keeps only the later of a stop and a continue, or go to another thread,
// which waits in turn. A stop is never acted on while another is still being raised: that one
// would be stopped with the process before its raise, and raised only after the continue.
// One that waits pending here counts as it comes too.
// Runs in a handler.
void wait_for_quiet() {
  const int64_t start = monotonic_ms();
  last_job_signal_ms.store(start);
  const auto busy_still = [](int64_t now) {
    return now - last_job_signal_ms.load() < quiet_ms || raising.load() > 0;
  };
  int seen = pending_job_signal();
  for (int64_t now = start; busy_still(now) && now - start < most_ms; now = monotonic_ms()) {
    pause_briefly();
    if (const int pending = pending_job_signal(); pending != seen) {
      seen = pending;
      last_job_signal_ms.store(monotonic_ms());
    }
  }
}

// The process stops in line mode, and once continued takes the page's mode back.
// Runs in a handler.
void stop_now() {
  const Level* level = top();
  if (level != nullptr && in_foreground()) put(level->line);
  stop_here();
  if (level != nullptr) resume(*level);
}

// A stop taken by the process's only thread. Every stop and continue sent while the handler
// runs waits pending here, where the kernel keeps only the later of the two, so once they have
// been quiet what is pending says what the last of them asked for: a continue, and nothing is
// done (its own handler comes next), or a stop, or none since this one, and the process stops.
// Nothing is raised before then: a stop raised would drop a continue just sent.
// Runs in a handler.
void stop_alone() {
  wait_for_quiet();
  const TerminalHold hold;
  const int pending = pending_job_signal();
  if (pending == SIGCONT) return;
  if (pending == 0) raise_on(this_thread(), SIGTSTP);
  stop_now();
}

// A stop where other threads may take the continues that follow. It goes back to the kernel
// at once, raised again and pending on this thread, so that a continue sent from then on drops
// it, as the kernel drops every stop still pending at a continue; the process stops only if it
// is still pending once the signals have been quiet and this handler holds the terminal.
// Otherwise nothing is done: the terminal has stayed as the page keeps it.
// Runs in a handler.
void stop_beside_threads(void* context) {
  raising.fetch_add(1);
  const ThreadId self = this_thread();
  const bool cancelled = continued_meanwhile(context);
  if (!cancelled) raise_on(self, SIGTSTP);
  raising.fetch_sub(1);
  if (cancelled) return;
  wait_for_quiet();
  const TerminalHold hold;
  if (pending_job_signal() == SIGTSTP) stop_now();
}

// Runs in a handler.
void stop(void* context) {
  if (alone.load()) {
    stop_alone();
  } else {
    stop_beside_threads(context);
  }
}

// A continue other than the one that ends the page's own stop: after a stop the page did not
// take (SIGSTOP, which no handler can take, or a stop for reading the terminal from the
// background), or with no stop at all. The screen may show anything, so the page's mode comes
// back and the page draws itself again.
// Runs in a handler.
void go_on() {
  wait_for_quiet();
  const TerminalHold hold;
  if (const Level* level = top()) resume(*level);
}

// Runs in a handler.
void on_signal(int number, siginfo_t*, void* context) {
  const int saved_errno = errno;
  if (number == SIGTSTP) {
    stop(context);
  } else if (number == SIGCONT) {
    go_on();
  } else {
    end_by(number);
  }
  errno = saved_errno;
}

void prepare(Level& level, const TermSetup& mode) {
  level.line.prepare(TermSetup());
  level.page.prepare(mode);
  level.closing = false;
  level.thread = pthread_self();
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

void open_wake_pipe() { open_own_pipe(wake); }

void close_wake_pipe() {
  for (int& fd : wake) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

// One piece of the page's output: the count written, 0 when nothing more of it is to be
// written (the page is in the background, or a continue has asked for a whole frame since the
// write began, `asked`), or -1 with errno. Where the write may wait for the terminal it is
// made with nothing held and the handled signals open, and in small pieces: a handler on this
// thread interrupts it, and one on another finds it marked (see put()) and waits for one piece
// at most. Elsewhere it is made holding the terminal, with the handled signals blocked: a
// handler on another thread waits for the piece, never longer, and one for this thread comes
// after it.
ssize_t write_piece(std::string_view bytes, unsigned asked) {
  {
    const BlockedHere blocked;
    const TerminalHold hold;
    // The rest is not drawn over the shell's screen, nor over a frame asked for since.
    if (away) return 0;
    if (frames_asked.load() != asked) {
      // A write to standard output that a handler interrupted before it took a byte is made
      // again once the handler returns (SA_RESTART), after the mode the handler put: one piece
      // of the old frame may follow it, ending inside a sequence.
      if (output.waits()) output.write_within("\x18", 1, PreparedMode::budget_ms);
      return 0;
    }
    if (!output.waits()) return output.write_some(bytes.data(), bytes.size());
    page_writing.store(true);
  }
  const ssize_t n = output.write_some(bytes.data(), bytes.size());
  const int error = errno;
  page_writing.store(false);
  errno = error;
  return n;
}

// How often a page in the background looks whether it is in the foreground again.
constexpr int look_again_ms = 100;

bool in_background() {
  const BlockedHere blocked;
  const TerminalHold hold;
  return away;
}

// Whether a page that was in the background has the terminal again: it takes its mode back and
// asks for a whole frame, as after a continue in the foreground.
bool back_in_foreground() {
  const BlockedHere blocked;
  const TerminalHold hold;
  if (!away || !in_foreground()) return false;
  if (const Level* level = top()) resume(*level);
  return !away;
}

}  // namespace

SignalGuard::SignalGuard(const TermSetup& mode) {
  const BlockedHere blocked;
  const TerminalHold hold;
  const int d = depth;
  // Pages nest on one thread, but the terminal has one screen and one input: a page on
  // another thread would draw over this one and take its keys.
  if (d > 0 && pages_here == 0) throw std::logic_error("a page already shows on another thread");
  if (d < max_depth) prepare(levels[d], mode);  // may throw: nothing is open yet
  if (d == 0) {
    open_wake_pipe();
    page_input.open();
    output.open();
    alone.store(platform::thread_count() == platform::Threads::one);
  }
  if (d < max_depth) levels[d].input = page_input.for_this_page();
  depth = d + 1;
  if (d < max_depth) install(levels[d]);
  ++pages_here;
}

SignalGuard::~SignalGuard() {
  --pages_here;
  const BlockedHere blocked;
  const TerminalHold hold;
  const int d = depth;
  if (d <= max_depth) uninstall(levels[d - 1]);
  depth = d - 1;
  if (d == 1) {
    continued_flag.store(false);  // no page is left to draw again
    alone.store(false);
    away = false;
    close_wake_pipe();
    page_input.close();
    output.close();
  } else if (const Level* outer = top()) {
    // The inner page has left the terminal in line mode: the outer one takes its own mode
    // back, and draws itself whole, as after a continue.
    resume(*outer);
  }
}

void SignalGuard::closing() const {
  const BlockedHere blocked;
  const TerminalHold hold;
  if (depth <= max_depth) levels[depth - 1].closing = true;
}

bool SignalGuard::showing_here() { return pages_here > 0; }

bool SignalGuard::write_shown(std::string_view bytes) {
  if (!showing_here()) return false;
  const unsigned asked = frames_asked.load();
  page_mid_write.store(true);
  while (!bytes.empty()) {
    const ssize_t n = write_piece(bytes, asked);
    const int error = errno;
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      continue;
    }
    const bool full = error == EAGAIN || error == EWOULDBLOCK;
    // A real error (a broken pipe, a hang-up) ends the write, unreported.
    if (n == 0 || !(error == EINTR || (full && output.wait_writable()))) break;
  }
  page_mid_write.store(false);
  return true;
}

ssize_t SignalGuard::read_ready(char* bytes, size_t size) {
  return ::read(page_input_here(), bytes, size);
}

bool SignalGuard::continued() { return continued_flag.exchange(false); }

// The wake pipe is emptied before the flag is looked at: a continue that comes after that
// look leaves its byte there, and the wait returns at once. A page in the background also
// looks, every tenth of a second, whether it has been handed the terminal since: a controller
// may continue it first and hand it the terminal after.
platform::InputReady SignalGuard::wait_input() {
  if (!showing_here()) return platform::wait_input(STDIN_FILENO, -1, -1);
  char drained[16];
  while (::read(wake[0], drained, sizeof drained) > 0) {
  }
  platform::InputReady now;
  now.ready = platform::Ready::interrupted;
  for (;;) {
    if (continued_flag.load()) return now;
    const bool background = in_background();
    const platform::InputReady ready =
        platform::wait_input(page_input_here(), wake[0], background ? look_again_ms : -1);
    if (!background) return ready;
    if (back_in_foreground()) return now;
    // Bytes in the background: the page reads them, and stops, as any program does.
    if (ready.ready != platform::Ready::timed_out) return ready;
  }
}

}  // namespace vexilo
