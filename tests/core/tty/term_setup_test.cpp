#include "core/tty/term_setup.hpp"

#include <gtest/gtest.h>
#if __has_include(<pty.h>)
#include <pty.h>
#else
#include <util.h>
#endif
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/tty/terminal.hpp"
#include "support/child.hpp"
#include "support/escapes.hpp"

using vexilo::TermSetup;
namespace TermSetups = vexilo::TermSetups;

namespace {

using golden::line_mode;

// What a child on a fresh pseudo-terminal saw: the bytes the terminal received, and the
// flags after configure() and after reset().
struct PtyRun {
  std::string screen;
  std::string flags;  // "ICANON ECHO after configure / after reset, other attributes kept"
};

char flag(const termios& t, tcflag_t f) { return (t.c_lflag & f) != 0 ? '1' : '0'; }

bool same_apart_from_canon_and_echo(termios a, termios b) {
  a.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  b.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

// Runs in the child, whose standard input and output are the pseudo-terminal.
std::string configure_then_reset(const TermSetup& setup) {
  termios start{};
  tcgetattr(STDIN_FILENO, &start);
  // Start from the opposite flags, so that configure() cannot pass by leaving them alone.
  const auto opposite = [&](tcflag_t f, bool wanted) {
    start.c_lflag = wanted ? start.c_lflag & ~f : start.c_lflag | f;
  };
  opposite(ICANON, setup.input_buffering);
  opposite(ECHO, setup.input_echoing);
  tcsetattr(STDIN_FILENO, TCSANOW, &start);
  termios configured{}, reset{};
  setup.configure();
  tcgetattr(STDIN_FILENO, &configured);
  setup.reset();
  tcgetattr(STDIN_FILENO, &reset);
  const bool kept = same_apart_from_canon_and_echo(start, configured) &&
                    same_apart_from_canon_and_echo(start, reset);
  std::string flags{flag(configured, ICANON), flag(configured, ECHO)};
  flags += {' ', flag(reset, ICANON), flag(reset, ECHO), ' ', kept ? 'k' : 'x'};
  return flags;
}

PtyRun run_on_pty(const TermSetup& setup, size_t expected_bytes) {
  int report[2];
  if (pipe(report) != 0) std::abort();
  int master = -1;
  std::fflush(nullptr);
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    close(report[0]);
    const std::string flags = configure_then_reset(setup);
    std::_Exit(::write(report[1], flags.data(), flags.size()) < 0 ? 3 : 0);
  }
  close(report[1]);
  PtyRun run;
  // Read the terminal's side until every expected byte is there (or a deadline passes),
  // before the child's exit can close the pseudo-terminal under unread output.
  char chunk[256];
  pollfd p{master, POLLIN, 0};
  while (run.screen.size() < expected_bytes && poll(&p, 1, support::deadline_ms) > 0) {
    const ssize_t n = read(master, chunk, sizeof chunk);
    if (n <= 0) break;
    run.screen.append(chunk, static_cast<size_t>(n));
  }
  ssize_t n;
  while ((n = read(report[0], chunk, sizeof chunk)) > 0)
    run.flags.append(chunk, static_cast<size_t>(n));
  close(report[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  close(master);
  return run;
}

struct Preset {
  const char* name;
  TermSetup setup;
  std::string sequences;  // what configure() writes
  std::string flags;  // ICANON, ECHO after configure(), after reset(); 'k': nothing else changed
};

class OnAPseudoTerminal : public testing::TestWithParam<Preset> {};

TEST_P(OnAPseudoTerminal, ConfigureThenResetWriteTheirSequencesAndSetTheFlags) {
  const Preset& p = GetParam();
  const std::string expected = p.sequences + line_mode;
  const PtyRun run = run_on_pty(p.setup, expected.size());
  EXPECT_EQ(run.screen, expected);
  EXPECT_EQ(run.flags, p.flags);
}

INSTANTIATE_TEST_SUITE_P(
    TermSetup, OnAPseudoTerminal,
    testing::Values(Preset{"Fullscreen", TermSetups::fullscreen,
                           "\x1b[?25l\x1b[?1049h\x1b[?1003h\x1b[?1006h", "00 11 k"},
                    Preset{"FullscreenNoMouse", TermSetups::fullscreen_no_mouse,
                           "\x1b[?25l\x1b[?1049h\x1b[?1003l\x1b[?1006l", "00 11 k"},
                    Preset{"FullscreenWithCursor", TermSetups::fullscreen_with_cursor,
                           "\x1b[?25h\x1b[?1049h\x1b[?1003l\x1b[?1006l", "00 11 k"},
                    Preset{"Windowed", TermSetups::windowed,
                           "\x1b[?25l\x1b[?1049l\x1b[?1003h\x1b[?1006h", "00 11 k"},
                    Preset{"Default", TermSetup(), line_mode, "11 11 k"},
                    Preset{"LineBufferedWithoutEcho", TermSetup(true, false, true, false, false),
                           line_mode, "10 11 k"}),
    [](const auto& param_info) { return param_info.param.name; });

TEST(TermSetup, PresetsAreConstantsWithTheirFlags) {
  constexpr auto flags = [](const TermSetup& s) {
    return s.input_buffering * 16 + s.input_echoing * 8 + s.show_cursor * 4 +
           s.alternate_output_buffer * 2 + s.enable_mouse_reporting;
  };
  static_assert(flags(TermSetup()) == 0b11100);
  static_assert(flags(TermSetups::fullscreen) == 0b00011);
  static_assert(flags(TermSetups::fullscreen_no_mouse) == 0b00010);
  static_assert(flags(TermSetups::fullscreen_with_cursor) == 0b00110);
  static_assert(flags(TermSetups::windowed) == 0b00001);
}

// Without a terminal on standard input the flags stay as they are, and the sequences still
// go out, ahead of whatever the terminal's own buffer holds.
TEST(TermSetup, WritesStraightToStandardOutputWithoutATerminal) {
  support::Child child = support::Child::fork([] {
    vexilo::terminal.write("frame");
    TermSetups::fullscreen.configure();
    TermSetups::fullscreen.reset();
    vexilo::terminal.flush();
    return 0;
  });
  child.close_input();
  EXPECT_EQ(child.read_all(),
            std::string("\x1b[?25l\x1b[?1049h\x1b[?1003h\x1b[?1006h") + line_mode + "frame");
  EXPECT_EQ(child.wait(), 0);
}

}  // namespace
