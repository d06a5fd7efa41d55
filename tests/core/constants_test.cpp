/*
 * Checks that the key, glyph and terminal-sequence constants hold the exact bytes expected, that
 * each glyph measures one visible character, that the two border presets differ only in their
 * corners, and that the padding presets hold their sizes at compile time.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ansi.hpp"
#include "core/border.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"

namespace {

using namespace vexilo;

TEST(Constants, KeysAreTheBytesTheTerminalSends) {
  // Arrows are CSI sequences ending in A to D. The shifted forms put the parameters 1;2 before the
  // letter.
  const std::pair<const std::string&, const char*> keys[] = {
      {key::ENTER, "\n"},           {key::ESC, "\x1b"},
      {key::DEL, "\x7f"},           {key::U_ARROW, "\x1b[A"},
      {key::D_ARROW, "\x1b[B"},     {key::R_ARROW, "\x1b[C"},
      {key::L_ARROW, "\x1b[D"},     {key::SHIFT_U_ARROW, "\x1b[1;2A"},
      {key::SHIFT_D_ARROW, "\x1b[1;2B"}, {key::SHIFT_R_ARROW, "\x1b[1;2C"},
      {key::SHIFT_L_ARROW, "\x1b[1;2D"},
  };
  for (const auto& [constant, bytes] : keys) EXPECT_EQ(constant, bytes);
  // Enter is the newline byte, not a carriage return.
  EXPECT_NE(key::ENTER, "\r");
}

TEST(Constants, GlyphsAreOneCodePointEach) {
  const std::pair<const std::string&, const char*> glyphs[] = {
      {unicode::TICK, "\u2713"},        {unicode::DOT, "\u00b7"},
      {unicode::VERTICAL, "\u2502"},    {unicode::VERTICAL_WIDE, "\u2503"},
      {unicode::ELLIPSIS, "\u2026"},    {unicode::L_ARROW, "\u2190"},
      {unicode::R_ARROW, "\u2192"},     {unicode::U_ARROW, "\u2191"},
      {unicode::D_ARROW, "\u2193"},     {unicode::ENTER, "\u21b5"},
      {unicode::TAB, "\u21e5"},         {unicode::ESC, "\u241b"},
      {unicode::FULL_SHADE, "\u2588"},  {unicode::DARK_SHADE, "\u2593"},
      {unicode::MEDIUM_SHADE, "\u2592"}, {unicode::LIGHT_SHADE, "\u2591"},
  };
  for (const auto& [constant, bytes] : glyphs) {
    EXPECT_EQ(constant, bytes);
    // Each glyph is one visible character whatever its byte count: DOT takes two bytes and TICK
    // takes three.
    EXPECT_EQ(visible_length(constant), 1u);
  }
  EXPECT_EQ(unicode::DOT.size(), 2u);
  EXPECT_EQ(unicode::TICK.size(), 3u);
}

TEST(Constants, TerminalSequences) {
  const std::pair<const std::string&, const char*> seqs[] = {
      {term::CLEAR_CONSOLE, "\x1b[2J"},
      {term::CLEAR_SCROLLBACK, "\x1b[3J"},
      {term::CURSOR_HOME, "\x1b[H"},
      {term::HIDE_CURSOR, "\x1b[?25l"},
      {term::SHOW_CURSOR, "\x1b[?25h"},
      {term::ALT_BUFFER, "\x1b[?1049h"},
      {term::PRIMARY_BUFFER, "\x1b[?1049l"},
      {term::SAVE_CURSOR, "\x1b" "7\x1b[s"},
      {term::RESTORE_CURSOR, "\x1b" "8\x1b[u"},
      {term::ENABLE_MOUSE_REPORTING, "\x1b[?1003h\x1b[?1006h"},
      {term::DISABLE_MOUSE_REPORTING, "\x1b[?1003l\x1b[?1006l"},
  };
  for (const auto& [constant, bytes] : seqs) EXPECT_EQ(constant, bytes);
  // SAVE_CURSOR joins two forms, ESC 7 then CSI s, and RESTORE_CURSOR does the same with ESC 8
  // then CSI u. Each mouse sequence sets or clears two modes.
  EXPECT_EQ(term::ENABLE_MOUSE_REPORTING.size(), 16u);
  EXPECT_EQ(term::SAVE_CURSOR.size(), 5u);
}

TEST(Constants, BordersDifferInTheCornersOnly) {
  // Both presets share the straight lines and the junctions; only the four corners set square
  // against rounded.
  const Border& s = Borders::square;
  const Border& r = Borders::rounded;
  EXPECT_EQ(s.top_left, "\u250c");
  EXPECT_EQ(s.top_right, "\u2510");
  EXPECT_EQ(s.bottom_left, "\u2514");
  EXPECT_EQ(s.bottom_right, "\u2518");
  EXPECT_EQ(r.top_left, "\u256d");
  EXPECT_EQ(r.top_right, "\u256e");
  EXPECT_EQ(r.bottom_left, "\u2570");
  EXPECT_EQ(r.bottom_right, "\u256f");
  for (const Border* b : {&s, &r}) {
    EXPECT_EQ(b->top, "\u2500");
    EXPECT_EQ(b->bottom, "\u2500");
    EXPECT_EQ(b->left, "\u2502");
    EXPECT_EQ(b->right, "\u2502");
    EXPECT_EQ(b->middle_left, "\u251c");
    EXPECT_EQ(b->middle_right, "\u2524");
    EXPECT_EQ(b->middle, "\u253c");
    EXPECT_EQ(b->middle_top, "\u252c");
    EXPECT_EQ(b->middle_bottom, "\u2534");
  }
  // A Border built by default has an empty top.
  EXPECT_TRUE(Border{}.top.empty());
}

TEST(Constants, PaddingPresets) {
  constexpr Padding label = PaddingStyle::label;
  // The presets are constexpr, so static_assert checks them at compile time. label pads one column
  // on each side and no rows.
  static_assert(label.left == 1 && label.right == 1 && label.top == 0 && label.bottom == 0);
  static_assert(PaddingStyle::one.top == 1 && PaddingStyle::one.bottom == 1);
  static_assert(PaddingStyle::none.left == 0 && Padding{}.right == 0);
}

}  // namespace
