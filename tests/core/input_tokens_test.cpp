/*
 * Checks how InputTokens cuts appended terminal bytes into tokens: single plain bytes, or escape
 * sequences that run from ESC to a final byte. A parameterised table feeds whole strings through
 * cut and compares the tokens and the leftover. The other tests append in pieces and check what
 * complete(), take() and pending() report for lone escapes, split sequences and sequences that
 * reach max_sequence_length.
 */
#include "core/input_tokens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vexilo::InputTokens;

namespace {

// All the tokens `bytes` gives when it is all pending at once, and what stays pending.
struct Cut {
  std::vector<std::string> tokens;
  std::string rest;
};

// All the bytes are appended at once, tokens are taken while complete() reports one ready, and the
// rest stays pending.
Cut cut(const std::string& bytes) {
  InputTokens t;
  t.append(bytes);
  Cut c;
  while (t.complete()) c.tokens.push_back(t.take());
  c.rest = t.pending();
  return c;
}

// ESC followed by text that would otherwise read as more hex digits of the escape.
std::string esc(const char* rest) { return "\x1b" + std::string(rest); }

struct CutCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> tokens;
  std::string rest;
};

class Tokens : public testing::TestWithParam<CutCase> {};

TEST_P(Tokens, CutsPendingBytes) {
  const Cut c = cut(GetParam().bytes);
  EXPECT_EQ(c.tokens, GetParam().tokens);
  EXPECT_EQ(c.rest, GetParam().rest);
}

// The final bytes are A to D, F, H, M, P to S, m and ~. The byte right after ESC never ends a
// sequence, so ESC ESC [ A and ESC O P each make one token. Plain bytes, NUL and each byte of a
// multi-byte character come out one at a time.
INSTANTIATE_TEST_SUITE_P(
    InputTokens, Tokens,
    testing::Values(
        CutCase{"PlainBytesOneEach", "abc", {"a", "b", "c"}, ""},
        CutCase{"TwoArrows", "\x1b[A\x1b[B", {"\x1b[A", "\x1b[B"}, ""},
        CutCase{"ShiftedArrow", "\x1b[1;2D", {"\x1b[1;2D"}, ""},
        CutCase{"FunctionKeys", "\x1bOP\x1bOS\x1b[3~", {"\x1bOP", "\x1bOS", "\x1b[3~"}, ""},
        CutCase{"MouseReportsWhole",
                "\x1b[<0;10;5M\x1b[<0;10;5m",
                {"\x1b[<0;10;5M", "\x1b[<0;10;5m"},
                ""},
        CutCase{"EveryFinalByte",
                "\x1b[A\x1b[B\x1b[C\x1b[D\x1b[F\x1b[H\x1b[M\x1b[P\x1b[Q\x1b[R\x1b[S\x1b[m\x1b[~",
                {"\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D", "\x1b[F", "\x1b[H", "\x1b[M", "\x1b[P",
                 "\x1b[Q", "\x1b[R", "\x1b[S", "\x1b[m", "\x1b[~"},
                ""},
        // E, G, I to L, N, O, T to Z, other lower case, digits, ";", "<" and "[" end nothing.
        CutCase{
            "NoOtherFinalByte", "\x1b[EGIJKLNOTUVWXYZabz09;<[", {}, "\x1b[EGIJKLNOTUVWXYZabz09;<["},
        CutCase{"IndexOneIsNeverFinal", esc("A"), {}, esc("A")},
        CutCase{"LettersAfterEscapeWaitForAFinal", esc("abcA"), {esc("abcA")}, ""},
        CutCase{"DoubleEscapeIsOneSequence", "\x1b\x1b[A", {"\x1b\x1b[A"}, ""},
        CutCase{"UnfinishedSequenceHoldsWhatFollows", "\x1b[12x", {}, "\x1b[12x"},
        CutCase{"MultiByteCharacterByteByByte", "\xc3\xa9", {"\xc3", "\xa9"}, ""},
        CutCase{"NulIsAByte",
                std::string("\0\x1b[\0A", 5),
                {std::string(1, '\0'), std::string("\x1b[\0A", 4)},
                ""},
        CutCase{"BytesAfterAnUnfinishedEscapeWait", "x\x1b[", {"x"}, "\x1b["}),
    [](const auto& param_info) { return param_info.param.name; });

// On an empty buffer take() gives an empty string. A lone ESC is not complete, yet take() still
// hands it out by itself.
TEST(InputTokens, ALoneEscapeIsNotCompleteButIsHandedOutWhenAsked) {
  InputTokens t;
  EXPECT_FALSE(t.complete());
  EXPECT_EQ(t.take(), "");
  t.append("\x1b");
  EXPECT_FALSE(t.complete());
  EXPECT_EQ(t.take(), "\x1b");
  EXPECT_EQ(t.pending(), "");
}

TEST(InputTokens, EscapeAndOneByteStayPending) {
  InputTokens t;
  t.append("\x1b[");
  // ESC with one more byte is held: take() gives nothing until a final byte arrives.
  EXPECT_FALSE(t.complete());
  EXPECT_EQ(t.take(), "");
  EXPECT_EQ(t.pending(), "\x1b[");
  t.append("A");
  EXPECT_TRUE(t.complete());
  EXPECT_EQ(t.take(), "\x1b[A");
}

TEST(InputTokens, ASequenceSplitAnywhereAfterItsEscapeComesOutWhole) {
  const std::string report = "\x1b[<0;10;5M";
  // Splits start at 2, because a split after the bare ESC would let take() hand that ESC out
  // alone.
  for (size_t split = 2; split < report.size(); ++split) {
    InputTokens t;
    t.append(report.substr(0, split));
    EXPECT_EQ(t.take(), "") << split;
    t.append(report.substr(split));
    EXPECT_EQ(t.take(), report) << split;
  }
}

TEST(InputTokens, AnUnfinishedSequenceAtTheLimitGivesUpItsEscape) {
  const size_t limit = InputTokens::max_sequence_length;
  InputTokens t;
  t.append("\x1b[");
  // Fed as a terminal read would feed it, with the question asked after every piece.
  while (t.pending().size() < limit - 1) {
    t.append(std::string(std::min<size_t>(64, limit - 1 - t.pending().size()), '1'));
    ASSERT_FALSE(t.complete());
    ASSERT_EQ(t.take(), "");
  }
  // With limit-1 bytes pending and no final byte, two more bytes pass the limit. The ESC is then
  // given up, and '[' and the first digit come out as single bytes, which leaves limit+1-3, that
  // is limit-2, bytes pending.
  t.append("1;");
  ASSERT_TRUE(t.complete());
  EXPECT_EQ(t.take(), "\x1b");
  EXPECT_EQ(t.take(), "[");
  EXPECT_EQ(t.take(), "1");
  EXPECT_EQ(t.pending().size(), limit - 2);
}

TEST(InputTokens, AFinalByteJustInsideTheLimitStillEndsTheSequence) {
  const size_t limit = InputTokens::max_sequence_length;
  // ESC, '[', limit-3 digits and 'A' make exactly limit bytes, the longest sequence that still
  // ends.
  const std::string longest = "\x1b[" + std::string(limit - 3, '1') + "A";
  InputTokens t;
  t.append(longest + "\x1b[B");
  EXPECT_EQ(t.take(), longest);
  EXPECT_EQ(t.take(), "\x1b[B");

  // One byte further and the final byte is past the limit: the ESC goes alone.
  t.append("\x1b[" + std::string(limit - 2, '1') + "A");
  EXPECT_EQ(t.take(), "\x1b");
  EXPECT_EQ(t.take(), "[");
}

}  // namespace
