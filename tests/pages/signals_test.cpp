// Signals while a page shows, through a pseudo-terminal: whatever ends or stops the process
// leaves the terminal in line mode, and a continued page draws itself again.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "pages/interface.hpp"
#include "pages/menu.hpp"
#include "pages/page.hpp"
#include "support/child.hpp"
#include "support/escapes.hpp"
#include "support/menu_child.hpp"
#include "support/pty_child.hpp"

namespace {

using support::as_a_program_starts;
using support::comes_back_whole;
using support::hint;
using support::name_of;
using support::nobody;
using support::new_frame;
using support::on_either_thread;
using support::page_mode;
using support::PtyChild;
using support::show_menu;
using support::show_menu_on;
using support::Showing;

using golden::line_mode;

bool ends_in_line_mode(const std::string& bytes) {
  return bytes.size() >= sizeof line_mode - 1 &&
         bytes.compare(bytes.size() - (sizeof line_mode - 1), std::string::npos, line_mode) == 0;
}

struct Ending {
  const char* name;
  int number;
};

class SignalsThatEnd : public testing::TestWithParam<Ending> {};

// The process still ends by the signal, so its exit status names it.
TEST_P(SignalsThatEnd, LeaveTheTerminalInLineMode) {
  PtyChild child = PtyChild::fork(40, 12, show_menu);
  ASSERT_TRUE(child.wait_for(hint));
  child.signal(GetParam().number);
  EXPECT_EQ(child.wait(), 128 + GetParam().number);
  EXPECT_TRUE(child.in_line_mode());
  EXPECT_TRUE(child.wait_for(line_mode) && ends_in_line_mode(child.since_last_page()));
}

INSTANTIATE_TEST_SUITE_P(Pages, SignalsThatEnd,
                         testing::Values(Ending{"Term", SIGTERM}, Ending{"Hangup", SIGHUP},
                                         Ending{"Interrupt", SIGINT}, Ending{"Quit", SIGQUIT}),
                         [](const testing::TestParamInfo<Ending>& p) { return p.param.name; });

// A frame far larger than the terminal's buffer (some 500 kB in the window below): with nothing
// read, the page waits in write, and read a little at a time it is still far from done when a
// test's deadline has passed.
int show_big_menu() {
  as_a_program_starts();
  return 10 + vexilo::Menu("Fruit", vexilo::strings(2000, std::string(400, 'x')), 1).show();
}

struct Stalled {
  const char* name;
  int number;
  bool stops;         // SIGTSTP stops the process; the others end it
  bool another_user;  // the page's user may not open the terminal again (another user's)
  bool on_another_thread;
};

class SignalsOnAStalledTerminal : public testing::TestWithParam<Stalled> {};

// The terminal takes no more output: nothing reads it, and its output is held by flow control
// (Ctrl-S), as on a stalled connection. The page waits in write, and so would the reset
// sequences. The signal acts all the same, with the attributes back in line mode. So it does
// where the page writes to standard output itself, as it may not open the terminal again: there
// the terminal first takes some of a frame, then no more, with nothing reading it.
TEST_P(SignalsOnAStalledTerminal, ActAllTheSame) {
  const Stalled stalled = GetParam();
  if (stalled.another_user && geteuid() != 0) GTEST_SKIP() << "only root may become another user";
  PtyChild child = PtyChild::fork(1000, 1200, [stalled] {
    if (stalled.another_user && setuid(nobody) != 0) return 1;
    return support::show_on(stalled.on_another_thread, show_big_menu);
  });
  if (stalled.another_user) {
    ASSERT_TRUE(child.wait_stuck_in_write());
  } else {
    child.stop_reading();
    child.write("\x13");
    ASSERT_TRUE(child.wait_writing());
  }
  child.signal(GetParam().number);
  if (GetParam().stops) {
    EXPECT_TRUE(child.wait_stopped());
  } else {
    EXPECT_EQ(child.wait(), 128 + GetParam().number);
  }
  EXPECT_TRUE(child.in_line_mode());
}

INSTANTIATE_TEST_SUITE_P(Pages, SignalsOnAStalledTerminal,
                         testing::Values(Stalled{"Term", SIGTERM, false, false, false},
                                         Stalled{"Hangup", SIGHUP, false, false, false},
                                         Stalled{"Interrupt", SIGINT, false, false, false},
                                         Stalled{"Quit", SIGQUIT, false, false, false},
                                         Stalled{"Stop", SIGTSTP, true, false, false},
                                         Stalled{"TermAsAnotherUser", SIGTERM, false, true, false},
                                         Stalled{"StopAsAnotherUser", SIGTSTP, true, true, false},
                                         Stalled{"TermAsAnotherUserOnAnotherThread", SIGTERM,
                                                 false, true, true},
                                         Stalled{"StopAsAnotherUserOnAnotherThread", SIGTSTP,
                                                 true, true, true}),
                         [](const testing::TestParamInfo<Stalled>& p) { return p.param.name; });

// Standard output a pipe whose reader has gone, as in `app | head -1`: the page's first
// write ends the process by SIGPIPE, with standard input's terminal back in line mode.
TEST(Signals, ABrokenPipeEndsThePageInLineMode) {
  PtyChild child = PtyChild::fork(40, 12, [] {
    int ends[2];
    if (pipe(ends) != 0) return 1;
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
    return show_menu();
  });
  EXPECT_EQ(child.wait(), 128 + SIGPIPE);
  EXPECT_TRUE(child.in_line_mode());
}

class StopAndContinue : public testing::TestWithParam<Showing> {};

TEST_P(StopAndContinue, LineModeWhileStoppedThenTheWholePageAgain) {
  const bool threaded = GetParam().on_another_thread;
  PtyChild child = PtyChild::fork(40, 12, [threaded] { return show_menu_on(threaded); });
  ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
  child.signal(SIGTSTP);
  ASSERT_TRUE(child.wait_stopped());
  EXPECT_TRUE(child.in_line_mode());
  EXPECT_TRUE(child.wait_for(line_mode) && ends_in_line_mode(child.since_last_page()));

  child.signal(SIGCONT);
  // The page's mode, then a whole frame, before any key.
  EXPECT_TRUE(child.wait_for(page_mode));
  EXPECT_TRUE(child.wait_for(new_frame));
  EXPECT_TRUE(child.wait_for(hint) && child.wait_reading());
  EXPECT_FALSE(child.in_line_mode());
  child.write("\x1b[B");
  child.write("\n");
  EXPECT_EQ(child.wait(), 11);  // the second entry
}

INSTANTIATE_TEST_SUITE_P(Pages, StopAndContinue, on_either_thread, name_of);

// SIGSTOP takes no handler, so the terminal stays as the page left it while stopped; at the
// continue the page takes its mode back and draws its whole frame, before any key.
TEST(Signals, AfterAStopNoHandlerCanTakeTheWholePageAgain) {
  PtyChild child = PtyChild::fork(40, 12, show_menu);
  ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
  child.signal(SIGSTOP);
  ASSERT_TRUE(child.wait_stopped());
  child.signal(SIGCONT);
  EXPECT_TRUE(comes_back_whole(child));
  EXPECT_TRUE(child.wait_reading());
  child.write("\x1b");
  EXPECT_EQ(child.wait(), 9);
}

// In a program of one thread, stops and continues sent back to back end as the last one asks:
// one ending in a continue leaves the page running, however the burst fell.
TEST(Signals, ABurstEndingInAContinueLeavesAProgramOfOneThreadRunning) {
  for (int trial = 0; trial < 20 && !HasFailure(); ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    PtyChild child = PtyChild::fork(40, 12, show_menu);
    ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
    child.signal_pairs(SIGTSTP, SIGCONT, 50);
    ASSERT_TRUE(child.wait_settled());
    EXPECT_FALSE(child.stopped());
    EXPECT_TRUE(child.wait_reading());
    child.write("\x1b");
    EXPECT_EQ(child.wait(), 9);
  }
}

void own_handler(int) { _exit(42); }

TEST(Signals, AHandlerOfTheProgramsOwnIsLeftAlone) {
  PtyChild child = PtyChild::fork(40, 12, [] {
    signal(SIGTERM, own_handler);
    return show_menu();
  });
  ASSERT_TRUE(child.wait_for(hint));
  child.signal(SIGTERM);
  EXPECT_EQ(child.wait(), 42);
  EXPECT_FALSE(child.in_line_mode());  // the library touched nothing
  EXPECT_EQ(child.since_last_page().find(line_mode), std::string::npos);
}

// Who holds each of SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP and SIGCONT: d the
// default, i ignored, o the program's own handler, L the library.
std::string dispositions() {
  std::string held;
  for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTSTP, SIGCONT}) {
    struct sigaction now {};
    sigaction(number, nullptr, &now);
    held += now.sa_handler == SIG_DFL   ? 'd'
            : now.sa_handler == SIG_IGN ? 'i'
            : now.sa_handler == own_handler ? 'o'
                                            : 'L';
  }
  return held;
}

