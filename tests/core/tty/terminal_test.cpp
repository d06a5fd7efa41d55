#include "core/tty/terminal.hpp"

#include <gtest/gtest.h>
#if __has_include(<pty.h>)
#include <pty.h>
#else
#include <util.h>
#endif
#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/color.hpp"
#include "core/style.hpp"
#include "core/tty/term_setup.hpp"
#include "support/child.hpp"

using vexilo::ColorMode;
using vexilo::terminal;

namespace {

struct Environment {
  const char* name;
  const char* colorterm;  // null: unset
  const char* term;
  ColorMode expected;
};

class Detection : public testing::TestWithParam<Environment> {};

TEST_P(Detection, PicksTheCapability) {
  EXPECT_EQ(vexilo::detect_color_mode(GetParam().colorterm, GetParam().term), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, Detection,
    testing::Values(
        Environment{"TruecolorWinsOverTerm", "truecolor", "xterm-256color", ColorMode::TRUECOLOR},
        Environment{"TwentyFourBit", "24bit", nullptr, ColorMode::TRUECOLOR},
        Environment{"TermAlone", nullptr, "xterm-256color", ColorMode::ANSI256},
        Environment{"OtherColortermFallsBackToTerm", "yes", "xterm-256color", ColorMode::ANSI256},
        Environment{"CaseMatters", "TrueColor", nullptr, ColorMode::ASCII},
        Environment{"HyphenatedIsNotTheWord", "24-bit", nullptr, ColorMode::ASCII},
        Environment{"TrailingSpace", "truecolor ", nullptr, ColorMode::ASCII},
        Environment{"TermWithSuffix", nullptr, "xterm-256color-italic", ColorMode::ASCII},
        Environment{"OtherTerm", nullptr, "screen-256color", ColorMode::ASCII},
        Environment{"EmptyValues", "", "", ColorMode::ASCII},
        Environment{"NeitherSet", nullptr, nullptr, ColorMode::ASCII}),
    [](const auto& param_info) { return param_info.param.name; });

// The probe prints "x" with the 24-bit foreground (1, 2, 3): how it comes out shows the
// capability the terminal read from the environment when the library loaded.
TEST(Terminal, ReadsTheEnvironmentWhenTheLibraryLoads) {
  const struct {
    std::vector<std::string> env;
    std::string printed;
  } cases[] = {
      {{"COLORTERM=truecolor", "TERM=xterm-256color"}, "\x1b[38;2;1;2;3mx\x1b[0m\n"},
      {{"TERM=xterm-256color"}, "\x1b[38;5;16mx\x1b[0m\n"},
      {{"COLORTERM=TrueColor"}, "x\n"},
      {{}, "x\n"},
  };
  for (const auto& c : cases) {
    support::Child probe = support::Child::exec({VEXILO_TERMINAL_PROBE, "color"}, c.env);
    EXPECT_EQ(probe.read_all(), c.printed) << testing::PrintToString(c.env);
    EXPECT_EQ(probe.wait(), 0);
  }
}

TEST(Terminal, RendererIsTheInstancesOwn) {
  EXPECT_EQ(&vexilo::renderer, &terminal.GetRenderer());
  EXPECT_EQ(&terminal, &vexilo::Terminal::instance());
  // The tests run with TERM=xterm-256color and no COLORTERM.
  const vexilo::Style style(vexilo::Color(1, 2, 3), std::nullopt);
  EXPECT_EQ(vexilo::renderer.render("x", style), "\x1b[38;5;16mx\x1b[0m");
}

// What a forked child writes to its standard output through the terminal.
std::string output_of(void (*draw)()) {
  support::Child child = support::Child::fork([draw] {
    draw();
    return 0;
  });
  std::string out = child.read_all();
  EXPECT_EQ(child.wait(), 0);
  return out;
}

TEST(Terminal, DrawingOperationsAppendTheirSequences) {
  const std::string out = output_of([] {
    terminal.write(3, 5, "x");
    terminal.MoveCursor(0, 0);
    terminal.MoveCursor(4294967295u, 1);
    terminal.CursorUp(0);
    terminal.CursorDown(0);
    terminal.CursorForward(0);
    terminal.CursorBack(0);
    terminal.CursorUp(1);
    terminal.CursorDown(2);
    terminal.CursorForward(3);
    terminal.CursorBack(12);
    terminal.ClearScreen();
    terminal.ClearScrollback();
    terminal.ShowCursor();
    terminal.HideCursor();
    terminal.write("\u00e9");
    terminal.flush();
  });
  EXPECT_EQ(out,
            "\x1b[3;5Hx\x1b[0;0H\x1b[4294967295;1H\x1b[1A\x1b[2B\x1b[3C\x1b[12D"
            "\x1b[2J\x1b[3J\x1b[?25h\x1b[?25l\u00e9");
}

// A marker written straight to descriptor 1 shows what had reached it at that moment.
void mark(const char* text) {
  if (::write(STDOUT_FILENO, text, std::char_traits<char>::length(text)) < 0) std::_Exit(3);
}

TEST(Terminal, NothingReachesStandardOutputBeforeFlush) {
  const std::string out = output_of([] {
    terminal.ShowCursor();
    terminal.HideCursor();
    mark("|");
    terminal.flush();
    mark("|");
    terminal.flush();  // an empty buffer writes nothing
    mark("|");
    terminal.write("a");
    mark("|");
    terminal.flush();
  });
  EXPECT_EQ(out, "|\x1b[?25h\x1b[?25l|||a");
}

TEST(Terminal, OutputNotFlushedBeforeExitIsLost) {
  support::Child probe = support::Child::exec({VEXILO_TERMINAL_PROBE, "unflushed"}, {});
  EXPECT_EQ(probe.read_all(), "");
  EXPECT_EQ(probe.wait(), 0);
}

// A frame many times the pipe's size, on a description another program left non-blocking:
// every byte arrives, and the set-up's sequences come after it, not in its middle.
TEST(Terminal, FlushWaitsWhileANonBlockingOutputIsFull) {
  const std::string frame(600000, 'x');
  support::Child child = support::Child::fork([&frame] {
    fcntl(STDOUT_FILENO, F_SETFL, fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    terminal.write(frame);
    terminal.flush();
    vexilo::TermSetup().reset();
    return 0;
  });
  const std::string out = child.read_all();
  EXPECT_EQ(child.wait(), 0);
  const std::string reset = "\x1b[?25h\x1b[?1049l\x1b[?1003l\x1b[?1006l";
  ASSERT_EQ(out.size(), frame.size() + reset.size());
  EXPECT_TRUE(out.compare(0, frame.size(), frame) == 0);  // not printed: 600 kB
  EXPECT_EQ(out.substr(frame.size()), reset);
}

// A write that fails for good is not retried, and what it held is not sent again later.
TEST(Terminal, FlushToABrokenPipeEmptiesTheBuffer) {
  const std::string out = output_of([] {
    const int report = dup(STDOUT_FILENO);
    int gone[2];
    if (pipe(gone) != 0) std::_Exit(2);
    close(gone[0]);
    signal(SIGPIPE, SIG_IGN);
    dup2(gone[1], STDOUT_FILENO);
    terminal.write("lost");
    terminal.flush();
    dup2(report, STDOUT_FILENO);
    terminal.write("kept");
    terminal.flush();
  });
  EXPECT_EQ(out, "kept");
}

TEST(Terminal, SizeIsZeroWhenStandardOutputIsAFile) {
  support::Child child = support::Child::fork([] {
    std::FILE* file = std::tmpfile();
    if (file == nullptr || dup2(fileno(file), STDOUT_FILENO) < 0) return 2;
    return terminal.width() == 0 && terminal.height() == 0 ? 0 : 1;
  });
  EXPECT_EQ(child.wait(), 0);
}

TEST(Terminal, SizeIsAskedAfreshAtEveryCall) {
  int master = -1, slave = -1;
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 80;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
  support::Child child = support::Child::fork([master, slave] {
    const int report = dup(STDOUT_FILENO);
    dup2(slave, STDOUT_FILENO);
    std::string seen = std::to_string(terminal.width()) + "x" + std::to_string(terminal.height());
    winsize bigger{};
    bigger.ws_row = 30;
    bigger.ws_col = 100;
    ioctl(master, TIOCSWINSZ, &bigger);
    seen += " " + std::to_string(terminal.width()) + "x" + std::to_string(terminal.height());
    return ::write(report, seen.data(), seen.size()) < 0 ? 3 : 0;
  });
  EXPECT_EQ(child.read_all(), "80x24 100x30");
  EXPECT_EQ(child.wait(), 0);
  close(master);
  close(slave);
}

}  // namespace
