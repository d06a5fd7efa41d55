// A signal while a large frame is on its way to a slow terminal: what a handler writes reaches
// the terminal where its parser reads it as sent, never as the rest of a sequence the frame had
// begun; the line mode arrives whenever the terminal takes bytes at all; and after a continue
// the rest of the old frame is dropped, so the page's mode is followed by the new frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "core/tty/page_output.hpp"
#include "core/tty/terminal.hpp"
#include "pages/interface.hpp"
#include "pages/page.hpp"
#include "support/escapes.hpp"
#include "support/menu_child.hpp"
#include "support/pty_child.hpp"

namespace {

using golden::line_mode;
using support::new_frame;
using support::nobody;
using support::page_mode;
using support::PtyChild;

constexpr char cell[] = "\x1b[38;5;123mx\x1b[0m";  // a frame of styled cells is mostly sequences
constexpr char frame_end[] = "end of frame";
constexpr size_t cells = 40000;                   // some 700 kB
constexpr size_t slow = 256 * 1024;               // bytes a second the terminal takes

// A page whose every frame is the cells and its end; ESC closes it.
struct Styled : vexilo::Interface {
  Styled() : Interface(vexilo::TermSetups::fullscreen) {}
  void display() {
    vexilo::page::begin_frame();
    std::string cells_drawn;
    for (size_t i = 0; i < cells; ++i) cells_drawn += cell;
    vexilo::terminal.write(1, 1, cells_drawn);
    vexilo::terminal.write(2, 1, frame_end);
    vexilo::terminal.flush();
  }
  void process_input() {
    if (vexilo::page::next_token() == "\x1b") state = EXIT;
  }
  bool redraw = false;
};

int show_styled() {
  support::as_a_program_starts();
  Styled page;
  vexilo::page::run(page, vexilo::page::until_closed);
  return 9;
}

// Whether a terminal's parser stands between sequences once it has read the first `end` bytes
// of `bytes`: CAN and SUB drop a sequence begun.
bool between_sequences(const std::string& bytes, size_t end) {
  enum { text, escape, control } state = text;
  for (size_t i = 0; i < end; ++i) {
    const char c = bytes[i];
    if (c == '\x18' || c == '\x1a') {
      state = text;
    } else if (state == text) {
      if (c == '\x1b') state = escape;
    } else if (state == escape) {
      state = c == '[' ? control : c == '\x1b' ? escape : text;
    } else if (c >= 0x40 && c <= 0x7e) {
      state = text;
    }
  }
  return state == text;
}

struct Slow {
  const char* name;
  int number;
  bool another_user;  // the page may not open the terminal again: it writes standard output
  bool on_another_thread;
};

class ASignalDuringALargeFrame : public testing::TestWithParam<Slow> {
 protected:
  PtyChild start() const {
    const Slow slow_case = GetParam();
    PtyChild child = PtyChild::fork(200, 60, [slow_case] {
      if (slow_case.another_user && setuid(nobody) != 0) return 1;
      return support::show_on(slow_case.on_another_thread, show_styled);
    });
    child.read_slowly(slow);
    return child;
  }
};

TEST_P(ASignalDuringALargeFrame, LeavesTheTerminalReadingWhatTheHandlerWrote) {
  const Slow s = GetParam();
  if (s.another_user && geteuid() != 0) GTEST_SKIP() << "only root may become another user";
  PtyChild child = start();
  ASSERT_TRUE(child.wait_until([&] { return child.output().size() > 64 * 1024; }));
  child.signal(s.number);
  if (s.number == SIGTSTP) {
    ASSERT_TRUE(child.wait_stopped());
  } else {
    EXPECT_EQ(child.wait(), 128 + s.number);
  }
  ASSERT_TRUE(child.wait_for(line_mode));
  EXPECT_TRUE(child.in_line_mode());
  const size_t at = child.output().rfind(line_mode);
  EXPECT_TRUE(between_sequences(child.output(), at)) << "the line mode came inside a sequence";
  if (s.number != SIGTSTP) return;

  child.read_slowly(0);
  child.signal(SIGCONT);
  ASSERT_TRUE(child.wait_for(page_mode) && child.wait_for(frame_end));
  // What comes between the page's mode and the new frame is at most the piece of standard
  // output a handler interrupted before it took a byte, which the kernel makes again after it.
  const std::string& out = child.output();
  const size_t mode = out.find(page_mode, at);
  ASSERT_NE(mode, std::string::npos);
  EXPECT_TRUE(between_sequences(out, mode));
  const size_t frame = out.find(new_frame, mode);
  ASSERT_NE(frame, std::string::npos);
  const size_t old_bytes = frame - (mode + sizeof page_mode - 1);
  EXPECT_LE(old_bytes, s.another_user ? vexilo::PageOutput::waiting_piece + 1 : 0)
      << "the rest of the old frame came after the continue";
  EXPECT_TRUE(between_sequences(out, frame));
  ASSERT_TRUE(child.wait_reading());
  child.write("\x1b");
  EXPECT_EQ(child.wait(), 9);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ASignalDuringALargeFrame,
    testing::Values(Slow{"Term", SIGTERM, false, false},
                    Slow{"TermOnAnotherThread", SIGTERM, false, true},
                    Slow{"TermAsAnotherUser", SIGTERM, true, false},
                    Slow{"TermAsAnotherUserOnAnotherThread", SIGTERM, true, true},
                    Slow{"Stop", SIGTSTP, false, false},
                    Slow{"StopOnAnotherThread", SIGTSTP, false, true},
                    Slow{"StopAsAnotherUser", SIGTSTP, true, false},
                    Slow{"StopAsAnotherUserOnAnotherThread", SIGTSTP, true, true}),
    [](const testing::TestParamInfo<Slow>& p) { return p.param.name; });

}  // namespace
