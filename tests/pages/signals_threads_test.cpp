// Signals while a page shows in a program with threads of its own: their calls never fail
// at a stop or a continue, the program's own signals are left as they were, the terminal's
// file flags are as they were found, and a burst ends as its last signal asks, wherever the
// page shows and whichever threads take the signals.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/platform.hpp"
#include "core/tty/terminal.hpp"
#include "pages/interface.hpp"
#include "pages/menu.hpp"
#include "pages/page.hpp"
#include "support/escapes.hpp"
#include "support/menu_child.hpp"
#include "support/pty_child.hpp"

namespace {

using golden::line_mode;
using support::comes_back_whole;
using support::hint;
using support::name_of;
using support::new_frame;
using support::on_either_thread;
using support::PtyChild;
using support::show_menu;
using support::show_menu_on;
using support::Showing;

// A page whose one input lets another thread act while it shows, waits until it has, draws
// once more and closes.
struct WaitsForAnotherThread : vexilo::Interface {
  explicit WaitsForAnotherThread(std::atomic<int>& s)
      : Interface(vexilo::TermSetups::fullscreen), step(s) {}
  void display() {
    vexilo::terminal.write(1, 1, "first");
    vexilo::terminal.flush();
    drew = step.load() == 2;
  }
  void process_input() {
    if (drew) {
      state = EXIT;
      return;
    }
    step.store(1);
    while (step.load() != 2) usleep(1000);
    redraw = true;
  }
  std::atomic<int>& step;
  bool drew = false;  // a frame was drawn after the other thread's try
  bool redraw = false;
};

// Threads that each sleep in a read of a pipe of their own until they are ended.
class Sleepers {
 public:
  explicit Sleepers(int n) {
    for (int i = 0; i < n; ++i) {
      int ends[2];
      if (pipe(ends) != 0) std::abort();
      writers.push_back(ends[1]);
      threads.emplace_back([fd = ends[0]] {
        char byte;
        while (read(fd, &byte, 1) != 0) {
        }
        close(fd);
      });
    }
  }
  ~Sleepers() {
    for (const int fd : writers) close(fd);
    for (std::thread& t : threads) t.join();
  }

 private:
  std::vector<int> writers;
  std::vector<std::thread> threads;
};

// The program's own threads at work, each in a blocking call of another kind, over and over:
// stdio reading a pipe that another thread feeds a byte a millisecond, a write into a pipe
// that another thread drains slowly, and an accept() of a connection that comes only at the
// end. Every such call that fails with EINTR is counted. (The feeding and draining threads
// pace themselves with sleeps, which the kernel never restarts after a handler: the one
// thread that takes a stop would see them fail, as with any handler, so they are not counted.)
class Workers {
 public:
  Workers() {
    int fed[2], drained[2];
    if (pipe(fed) != 0 || pipe(drained) != 0) std::abort();
    start([this, fd = fed[1]] { feed(fd); });
    start([this, fd = fed[0]] { read_all(fd); });
    start([this, fd = drained[1]] { write_all(fd); });
    start([this, fd = drained[0]] { drain(fd); });
    listener = socket(AF_UNIX, SOCK_STREAM, 0);
    address.sun_family = AF_UNIX;  // an abstract name, this process's own
    const std::string name = "vexilo-test-" + std::to_string(getpid());
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 1) != 0)
      std::abort();
    start([this] { accept_one(); });
  }
  // How many calls failed.
  int end() {
    ending.store(true);
    const int client = socket(AF_UNIX, SOCK_STREAM, 0);
    connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    for (std::thread& t : threads) t.join();
    close(client);
    close(listener);
    return failures.load();
  }

 private:
  template <class Body>
  void start(Body body) {
    threads.emplace_back(body);
  }
  void failed_if(bool failed) {
    if (failed && errno == EINTR) failures.fetch_add(1);
  }
  static void pause_ms() {
    const timespec ms{0, 1000000};
    nanosleep(&ms, nullptr);
  }
  void feed(int fd) {
    while (!ending.load()) {
      failed_if(write(fd, "x", 1) < 0);
      pause_ms();
    }
    close(fd);
  }
  void read_all(int fd) {
    FILE* in = fdopen(fd, "r");
    char line[64];
    for (;;) {
      errno = 0;
      if (fgets(line, sizeof line, in) != nullptr) continue;
      failed_if(ferror(in) != 0);
      if (feof(in) != 0) break;
      clearerr(in);
    }
    fclose(in);
  }
  void write_all(int fd) {
    const std::string block(4096, 'y');
    while (!ending.load()) failed_if(write(fd, block.data(), block.size()) < 0);
    close(fd);
  }
  void drain(int fd) {
    char block[512];
    ssize_t n = 0;
    while ((n = read(fd, block, sizeof block)) != 0) {
      failed_if(n < 0);
      pause_ms();
    }
    close(fd);
  }
  void accept_one() {
    int client = -1;
    while ((client = accept(listener, nullptr, nullptr)) < 0) failed_if(true);
    close(client);
  }

  std::vector<std::thread> threads;
  std::atomic<bool> ending{false};
  std::atomic<int> failures{0};
  int listener = -1;
  sockaddr_un address{};
};

