// A page as a job of an interactive shell, through a pseudo-terminal that is the shell's
// controlling terminal: a Ctrl-Z typed into the terminal, fg, bg and kill %1 as a user meets
// them.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "support/escapes.hpp"
#include "support/menu_child.hpp"
#include "support/pty_child.hpp"

namespace {

using golden::line_mode;
using support::comes_back_whole;
using support::hint;
using support::name_of;
using support::nobody;
using support::on_either_thread;
using support::PtyChild;
using support::show_menu_on;
using support::Showing;

// Where the page shows, and as whom: a user other than the terminal's own (as under sudo -u)
// cannot open it again by its name, only as the controlling terminal.
struct Typist {
  const char* name;
  bool on_another_thread;
  bool another_user;
};

class AKeyTypedJustBeforeCtrlZ : public testing::TestWithParam<Typist> {};

// The terminal's Ctrl-Z discards what the page has not read yet, a key typed a moment before
// among it, though the page may already have been told that the key is there. After fg the
// page draws its whole frame at once all the same, round after round. The moments that matter
// are the first tens of microseconds after the key, so the gaps are spent busy.
TEST_P(AKeyTypedJustBeforeCtrlZ, LeavesNoBlankScreenAfterFg) {
  const Typist typist = GetParam();
  if (typist.another_user && geteuid() != 0) GTEST_SKIP() << "only root may become another user";
  PtyChild child = PtyChild::job(40, 12, [typist] {
    if (typist.another_user && setuid(nobody) != 0) return 1;
    return show_menu_on(typist.on_another_thread);
  });
  ASSERT_TRUE(child.wait_for(hint) && child.wait_reading());
  std::minstd_rand gap(7);
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    child.write(round % 2 == 0 ? "\x1b[B" : "\x1b[A");
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(gap() % 50);
    while (std::chrono::steady_clock::now() < until) {
    }
    child.write("\x1a");
    ASSERT_TRUE(child.wait_stopped());
    ASSERT_TRUE(child.fg());
    ASSERT_TRUE(comes_back_whole(child) && child.wait_reading());
  }
  child.write("\x1b");
  EXPECT_EQ(child.wait(), 9);
}

INSTANTIATE_TEST_SUITE_P(Pages, AKeyTypedJustBeforeCtrlZ,
                         testing::Values(Typist{"OnTheMainThread", false, false},
                                         Typist{"OnAnotherThread", true, false},
                                         Typist{"AsAnotherUser", false, true}),
                         [](const testing::TestParamInfo<Typist>& p) { return p.param.name; });

class AStoppedPage : public testing::TestWithParam<Showing> {};

// The menu as a job, on the thread the test asks for, stopped by a Ctrl-Z typed into the
// terminal and its shell holding the terminal again.
PtyChild stopped_by_ctrl_z(bool on_another_thread) {
  PtyChild child = PtyChild::job(40, 12, [on_another_thread] {
    return show_menu_on(on_another_thread);
  });
  EXPECT_TRUE(child.wait_for(hint) && child.wait_reading());
  child.write("\x1a");
  EXPECT_TRUE(child.wait_stopped());
  return child;
}

// bash's kill %1 of a job stopped by Ctrl-Z sends SIGTERM, then SIGCONT, and keeps the
// terminal: the page, continued in the background, leaves the terminal to the shell, and the
// SIGTERM ends it, the terminal in line mode.
TEST_P(AStoppedPage, EndsAtKill) {
  PtyChild child = stopped_by_ctrl_z(GetParam().on_another_thread);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(child.kill_job());
  EXPECT_EQ(child.wait(), 128 + SIGTERM);
  EXPECT_TRUE(child.in_line_mode());
}

// While the page is stopped its terminal is in line mode, and the signals that end a process
// act on it as on any program: at their defaults, so that the kernel ends it by a SIGTERM sent
// meanwhile the moment it is continued, with no handler of ours to run first. Once continued
// in the foreground the page's handlers are back.
TEST_P(AStoppedPage, IsEndedAsAnyProgramWhileStopped) {
  PtyChild child = stopped_by_ctrl_z(GetParam().on_another_thread);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(child.wait_for(line_mode));
  for (const int number : {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) EXPECT_FALSE(child.catches(number));
  ASSERT_TRUE(child.fg());
  EXPECT_TRUE(comes_back_whole(child) && child.wait_reading());
  for (const int number : {SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) EXPECT_TRUE(child.catches(number));
  child.write("\x1b");
  EXPECT_EQ(child.wait(), 9);
}

// A controller that continues the stopped page first and hands it the terminal a moment later:
// the page, continued in the background, finds itself in the foreground again, takes its mode
// back and draws itself whole.
TEST_P(AStoppedPage, ComesBackWholeWhenHandedTheTerminalAfterItsContinue) {
  PtyChild child = stopped_by_ctrl_z(GetParam().on_another_thread);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(child.wait_for(line_mode));
  ASSERT_TRUE(child.continue_then_hand_over());
  EXPECT_TRUE(comes_back_whole(child) && child.wait_reading());
  EXPECT_FALSE(child.in_line_mode());
  child.write("\x1b[B");
  child.write("\n");
  EXPECT_EQ(child.wait(), 11);
  EXPECT_TRUE(child.in_line_mode());
}

// After bg the page runs on in the background and leaves the terminal as the shell has it: no
// mode, no frame. It stops when it reads, as any program does: here once a line has been typed
// (the terminal is in line mode, the shell's), which it takes after fg.
TEST_P(AStoppedPage, RunsOnAfterBgAndStopsOnlyWhenItReads) {
  PtyChild child = stopped_by_ctrl_z(GetParam().on_another_thread);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(child.wait_for(line_mode));
  ASSERT_TRUE(child.bg());
  ASSERT_TRUE(child.wait_settled());
  EXPECT_FALSE(child.stopped());
  EXPECT_TRUE(child.in_line_mode());
  EXPECT_TRUE(child.output().ends_with(line_mode));

  child.write("\x1b[B\n");
  ASSERT_TRUE(child.wait_stopped());
  ASSERT_TRUE(child.fg());
  EXPECT_EQ(child.wait(), 11);
  EXPECT_TRUE(child.in_line_mode());
}

INSTANTIATE_TEST_SUITE_P(Pages, AStoppedPage, on_either_thread, name_of);

// Once the child has been reaped, the helpers send nothing and wait for no one: its id is
// gone, and a kill() of -1 from a test run as root would signal every process on the machine,
// a waitpid() of -1 take any child of the test's. Signal 0 only asks whether a process is
// there, so a fault here costs nothing.
TEST(Harness, SendsNothingOnceTheChildHasGone) {
  PtyChild child = PtyChild::fork(40, 12, [] { return 3; });
  EXPECT_EQ(child.wait(), 3);
  EXPECT_FALSE(child.signal(0));
  EXPECT_FALSE(child.wait_stopped());
}

}  // namespace
