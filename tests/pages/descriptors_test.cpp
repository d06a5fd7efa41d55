// Pages in a program started with a standard descriptor closed, as daemons, cron and job runners
// start programs: the library never takes that number for a descriptor of its own, a page whose
// input is closed ends at once as at the end of its input, and one whose output is closed draws
// nothing and still reads its keys.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "pages/interface.hpp"
#include "pages/menu.hpp"
#include "pages/page.hpp"
#include "support/child.hpp"
#include "support/menu_child.hpp"
#include "support/pty_child.hpp"

namespace {

constexpr int most_descriptors = 1024;

std::vector<int> open_descriptors() {
  std::vector<int> open;
  for (int fd = 0; fd < most_descriptors; ++fd) {
    if (fcntl(fd, F_GETFD) >= 0) open.push_back(fd);
  }
  return open;
}

// A page of its own that looks, while it shows, at every descriptor opened since it began: each
// must be clear of 0, 1 and 2 and close-on-exec.
struct Looking : vexilo::Interface {
  Looking() : Interface(vexilo::TermSetups::fullscreen) {}
  void display() {}
  void process_input() {
    for (int fd = 0; fd < most_descriptors; ++fd) {
      const int flags = fcntl(fd, F_GETFD);
      const bool had = std::find(before.begin(), before.end(), fd) != before.end();
      if (flags >= 0 && !had && (fd <= 2 || (flags & FD_CLOEXEC) == 0)) sound = false;
    }
    state = EXIT;
  }
  std::vector<int> before = open_descriptors();
  bool sound = true;
  bool redraw = false;
};

struct Closed {
  const char* name;
  bool input;   // standard input closed, else a pipe that brings the keys
  bool output;  // standard output closed, else the pipe the test reads
  int status;   // the menu's: 9 at the end of its input, 11 for Down and Enter
};

class AClosedStandardDescriptor : public testing::TestWithParam<Closed> {};

TEST_P(AClosedStandardDescriptor, IsNeverTakenAndThePageEndsAsItsInputDoes) {
  const Closed closed = GetParam();
  support::Child child = support::Child::fork([closed] {
    if (closed.input) close(STDIN_FILENO);
    if (closed.output) close(STDOUT_FILENO);
    Looking looking;
    vexilo::page::run(looking, vexilo::page::until_closed);
    if (!looking.sound) return 1;
    return support::show_menu();
  });
  child.write("\x1b[B\n");
  child.close_input();
  child.read_all();
  EXPECT_EQ(child.wait(), closed.status);
}

INSTANTIATE_TEST_SUITE_P(Pages, AClosedStandardDescriptor,
                         testing::Values(Closed{"Input", true, false, 9},
                                         Closed{"Output", false, true, 11},
                                         Closed{"Both", true, true, 9}),
                         [](const testing::TestParamInfo<Closed>& p) { return p.param.name; });

// A program that holds thousands of descriptors: the page's own land far above what a wait's
// descriptor set holds by default (FD_SETSIZE, 1024 on both systems), and the page still waits
// for its keys, reads them and draws.
TEST(Pages, AProgramHoldingThousandsOfDescriptorsGetsItsPage) {
  constexpr int held = 2000;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_max < rlim_t{held + 100}) {
    GTEST_SKIP() << "this machine lets a process open fewer than " << held + 100 << " files";
  }
  support::PtyChild child = support::PtyChild::fork(40, 12, [] {
    rlimit enough{};
    getrlimit(RLIMIT_NOFILE, &enough);
    enough.rlim_cur = std::max(enough.rlim_cur, rlim_t{held + 100});
    if (setrlimit(RLIMIT_NOFILE, &enough) != 0) return 2;
    for (int i = 0; i < held; ++i) {
      if (open("/dev/null", O_RDONLY) < 0) return 3;
    }
    return support::show_menu();
  });
  ASSERT_TRUE(child.wait_for(support::hint) && child.wait_reading());
  child.write("\x1b[B");
  ASSERT_TRUE(child.wait_for(support::hint) && child.wait_reading());
  child.write("\n");
  EXPECT_EQ(child.wait(), 11);
}

// A page whose input is a page of its own: while it shows, the program puts a pipe holding a
// page's keys on standard input and shows a menu from the page's loop, then puts the terminal
// back. The menu waits on, and reads, what standard input is now, not the outer page's
// description of the terminal: it takes Down and Enter from the pipe and returns at once.
struct ShowsAMenuOnAPipe : vexilo::Interface {
  ShowsAMenuOnAPipe() : Interface(vexilo::TermSetups::fullscreen) {}
  void display() {}
  void process_input() {
    int keys[2];
    if (pipe(keys) != 0 || write(keys[1], "\x1b[B\n", 4) != 4) return;
    close(keys[1]);
    const int terminal = dup(STDIN_FILENO);
    dup2(keys[0], STDIN_FILENO);
    close(keys[0]);
    chosen = vexilo::Menu("Fruit", vexilo::strings{"apple", "pear"}, 1).show();
    dup2(terminal, STDIN_FILENO);
    close(terminal);
    state = EXIT;
  }
  int32_t chosen = -2;
  bool redraw = false;
};

TEST(Pages, APageInsideAPageReadsWhatStandardInputIsNow) {
  support::PtyChild child = support::PtyChild::fork(40, 12, [] {
    support::as_a_program_starts();
    ShowsAMenuOnAPipe outer;
    vexilo::page::run(outer, vexilo::page::until_closed);
    return 10 + outer.chosen;
  });
  EXPECT_EQ(child.wait(), 11);
}

}  // namespace
