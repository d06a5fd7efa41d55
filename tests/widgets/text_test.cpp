#include "widgets/text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/string.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::blank;
using golden::block;
using golden::sgr;

namespace {

std::string draw(const std::string& text, uint32_t w, uint32_t h,
                 Text::Alignment a = Text::Alignment::LEFT) {
  return Text(string(text), Styles::none, w, h).align(a).render();
}

struct Case {
  const char* name;
  std::string text;
  uint32_t w, h;
  std::vector<std::string> rows;
};

class TextLayout : public testing::TestWithParam<Case> {};

TEST_P(TextLayout, Rows) {
  const Case& c = GetParam();
  EXPECT_EQ(draw(c.text, c.w, c.h), block(c.w, c.rows));
}

const std::string red = "\x1b[31m";
const std::string reset = "\x1b[0m";

INSTANTIATE_TEST_SUITE_P(
    Text, TextLayout,
    testing::Values(
        Case{"empty_text_is_blank", "", 3, 2, {"   ", "   "}},
        Case{"two_words_two_rows", "abcde fghij", 5, 2, {"abcde", "fghij"}},
        Case{"leftover_ends_in_ellipsis", "abcde fghij", 5, 1, {"abcd\u2026"}},
        Case{"long_word_is_cut", "abcdefgh", 3, 3, {"abc", "def", "gh "}},
        Case{"blank_line_between", "ab\n\ncd", 4, 3, {"ab  ", "    ", "cd  "}},
        Case{"second_space_starts_a_row", "abc  def", 3, 3, {"abc", "   ", "def"}},
        Case{"final_newline_is_not_leftover", "ab\ncd\n", 2, 2, {"ab", "cd"}},
        Case{"one_more_row_is_leftover", "ab\ncd\nef", 2, 2, {"ab", "c\u2026"}},
        Case{"break_at_last_space_that_fits", "ab cd ef", 6, 2, {"ab cd ", "ef    "}},
        Case{"space_right_after_the_width", "abc def", 3, 2, {"abc", "def"}},
        Case{"escapes_take_no_columns", red + "ab" + reset, 4, 1, {red + "ab" + reset + "  "}},
        Case{"padded_by_visible_length", "\u00e9\u00e9", 3, 1, {"\u00e9\u00e9 "}},
        Case{"ellipsis_replaces_a_whole_character", "\u00e9\u00e9\u00e9 \u00e9", 3, 1,
             {"\u00e9\u00e9\u2026"}},
        Case{"ellipsis_keeps_escapes_whole", "\x1b[1mabc" + reset + " def", 3, 1,
             {"\x1b[1mab\u2026" + reset}},
        Case{"ellipsis_over_padding", "ab\ncd", 4, 1, {"ab \u2026"}},
        // A line that fits is not broken at its spaces, whatever follows its newline.
        Case{"line_that_fits_keeps_its_spaces", "ab cd\nefghijk", 5, 3, {"ab cd", "efghi", "jk   "}},
        Case{"line_filling_the_width_exactly", "ab cd\nxyz", 5, 2, {"ab cd", "xyz  "}},
        // Escape sequences are never cut, not even at a space inside one.
        Case{"space_inside_a_sequence_is_no_break", "ab\x1b[2 qcdef", 3, 2, {"ab\x1b[2 qc", "def"}}),
    [](const testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(Text, ZeroSizeIsEmptyEvenWhenStyled) {
  EXPECT_EQ(Text(string("abc"), Styles::bold, 0, 3).render(), "");
  EXPECT_EQ(Text(string("abc"), Styles::bold, 3, 0).render(), "");
}

TEST(Text, StyleWrapsTheWholeBlockOnce) {
  EXPECT_EQ(Text(string("abcde fghij"), Styles::bold, 5, 2).render(),
            sgr("1", block(5, {"abcde", "fghij"})));
  EXPECT_EQ(Text(string(""), Styles::bold, 2, 2).render(), sgr("1", blank(2, 2)));
  // The renderer drops resets inside the block, so it resets exactly once, at the end.
  EXPECT_EQ(Text(string(red + "ab" + reset), Styles::bold, 3, 1).render(),
            sgr("1", red + "ab "));
}

TEST(Text, Alignment) {
  struct Row { Text::Alignment a; const char* row; };
  const Row rows[] = {
      {Text::Alignment::LEFT, "ab   "},
      {Text::Alignment::CENTER, " ab  "},
      {Text::Alignment::RIGHT, "   ab"},
      {static_cast<Text::Alignment>(7), "   ab"},  // any other value aligns right
  };
  for (const Row& r : rows) EXPECT_EQ(draw("ab", 5, 1, r.a), r.row);
  EXPECT_EQ(draw("a", 4, 1, Text::Alignment::CENTER), " a  ");  // the odd column goes after
  EXPECT_EQ(draw("abcde", 5, 1, Text::Alignment::CENTER), "abcde");
}

// The ellipsis takes the last visible character of the row as aligned: a padding space, a
// character of the text, or a padding space with the stray continuation bytes after it.
TEST(Text, EllipsisOnAlignedRows) {
  struct Row { const char* name; std::string text; Text::Alignment a; std::string row; };
  const Row rows[] = {
      {"left", "ab\ncd", Text::Alignment::LEFT, "ab \u2026"},
      {"center", "ab\ncd", Text::Alignment::CENTER, " ab\u2026"},
      {"right", "ab\ncd", Text::Alignment::RIGHT, "  a\u2026"},
      {"right, continuation bytes only", "\x80\x80\ncd", Text::Alignment::RIGHT,
       "   \u2026"},
      {"left, continuation bytes only", "\x80\x80\ncd", Text::Alignment::LEFT,
       "\x80\x80   \u2026"},
  };
  for (const Row& r : rows) EXPECT_EQ(draw(r.text, 4, 1, r.a), r.row) << r.name;
}

TEST(Text, SharesItsTextAndRendersItAnew) {
  string shown("old");
  Text text(shown, Styles::none, 4, 1);
  const Text copy = text;
  shown.assign("new!");
  EXPECT_EQ(text.render(), "new!");
  EXPECT_EQ(Text(copy).render(), "new!");
  EXPECT_EQ(text.render(), text.render());
}

TEST(Text, SettersChainAndSizeSetsBoth) {
  Text text(string("abcdef"), Styles::none, 1, 1);
  Text& same = text.size(3, 2).style(Styles::bold).align(Text::Alignment::RIGHT);
  EXPECT_EQ(&same, &text);
  EXPECT_EQ(text.render(), sgr("1", block(3, {"abc", "def"})));
  EXPECT_EQ(text.width(6).height(1).render(), sgr("1", "abcdef"));
}

// Blocks larger than any terminal are drawn at their full size.
TEST(Text, LargerThanAScreen) {
  EXPECT_EQ(draw("ab", 70000, 1), "ab" + std::string(69998, ' '));
  std::vector<std::string> rows(70000, " ");
  rows[0] = "x";
  EXPECT_EQ(draw("x", 1, 70000), block(1, rows));
}

}  // namespace
