#include "widgets/box.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/border.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::copies;
using golden::down;
using golden::left;
using golden::sgr;

namespace {

const std::string bar = "\u2500";
const std::string side = "\u2502";
const std::string square_top = "\u250c\u2510";
const std::string square_bottom = "\u2514\u2518";

TEST(Box, FiveByThreeRounded) {
  EXPECT_EQ(Box(5, 3, Borders::rounded, Styles::none).render(),
            "\u256d" + bar + bar + bar + "\u256e" + "\x1b[5D\x1b[1B" +  //
                side + "   " + side + "\x1b[5D\x1b[1B" +                //
                "\u2570" + bar + bar + bar + "\u256f");
}

struct Case {
  const char* name;
  uint32_t width, height;
  std::string drawn;
};

class Short : public testing::TestWithParam<Case> {};

TEST_P(Short, KeepsTopAndBottomRows) {
  const Case& c = GetParam();
  EXPECT_EQ(Box(c.width, c.height, Borders::square, Styles::none).render(), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Box, Short,
    testing::Values(
        Case{"two_by_two", 2, 2, square_top + left(2) + down(1) + square_bottom},
        Case{"height_one", 2, 1, square_top + left(2) + down(1) + square_bottom},
        // Nothing repeated, and a left move of 0 columns is no move at all.
        Case{"zero_by_zero", 0, 0, square_top + down(1) + square_bottom},
        Case{"width_one", 1, 3,
             square_top + left(1) + down(1) + side + side + left(1) + down(1) + square_bottom}),
    [](const testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

TEST(Box, StyleWrapsTheWholeOutline) {
  EXPECT_EQ(Box(3, 2, Borders::square, Styles::faint).render(),
            sgr("2", "\u250c" + bar + "\u2510" + left(3) + down(1) + "\u2514" + bar + "\u2518"));
}

TEST(Box, ResizeChangesTheNextRender) {
  Box box(4, 3, Borders::square, Styles::none);
  box.resize(3, 2);
  EXPECT_EQ(box.width(), 3u);
  EXPECT_EQ(box.height(), 2u);
  EXPECT_EQ(box.render(), Box(3, 2, Borders::square, Styles::none).render());
}

// Larger than any terminal: drawn at full size, the moves going back the whole width.
TEST(Box, LargerThanAScreen) {
  const std::string next = left(70000) + down(1);
  EXPECT_EQ(Box(70000, 3, Borders::square, Styles::none).render(),
            "\u250c" + copies(bar, 69998) + "\u2510" + next +             //
                side + std::string(69998, ' ') + side + next +            //
                "\u2514" + copies(bar, 69998) + "\u2518");
  const std::string middle = side + " " + side + left(3) + down(1);
  EXPECT_EQ(Box(3, 70000, Borders::square, Styles::none).render(),
            "\u250c" + bar + "\u2510" + left(3) + down(1) + copies(middle, 69998) +  //
                "\u2514" + bar + "\u2518");
}

}  // namespace
