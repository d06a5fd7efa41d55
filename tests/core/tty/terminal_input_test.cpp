// Terminal::read in a fresh probe process per test, its standard input a pipe that the test
// writes to. Each write below is one read on the probe's side, so where a test splits the
// bytes is where the terminal sees them split. The probe reads once per command and prints
// the token, whether input has ended, and how many bytes still wait in the pipe, which
// shows whether the call read at all.
#include <gtest/gtest.h>

#include <string>

#include "support/child.hpp"

using support::hex;

namespace {

class TerminalRead : public testing::Test {
 protected:
  // The line of one read: the token, the end-of-input flag and the bytes still in the pipe.
  static std::string line(const std::string& token, int queued = 0, bool ended = false) {
    return hex(token) + " ended=" + (ended ? "1" : "0") + " queued=" + std::to_string(queued);
  }

  std::string call(char command = 'r') {
    probe.send(std::string(1, command));
    return probe.read_line().value_or("(no answer)");
  }

  support::Child probe = support::Child::exec({VEXILO_TERMINAL_PROBE, "read"}, {});
};

TEST_F(TerminalRead, TokensOfOneReadComeWithoutFurtherReads) {
  probe.write("abc");
  EXPECT_EQ(call(), line("a"));
  probe.write("d");  // waits in the pipe until a call needs more input
  EXPECT_EQ(call(), line("b", 1));
  EXPECT_EQ(call(), line("c", 1));
  EXPECT_EQ(call(), line("d"));
}

TEST_F(TerminalRead, SequencesOfOneReadComeOneByOne) {
  probe.write("\x1b[A\x1b[B");
  EXPECT_EQ(call(), line("\x1b[A"));
  probe.write("z");
  EXPECT_EQ(call(), line("\x1b[B", 1));
}

TEST_F(TerminalRead, ASplitSequenceIsHeldUntilItsFinalByte) {
  probe.write("\x1b[");
  EXPECT_EQ(call(), line(""));
  probe.write("A");
  EXPECT_EQ(call(), line("\x1b[A"));
}

TEST_F(TerminalRead, AMouseReportSplitAnywhereAfterItsEscapeComesWhole) {
  const std::string report = "\x1b[<0;10;5M";
  // Split right after the ESC, the first read would bring a lone ESC, which is a token.
  for (size_t split = 2; split < report.size(); ++split) {
    probe.write(report.substr(0, split));
    EXPECT_EQ(call(), line("")) << split;
    probe.write(report.substr(split));
    EXPECT_EQ(call(), line(report)) << split;
  }
}

TEST_F(TerminalRead, ALoneEscapeOfItsOwnReadIsAToken) {
  probe.write("\x1b");
  EXPECT_EQ(call(), line("\x1b"));
}

TEST_F(TerminalRead, ALeftoverLoneEscapeReadsFirstAndJoinsWhatComes) {
  probe.write("x\x1b");
  EXPECT_EQ(call(), line("x"));
  probe.write("[B");
  EXPECT_EQ(call(), line("\x1b[B"));
}

TEST_F(TerminalRead, ALeftoverLoneEscapeComesAloneAtTheEndOfInput) {
  probe.write("x\x1b");
  EXPECT_EQ(call(), line("x"));
  probe.close_input();
  EXPECT_EQ(call(), line("\x1b", 0, true));
}

TEST_F(TerminalRead, EscapeLetterSequencesGrowUntilAFinalByte) {
  probe.write(
      "\x1b"
      "ab");
  EXPECT_EQ(call(), line(""));
  probe.write("c");
  EXPECT_EQ(call(), line(""));
  probe.write("A");
  EXPECT_EQ(call(), line("\x1b"
                         "abcA"));
  probe.write(
      "\x1b"
      "A");  // index 1 is never a final byte
  EXPECT_EQ(call(), line(""));
}

TEST_F(TerminalRead, DoubleEscapeJoinsTheSequenceAfterIt) {
  probe.write("\x1b\x1b");
  EXPECT_EQ(call(), line(""));
  probe.write("[A");
  EXPECT_EQ(call(), line("\x1b\x1b[A"));
}

TEST_F(TerminalRead, AMultiByteCharacterComesByteByByte) {
  probe.write("\u00e9");
  EXPECT_EQ(call(), line("\xc3"));
  EXPECT_EQ(call(), line("\xa9"));
}

TEST_F(TerminalRead, AtTheEndOfInputEveryCallReturnsEmptyAtOnce) {
  probe.write("q");
  EXPECT_EQ(call(), line("q"));
  probe.close_input();
  EXPECT_EQ(call(), line("", 0, true));
  EXPECT_EQ(call(), line("", 0, true));
}

TEST_F(TerminalRead, AnUnfinishedSequenceAtTheEndOfInputStaysPending) {
  probe.write("\x1b[1;");
  probe.close_input();
  EXPECT_EQ(call(), line(""));  // the read brought the bytes; the end is not seen yet
  EXPECT_EQ(call(), line("", 0, true));
  EXPECT_EQ(call(), line("", 0, true));
}

TEST_F(TerminalRead, OneReadTakesAtMost64Bytes) {
  probe.write(std::string(100, 'x'));
  EXPECT_EQ(call(), line("x", 36));
  for (int i = 1; i < 64; ++i) ASSERT_EQ(call(), line("x", 36)) << i;
  EXPECT_EQ(call(), line("x"));
}

TEST_F(TerminalRead, AnInterruptedReadIsNotTheEndOfInput) {
  EXPECT_EQ(call('i'), line(""));
  probe.write("z");
  EXPECT_EQ(call(), line("z"));
}

TEST_F(TerminalRead, AFailedReadIsTheEndOfInput) {
  EXPECT_EQ(call('c'), hex("") + " ended=1 queued=-1");
}

// However long an unfinished sequence gets, it cannot hold the input back for ever: at a
// few kilobytes its ESC goes out alone and the rest follows byte by byte.
TEST_F(TerminalRead, AnEndlessSequenceGivesUpItsEscape) {
  probe.write("\x1b[" + std::string(5000, '1'));
  for (int i = 0; i < 63; ++i) ASSERT_EQ(call().substr(0, 8), " ended=0") << i;
  constexpr int rest = 5002 - 64 * 64;  // the ESC goes once 4096 bytes have been read
  EXPECT_EQ(call(), line("\x1b", rest));
  EXPECT_EQ(call(), line("[", rest));
  EXPECT_EQ(call(), line("1", rest));
}

}  // namespace
