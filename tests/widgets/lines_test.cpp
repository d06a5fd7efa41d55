#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/border.hpp"
#include "widgets/horizontal_line.hpp"
#include "widgets/vertical_line.hpp"

using namespace vexilo;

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

TEST(Lines, HugeSizesStayBounded) {
  EXPECT_EQ(HorizontalLine(UINT32_MAX, Borders::square).render().size(), 65535u * 3);
  EXPECT_EQ(VerticalLine(UINT32_MAX, Borders::square).render().size(), 65535u * (3 + 8));
}

}  // namespace
