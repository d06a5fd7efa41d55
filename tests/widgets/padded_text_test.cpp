#include "widgets/padded_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/padding.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::blank;
using golden::block;
using golden::down;
using golden::left;
using golden::right;
using golden::sgr;
using golden::up;

namespace {

std::string draw(const std::string& text, Padding pad, uint32_t w, uint32_t h,
                 const Style& style = Styles::none) {
  PaddedText padded(string(text), style, pad);
  padded.size(w, h);
  return padded.render();
}

TEST(PaddedText, LabelAroundAWord) {
  EXPECT_EQ(draw("hello", PaddingStyle::label, 7, 1), "       " + left(6) + "hello" + right(1));
  // Styled twice: the inner block's prefix stays, its reset goes, one reset closes all.
  EXPECT_EQ(draw("hello", PaddingStyle::label, 7, 1, Styles::bold),
            sgr("1", "       " + left(6) + "\x1b[1mhello" + right(1)));
}

TEST(PaddedText, ZeroPaddingIsATextOverABlankBlock) {
  EXPECT_EQ(draw("abcdef", PaddingStyle::none, 3, 2),
            blank(3, 2) + left(3) + up(1) + block(3, {"abc", "def"}));
}

TEST(PaddedText, InnerRectangleWithAllFourMargins) {
  EXPECT_EQ(draw("ab cd", PaddingStyle::one, 4, 4),
            blank(4, 4) + left(3) + up(2) + block(2, {"ab", "cd"}) + down(1) + right(1));
}

TEST(PaddedText, TextIsCutToTheInnerRectangle) {
  EXPECT_EQ(draw("abcde fghij", PaddingStyle::label, 7, 1),
            "       " + left(6) + "abcd\u2026" + right(1));
}

TEST(PaddedText, ZeroSizeIsEmpty) {
  EXPECT_EQ(draw("abc", PaddingStyle::label, 0, 1, Styles::bold), "");
  EXPECT_EQ(draw("abc", PaddingStyle::label, 3, 0, Styles::bold), "");
}

// Margins that leave no inner cell draw the blank block, then the bottom and right margins'
// moves in full, as after a drawn inner block: the cursor ends where those margins say, past
// the block's edge when they reach beyond it.
TEST(PaddedText, MarginsThatLeaveNoInnerCell) {
  struct Case { const char* name; Padding pad; uint32_t w, h; std::string expected; };
  const Case cases[] = {
      {"no inner width", PaddingStyle::label, 2, 1, "  " + left(1) + right(1)},
      {"no inner height", {0, 0, 1, 1}, 3, 2, blank(3, 2) + left(3) + down(1)},
      {"one all round, 2 by 2", PaddingStyle::one, 2, 2,
       blank(2, 2) + left(1) + down(1) + right(1)},
      {"one all round, 4 by 2", PaddingStyle::one, 4, 2,
       blank(4, 2) + left(3) + down(1) + right(1)},
      {"right margin past the edge", {1, 5, 0, 0}, 1, 1, " " + right(5)},
      {"bottom margin past the edge", {0, 0, 0, 7}, 2, 1, "  " + left(2) + down(7)},
      {"left margin at the right edge", {3, 2, 0, 0}, 3, 1, "   " + right(2)},
      {"largest right margin", {0, UINT32_MAX, 0, 0}, 2, 1, "  " + left(2) + right(2147483647)},
  };
  for (const Case& c : cases) EXPECT_EQ(draw("ab", c.pad, c.w, c.h), c.expected) << c.name;
}

// A left margin past the block, or a top one on or below its last row, leaves no inner corner
// to move to: each move toward a margin then stops at the block's edge, so the cursor never
// leaves the block, however large the margins (their sum is taken exactly, not modulo 2^32).
TEST(PaddedText, MarginsPastTheBlock) {
  struct Case { const char* name; Padding pad; uint32_t w, h; std::string expected; };
  const uint32_t half = 0x80000000u;
  const Case cases[] = {
      {"left and top past the block", {10, 0, 5, 0}, 4, 2, blank(4, 2)},
      {"top on the last row", {0, 3, 2, 4}, 4, 2, blank(4, 2) + left(4) + right(3)},
      {"largest margins", {UINT32_MAX, UINT32_MAX, UINT32_MAX, UINT32_MAX}, 3, 2, blank(3, 2)},
      {"sum wraps to zero", {half, half, 0, 0}, 4, 1, "    "},
  };
  for (const Case& c : cases) EXPECT_EQ(draw("ab", c.pad, c.w, c.h), c.expected) << c.name;
}

TEST(PaddedText, WiderThanAScreen) {
  EXPECT_EQ(draw("hello", PaddingStyle::label, 70000, 1),
            std::string(70000, ' ') + left(69999) + "hello" + std::string(69993, ' ') + right(1));
}

TEST(PaddedText, PaddingSums) {
  PaddedText label(string("x"), Styles::none, PaddingStyle::label);
  EXPECT_EQ(label.hPadding(), 2u);
  EXPECT_EQ(label.vPadding(), 0u);
  PaddedText odd(string("x"), Styles::none, Padding{UINT32_MAX, 2, 3, 4});
  EXPECT_EQ(odd.hPadding(), 1u);  // modulo 2^32
  EXPECT_EQ(odd.vPadding(), 7u);
}

TEST(PaddedText, RendersThroughTheBaseAndKeepsItsSize) {
  PaddedText padded(string("hello"), Styles::none, PaddingStyle::label);
  Text& base = padded.width(7).height(1);
  EXPECT_EQ(&base, &padded);
  const std::string first = base.render();
  EXPECT_EQ(first, "       " + left(6) + "hello" + right(1));
  EXPECT_EQ(padded.render(), first);
}

}  // namespace
