/*
 * Checks Color's two constructors, its equality under each mode, and the mode and bytes of the
 * named colours. with_mode builds colours that the constructors cannot make, so equality can be
 * probed with unusual byte and mode pairs.
 */
#include <gtest/gtest.h>

#include "core/color.hpp"

using vexilo::Color;
using vexilo::ColorMode;

namespace {

// The mode is overwritten and the bytes are left alone, for example a palette colour whose green
// and blue are not zero.
Color with_mode(Color c, ColorMode m) {
  c.mode = m;
  return c;
}

TEST(Color, ConstructorsFillBytesAndMode) {
  // One number makes a palette colour with green and blue at zero. Three numbers make a true
  // colour, with red held in value.
  const Color palette(7);
  EXPECT_EQ(palette.mode, ColorMode::ANSI256);
  EXPECT_EQ(palette.value, 7);
  EXPECT_EQ(palette.g, 0);
  EXPECT_EQ(palette.b, 0);
  const Color rgb(1, 2, 3);
  EXPECT_EQ(rgb.mode, ColorMode::TRUECOLOR);
  EXPECT_EQ(rgb.value, 1);
  EXPECT_EQ(rgb.g, 2);
  EXPECT_EQ(rgb.b, 3);
}

// Colours of different modes differ even when their bytes match. Two true colours are equal only
// when all three bytes match.
TEST(Color, EqualityLooksAtTheModeFirst) {
  EXPECT_TRUE(Color(9) == Color(9));
  EXPECT_FALSE(Color(9) == Color(9, 0, 0));
  EXPECT_FALSE(Color(200, 1, 2) == Color(200, 3, 4));
  // Only byte 0 counts for a palette colour, and nothing counts for ASCII.
  EXPECT_TRUE(with_mode(Color(200, 1, 2), ColorMode::ANSI256) ==
              with_mode(Color(200, 3, 4), ColorMode::ANSI256));
  EXPECT_TRUE(with_mode(Color(1, 2, 3), ColorMode::ASCII) ==
              with_mode(Color(200), ColorMode::ASCII));
}

TEST(Color, AModeOutsideTheMembersEqualsNothingNotEvenItself) {
  const Color odd = with_mode(Color(5), static_cast<ColorMode>(7));
  EXPECT_FALSE(odd == odd);
  EXPECT_FALSE(odd == Color(5));
}

// Most named colours are palette entries with only value set. Lavender and Orange are true colours
// with red in value.
TEST(Color, NamedColours) {
  struct Case { const char* name; Color color; ColorMode mode; int r, g, b; };
  const Case cases[] = {
      {"Red", vexilo::Colors::Red, ColorMode::ANSI256, 9, 0, 0},
      {"Green", vexilo::Colors::Green, ColorMode::ANSI256, 10, 0, 0},
      {"Yellow", vexilo::Colors::Yellow, ColorMode::ANSI256, 3, 0, 0},
      {"Blue", vexilo::Colors::Blue, ColorMode::ANSI256, 4, 0, 0},
      {"Magenta", vexilo::Colors::Magenta, ColorMode::ANSI256, 5, 0, 0},
      {"Cyan", vexilo::Colors::Cyan, ColorMode::ANSI256, 6, 0, 0},
      {"White", vexilo::Colors::White, ColorMode::ANSI256, 231, 0, 0},
      {"Black", vexilo::Colors::Black, ColorMode::ANSI256, 232, 0, 0},
      {"Lavender", vexilo::Colors::Lavender, ColorMode::TRUECOLOR, 122, 127, 167},
      {"Orange", vexilo::Colors::Orange, ColorMode::TRUECOLOR, 222, 121, 92},
      {"Rose", vexilo::Colors::Rose, ColorMode::ANSI256, 212, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.color.mode, c.mode);
    EXPECT_EQ(c.color.value, c.r);
    EXPECT_EQ(c.color.g, c.g);
    EXPECT_EQ(c.color.b, c.b);
  }
}

}  // namespace