class StopAndContinueBesideWorkers : public testing::TestWithParam<Showing> {};

// Ctrl-Z and `fg`, again and again, while the workers work: none of their calls fails, and
// every time the page comes back whole. Each stop comes once the main thread takes signals
// again, as a stop typed by hand does: one sent while a handler still runs there goes to
// another thread, as it would with any handler.
TEST_P(StopAndContinueBesideWorkers, NoCallOfTheProgramsFails) {
  constexpr int trials = 4;
  constexpr int rounds = 5;
  const bool threaded = GetParam().on_another_thread;
  for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    PtyChild child = PtyChild::fork(40, 12, [threaded] {
      Workers workers;
      const int status = show_menu_on(threaded);
      return workers.end() == 0 ? status : 1;
    });
    ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
    for (int round = 0; round < rounds; ++round) {
      ASSERT_TRUE(child.wait_until([&] { return !child.main_thread_blocks(SIGTSTP); }));
      child.signal(SIGTSTP);
      ASSERT_TRUE(child.wait_stopped());
      child.signal(SIGCONT);
      ASSERT_TRUE(comes_back_whole(child));
    }
    child.write("\x1b[B");
    child.write("\n");
    EXPECT_EQ(child.wait(), 11);
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, StopAndContinueBesideWorkers, on_either_thread, name_of);

struct Storm {
  const char* name;
  bool on_another_thread;
  int sleepers;  // threads of the program's own, asleep in reads
};

class StopContinueStorm : public testing::TestWithParam<Storm> {};

