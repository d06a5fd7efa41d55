// The row breaking that Text, Pager and Input share, checked against a plain transcription of
// its rules on random texts: the library's version reads each row once, the transcription
// measures the whole remaining text for every row.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "core/ansi.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/texts.hpp"
#include "widgets/text.hpp"

using namespace vexilo;
using golden::in_sequences;
using golden::random_text;

namespace {

// The rules as they read, measuring the whole remaining text for every row: the first newline
// ends a line that fits; a longer line breaks at its last space up to the (w+1)-th visible
// character, or at that character; a newline or space at the cut is dropped. Spaces and
// newlines inside escape sequences do not count.
std::string reference_break(std::string& rest, uint32_t w) {
  const std::vector<bool> hidden = in_sequences(rest);
  const size_t limit = max_visible_length(rest, w);
  size_t newline = rest.size();
  for (size_t i = rest.size(); i-- > 0;) {
    if (rest[i] == '\n' && !hidden[i]) newline = i;
  }
  size_t cut = newline;
  if (newline > limit) {
    cut = limit;
    for (size_t i = 0; i <= limit; ++i) {
      if (rest[i] == ' ' && !hidden[i]) cut = i;
    }
  }
  std::string row = rest.substr(0, cut);
  const bool drop = cut < rest.size() && (rest[cut] == '\n' || rest[cut] == ' ');
  rest.erase(0, cut + (drop ? 1 : 0));
  return row;
}

void expect_same_rows(const std::string& text, uint32_t w) {
  std::string slow = text;
  std::string_view fast = text;
  for (int guard = 0; !slow.empty() || !fast.empty(); ++guard) {
    ASSERT_LT(guard, 10000) << "no progress";
    const std::string expected = reference_break(slow, w);
    const Line row = break_line(fast, w);
    ASSERT_EQ(std::string(row.bytes), expected) << testing::PrintToString(text) << " w=" << w;
    ASSERT_EQ(row.visible, visible_length(expected)) << testing::PrintToString(text);
    ASSERT_EQ(std::string(fast), slow) << testing::PrintToString(text) << " w=" << w;
  }
}

TEST(BreakLine, AgreesWithTheRulesOnRandomTexts) {
  std::mt19937 rng(20240601);
  for (int i = 0; i < 20000; ++i) {
    const bool garbage = i % 2 == 1;
    const std::string text = random_text(rng, garbage);
    expect_same_rows(text, std::uniform_int_distribution<uint32_t>(1, 12)(rng));
  }
}

// Rows wider than the sixteen bytes that the scans take at a time.
TEST(BreakLine, AgreesWithTheRulesOnLongRows) {
  std::mt19937 rng(99);
  for (int i = 0; i < 1500; ++i) {
    const bool garbage = i % 2 == 1;
    const std::string text =
        i % 3 == 0 ? random_text(rng, garbage, 300) : golden::mostly_plain(rng, garbage);
    expect_same_rows(text, std::uniform_int_distribution<uint32_t>(13, 100)(rng));
  }
}

TEST(BreakLine, EdgeCases) {
  for (const std::string text : {"", " ", "\n", "  \n  ", "a\nb c d", "ab cd\nefghijkl",
                                 "a b\n\x1b[12 3 4", "\x1b[ q ab cd", "ab\x1b[\n3 4m cd"}) {
    for (uint32_t w : {1u, 2u, 3u, 5u, 100u, UINT32_MAX}) expect_same_rows(text, w);
  }
}

TEST(BreakLine, WidthZeroStillConsumes) {
  std::string_view rest = "abc";
  EXPECT_EQ(break_line(rest, 0).bytes, "a");
  EXPECT_EQ(rest, "bc");
}

bool valid_utf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

std::vector<std::string> split(const std::string& s, const std::string& separator) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at; (at = s.find(separator, from)) != std::string::npos; from = at + separator.size()) {
    parts.push_back(s.substr(from, at - from));
  }
  parts.push_back(s.substr(from));
  return parts;
}

// Whatever the text, a block has its exact size, keeps escape sequences whole and stays
// valid UTF-8.
TEST(BreakLine, TextBlocksKeepTheirShape) {
  const std::regex sgr_sequence("\x1b\\[[0-9;]*m");
  std::mt19937 rng(7);
  for (int i = 0; i < 5000; ++i) {
    const std::string text = random_text(rng, false);
    const uint32_t w = std::uniform_int_distribution<uint32_t>(1, 12)(rng);
    const uint32_t h = std::uniform_int_distribution<uint32_t>(1, 8)(rng);
    const auto a = static_cast<Text::Alignment>(std::uniform_int_distribution<uint32_t>(0, 2)(rng));
    const std::string out = Text(string(text), Styles::none, w, h).align(a).render();
    const std::vector<std::string> rows = split(out, golden::left(w) + golden::down(1));
    ASSERT_EQ(rows.size(), h) << testing::PrintToString(text);
    for (const std::string& row : rows) {
      EXPECT_EQ(visible_length(row), w) << testing::PrintToString(text) << " w=" << w;
      EXPECT_TRUE(valid_utf8(row)) << testing::PrintToString(row);
      EXPECT_EQ(std::regex_replace(row, sgr_sequence, "").find('\x1b'), std::string::npos)
          << testing::PrintToString(row);
    }
  }
}

}  // namespace
