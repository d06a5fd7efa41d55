#include "widgets/area.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::down;
using golden::left;
using golden::sgr;

namespace {

TEST(Area, EveryRowIsFollowedByTheMoves) {
  EXPECT_EQ(Area(3, 2, Styles::bold, "#").render(), sgr("1", "###\x1b[1B\x1b[3D###\x1b[1B\x1b[3D"));
  EXPECT_EQ(Area(2, 1, Styles::none, "\u2573").render(), "\u2573\u2573" + down(1) + left(2));
}

TEST(Area, EmptySizes) {
  EXPECT_EQ(Area(0, 2, Styles::bold, "#").render(), sgr("1", down(1) + down(1)));
  EXPECT_EQ(Area(5, 0, Styles::bold, "#").render(), sgr("1", ""));
}

// Wider than any terminal: every symbol is drawn and the moves go back the whole width.
TEST(Area, WiderThanAScreen) {
  const std::string row = std::string(70000, '#') + down(1) + left(70000);
  EXPECT_EQ(Area(70000, 2, Styles::none, "#").render(), row + row);
}

}  // namespace
