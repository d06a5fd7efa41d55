#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/border.hpp"
#include "support/block.hpp"
#include "widgets/horizontal_line.hpp"
#include "widgets/vertical_line.hpp"

using namespace vexilo;
using golden::copies;
using golden::down;
using golden::left;

namespace {

TEST(HorizontalLine, IsTheTopGlyphRepeated) {
  EXPECT_EQ(HorizontalLine(4, Borders::square).render(), "\u2500\u2500\u2500\u2500");
  EXPECT_EQ(HorizontalLine(0, Borders::square).render(), "");
  EXPECT_EQ(HorizontalLine(7, Borders::square).width(), 7u);
}

TEST(VerticalLine, MovesAfterEveryGlyph) {
  EXPECT_EQ(VerticalLine(2, Borders::square).render(), "\u2502\x1b[1B\x1b[1D\u2502\x1b[1B\x1b[1D");
  EXPECT_EQ(VerticalLine(0, Borders::square).render(), "");
  EXPECT_EQ(VerticalLine(9, Borders::rounded).height(), 9u);
}

// Lines longer than any terminal is wide or high are drawn at their full length.
TEST(Lines, LongerThanAScreen) {
  EXPECT_EQ(HorizontalLine(70000, Borders::square).render(), copies("\u2500", 70000));
  EXPECT_EQ(VerticalLine(70000, Borders::square).render(),
            copies("\u2502" + down(1) + left(1), 70000));
}

}  // namespace