// A page of its own that notes the dispositions while it shows, and shows another page inside
// its own when it has one.
struct Noting : vexilo::Interface {
  Noting(std::string& notes_, Noting* inner_)
      : Interface(vexilo::TermSetups::fullscreen), notes(notes_), inner(inner_) {}
  void display() {}
  void process_input() {
    notes += dispositions() + ' ';
    if (inner != nullptr) {
      vexilo::page::run(*inner, vexilo::page::until_closed);
      notes += dispositions() + ' ';
    }
    state = EXIT;
  }
  std::string& notes;
  Noting* inner;
  bool redraw = false;
};

// Nested pages and pages one after another: the handlers stand while any page shows, and
// what they replaced comes back exactly, flags and mask of a handler of the program's own
// included, once the last page has gone.
TEST(Signals, DispositionsComeBackExactlyAfterNestedAndSuccessivePages) {
  support::Child child = support::Child::fork([] {
    signal(SIGINT, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);  // as Python leaves it
    struct sigaction quit {};
    quit.sa_handler = own_handler;
    sigemptyset(&quit.sa_mask);
    sigaddset(&quit.sa_mask, SIGUSR1);
    quit.sa_flags = SA_RESTART;
    sigaction(SIGQUIT, &quit, nullptr);
    sigaction(SIGQUIT, nullptr, &quit);  // as the system keeps it

    std::string notes = dispositions() + ' ';
    Noting inner(notes, nullptr);
    Noting outer(notes, &inner);
    vexilo::page::run(outer, vexilo::page::until_closed);
    notes += dispositions() + ' ';
    vexilo::page::run(inner, vexilo::page::until_closed);
    notes += dispositions();

    struct sigaction after {};
    sigaction(SIGQUIT, nullptr, &after);
    const bool same_quit = after.sa_flags == quit.sa_flags && sigismember(&after.sa_mask, SIGUSR1);
    if (notes == "ddioidd LLioiLL LLioiLL LLioiLL ddioidd LLioiLL ddioidd" && same_quit) return 0;
    std::fprintf(stderr, "dispositions: %s, SIGQUIT kept: %d\n", notes.c_str(), same_quit);
    return 1;
  });
  child.close_input();
  child.read_all();
  EXPECT_EQ(child.wait(), 0);
}