// A burst of stops and continues, as fast as they can be sent, then one stop and one continue
// on their own: whatever the burst left, the stop leaves the process stopped in line mode and
// the continue brings it back running, in the page's mode, with a whole frame drawn. The
// burst's timing differs from trial to trial, so the trials are many. With threads of the
// program's own, a handler preempted just as the kernel handed it one of the burst's stops
// may act on it late, even after the stop and the continue that follow: there the burst is
// let settle first, and a process it left stopped is continued.
TEST_P(StopContinueStorm, TheLastSignalDecides) {
  constexpr int trials = 40;
  constexpr int pairs = 200;
  const Storm storm = GetParam();
  const bool threads = storm.on_another_thread || storm.sleepers > 0;
  for (int trial = 0; trial < trials && !HasFailure(); ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    PtyChild child = PtyChild::fork(40, 12, [storm] {
      const Sleepers sleepers(storm.sleepers);
      return show_menu_on(storm.on_another_thread);
    });
    ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
    child.signal_pairs(SIGTSTP, SIGCONT, pairs);
    if (threads) {
      ASSERT_TRUE(child.wait_settled());
      if (child.stopped()) child.signal(SIGCONT);
      ASSERT_TRUE(child.wait_settled());
    }

    child.signal(SIGTSTP);
    ASSERT_TRUE(child.wait_stopped());
    EXPECT_TRUE(child.in_line_mode());
    EXPECT_TRUE(child.wait_for_last(line_mode));

    child.signal(SIGCONT);
    EXPECT_TRUE(comes_back_whole(child));
    EXPECT_TRUE(child.wait_reading());
    EXPECT_FALSE(child.stopped());
    EXPECT_FALSE(child.in_line_mode());
    child.write("\x1b[B");
    child.write("\n");
    EXPECT_EQ(child.wait(), 11);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StopContinueStorm,
    testing::Values(Storm{"OnTheMainThread", false, 0}, Storm{"OnAnotherThread", true, 0},
                    Storm{"OnTheMainThreadBesideTenThreads", false, 10},
                    Storm{"OnAnotherThreadBesideTenThreads", true, 10}),
    [](const testing::TestParamInfo<Storm>& p) { return p.param.name; });

struct Sequence {
  const char* name;
  bool held;                // the terminal's output is held (Ctrl-S) first
  std::vector<int> before;  // signals sent one after the other, as fast as they go
  bool then_term;           // then, 30 ms later, SIGTERM
};

class TheDescriptionsFlags : public testing::TestWithParam<Sequence> {};

// Whatever signals come, and whenever, the file description the terminal's users share is
// left as the program found it: blocking or not.
TEST_P(TheDescriptionsFlags, AreAsFound) {
  const Sequence sequence = GetParam();
  for (const bool nonblocking : {false, true}) {
    SCOPED_TRACE(nonblocking ? "found non-blocking" : "found blocking");
    PtyChild child = PtyChild::fork(40, 12, [nonblocking] {
      if (nonblocking) fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
      return show_menu();
    });
    ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
    if (sequence.held) child.write("\x13");
    for (const int number : sequence.before) child.signal(number);
    if (sequence.then_term) {
      usleep(30000);
      child.signal(SIGTERM);
    }
    if (sequence.before.back() == SIGTSTP && !sequence.then_term) {
      ASSERT_TRUE(child.wait_stopped());
    } else {
      EXPECT_EQ(child.wait(), 128 + SIGTERM);
    }
    EXPECT_EQ(child.description_nonblocking(), nonblocking);
    EXPECT_TRUE(child.in_line_mode());
  }
}

std::vector<int> pairs_then(int pairs, int last) {
  std::vector<int> signals;
  for (int i = 0; i < pairs; ++i) signals.insert(signals.end(), {SIGTSTP, SIGCONT});
  signals.push_back(last);
  return signals;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TheDescriptionsFlags,
    testing::Values(Sequence{"ContinueThenTermOnAHeldTerminal", true, {SIGCONT}, true},
                    Sequence{"StopContinueThenTermOnAHeldTerminal", true, {SIGTSTP, SIGCONT}, true},
                    Sequence{"BurstEndingInTerm", false, pairs_then(50, SIGTERM), false},
                    Sequence{"BurstEndingInAStopOnAHeldTerminal", true, pairs_then(50, SIGTSTP),
                             false}),
    [](const testing::TestParamInfo<Sequence>& p) { return p.param.name; });

void own_handler(int) {}

// A signal of the program's own, sent before the page opens. Linux queues real-time signals,
// each one sent; macOS has none, and keeps one of an ordinary signal pending.
#if VEXILO_MAC_CALLS
const int own_signal = SIGUSR1;
constexpr int own_sent = 1;
void send_own(int) { kill(getpid(), own_signal); }
#else
const int own_signal = SIGRTMAX - 1;
constexpr int own_sent = 5;
void send_own(int i) { sigqueue(getpid(), own_signal, sigval{i}); }
#endif

// One of `set` taken if one is pending, as such programs take them; 0 when none is.
int take_pending(const sigset_t& set) {
  sigset_t pending;
  sigemptyset(&pending);
  int taken = 0;
  if (sigpending(&pending) != 0 || sigismember(&pending, own_signal) != 1) return 0;
  return sigwait(&set, &taken) == 0 ? taken : 0;
}

// A signal of the program's own, blocked and taken as such programs take them, with its
// disposition left at the default: the ones sent before the page are all there after it, and
// the handler the program installs for it once the page has opened is still there after it.
// The page shows on another thread; the main thread takes its stop and continue.
TEST(Signals, TheProgramsOwnSignalsAndHandlersAreLeftAlone) {
  const int own = own_signal;
  PtyChild child = PtyChild::fork(40, 12, [own] {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, own);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any thread starts: all of them block it
    for (int i = 0; i < own_sent; ++i) send_own(i);
    int status = 0;
    std::thread page([&status] { status = show_menu(); });
    struct sigaction now {};
    while (sigaction(SIGTSTP, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) usleep(1000);
    signal(own, own_handler);  // the page has opened: its handler for SIGTSTP is there
    page.join();
    int left = 0;
    while (take_pending(set) == own) ++left;
    sigaction(own, nullptr, &now);
    return status == 9 && left == own_sent && now.sa_handler == own_handler ? 0 : 1;
  });
  ASSERT_TRUE(child.wait_for(hint) && child.wait_until([&] { return child.catches(own); }));
  child.signal(SIGTSTP);
  ASSERT_TRUE(child.wait_stopped());
  child.signal(SIGCONT);
  ASSERT_TRUE(child.wait_for(new_frame) && child.wait_for(hint) && child.wait_reading());
  child.write("\x1b");
  EXPECT_EQ(child.wait(), 0);
}

struct Taker {
  const char* name;
  bool short_lived;  // a thread the program starts for the while, the main thread blocking all
};

class APageThatBlocksEverySignal : public testing::TestWithParam<Taker> {};

// The page shows on a thread that blocks every signal, so another thread takes the stop and
// the continue: the main thread, or a thread of the program's that ends once it has taken the
// stop, and is joined before the page ends. At `fg` the page comes back whole at once, before
// any key.
TEST_P(APageThatBlocksEverySignal, ComesBackWholeAtOnce) {
  const bool short_lived = GetParam().short_lived;
  PtyChild child = PtyChild::fork(40, 12, [short_lived] {
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &before);  // the threads started now start so too
    int status = 0;
    std::thread page([&status] { status = show_menu(); });
    if (short_lived) {
      std::thread taker([] {
        sigset_t none;
        sigemptyset(&none);
        sigsuspend(&none);  // takes every signal until a handler has run here
      });
      taker.join();
    } else {
      pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    page.join();
    return status;
  });
  ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
  child.signal(SIGTSTP);
  ASSERT_TRUE(child.wait_stopped());
  EXPECT_TRUE(child.in_line_mode());
  child.signal(SIGCONT);
  EXPECT_TRUE(comes_back_whole(child));
  EXPECT_TRUE(child.wait_reading());
  child.write("\x1b");
  EXPECT_EQ(child.wait(), 9);
}

INSTANTIATE_TEST_SUITE_P(Pages, APageThatBlocksEverySignal,
                         testing::Values(Taker{"TheMainThreadTakesThem", false},
                                         Taker{"AShortLivedThreadTakesThem", true}),
                         [](const testing::TestParamInfo<Taker>& p) { return p.param.name; });

// A page on another thread while one shows is refused at once, with the reason, and the page
// that shows goes on and closes as usual. The first page waits in its input for the other
// thread's try, so the try is made while it shows.
TEST(Signals, OnePageShowsAtATime) {
  PtyChild child = PtyChild::fork(40, 12, [] {
    std::atomic<int> step{0};  // 1: the first page shows; 2: the other thread has tried
    std::string refusal;
    std::thread other([&] {
      while (step.load() != 1) usleep(1000);
      try {
        vexilo::Menu("Second", vexilo::strings{"x"}, 1).show();
      } catch (const std::logic_error& e) {
        refusal = e.what();
      }
      step.store(2);
    });
    WaitsForAnotherThread first(step);
    vexilo::page::run(first, vexilo::page::until_closed);
    other.join();
    return refusal == "a page already shows on another thread" && first.drew ? 0 : 1;
  });
  EXPECT_EQ(child.wait(), 0);
  EXPECT_TRUE(child.in_line_mode());
  EXPECT_TRUE(child.output().ends_with(line_mode));
}

}  // namespace
