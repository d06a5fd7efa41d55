#pragma once

// The page the signal tests show in their children: a menu of two entries, whose exit status
// says how it ended (10 + its result), shown as a program would show it.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <thread>

#include "pages/menu.hpp"
#include "support/pty_child.hpp"

namespace support {

inline constexpr char hint[] = "select";  // the menu's hint line ends its frame
// The page's mode as it opens, then the start of a whole frame.
inline constexpr char page_mode[] = "\x1b[?25l\x1b[?1049h\x1b[?1003h\x1b[?1006h";
inline constexpr char new_frame[] = "\x1b[2J\x1b[3J";

// The child as a program starts: the signals at their default dispositions (a shell that runs
// the tests in the background leaves SIGINT and SIGQUIT ignored, and the test process ignores
// SIGPIPE), and no core file from SIGQUIT.
inline void as_a_program_starts() {
  for (const int number : {SIGINT, SIGQUIT, SIGPIPE}) signal(number, SIG_DFL);
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);
}

// A user other than the terminal's own, for a child that must not open its terminal again by
// its name: only root may become it (setuid), so such tests skip for anyone else.
inline constexpr uid_t nobody = 65534;

// 10 for the first entry, 11 for the second, 9 after ESC.
inline int show_menu() {
  as_a_program_starts();
  return 10 + vexilo::Menu("Fruit", vexilo::strings{"apple", "pear"}, 1).show();
}

// Where a test shows the menu: on the main thread, or on another while the main thread waits
// for it to end.
struct Showing {
  const char* name;
  bool on_another_thread;
};

inline const auto on_either_thread = testing::Values(Showing{"OnTheMainThread", false},
                                                     Showing{"OnAnotherThread", true});

inline std::string name_of(const testing::TestParamInfo<Showing>& p) { return p.param.name; }

// `show` on this thread, or on another while this one waits for it; its exit status.
inline int show_on(bool another_thread, int (*show)()) {
  if (!another_thread) return show();
  int status = 0;
  std::thread([&] { status = show(); }).join();
  return status;
}

// The menu on this thread, or on another while this one waits for it.
inline int show_menu_on(bool another_thread) { return show_on(another_thread, show_menu); }

// What a continued page draws: its mode, then a whole frame, up to the hint line that ends it.
inline bool comes_back_whole(PtyChild& child) {
  return child.wait_for(page_mode) && child.wait_for(new_frame) && child.wait_for(hint);
}

}  // namespace support