// A page of the program's own that shows the menu when Enter is pressed, and closes at ESC.
struct Outer : vexilo::Interface {
  Outer() : Interface(vexilo::TermSetups::fullscreen) {}
  void display() {
    vexilo::page::begin_frame();
    vexilo::terminal.write(2, 2, "outer page");
    vexilo::terminal.flush();
  }
  void process_input() {
    const std::string token = vexilo::page::next_token();
    if (token == "\n") {
      menu_status = show_menu();
    } else if (token == "\x1b") {
      state = EXIT;
    }
  }
  int menu_status = 0;
  bool redraw = false;
};

// Once a page shown from another page's loop returns, the outer page has its mode back (its
// input mode, the alternate screen, mouse reports) and draws its whole frame, before any key.
TEST(Signals, AfterAPageShownFromAnotherTheOuterPageHasItsModeAndFrameBack) {
  PtyChild child = PtyChild::fork(40, 12, [] {
    Outer outer;
    vexilo::page::run(outer, vexilo::page::until_closed);
    return outer.menu_status;
  });
  ASSERT_TRUE(child.wait_for("outer page") && child.wait_reading());
  child.write("\n");
  ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
  child.write("\x1b");
  ASSERT_TRUE(child.wait_for(line_mode));
  EXPECT_TRUE(child.wait_for(page_mode) && child.wait_for(new_frame) &&
              child.wait_for("outer page"));
  EXPECT_TRUE(child.wait_reading());
  EXPECT_FALSE(child.in_line_mode());
  child.write("\x1b");
  EXPECT_EQ(child.wait(), 9);  // the menu's ESC
  EXPECT_TRUE(child.in_line_mode());
}

}  // namespace
