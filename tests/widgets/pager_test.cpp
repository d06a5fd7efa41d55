#include "widgets/pager.hpp"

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

// Ten rows of two columns: a0 .. a9.
const std::string ten_rows = "a0\na1\na2\na3\na4\na5\na6\na7\na8\na9";

Pager pager(const std::string& text, uint32_t w, uint32_t h) {
  return Pager(string(text), Styles::none, w, h);
}

TEST(Pager, WindowScrollsAndClamps) {
  Pager p = pager(ten_rows, 2, 4);
  EXPECT_EQ(p.render(), block(2, {"a0", "a1", "a2", "a3"}));
  EXPECT_EQ(p.cursor_down(8).render(), block(2, {"a8", "a9", "  ", "  "}));
  EXPECT_EQ(p.get_cursor(), 8);

  Pager far = pager(ten_rows, 2, 4);
  far.cursor_down(20);
  EXPECT_EQ(far.get_cursor(), 20);  // nothing clamps before a render
  EXPECT_EQ(far.render(), block(2, {"a9", "  ", "  ", "  "}));
  EXPECT_EQ(far.get_cursor(), 9);
}

TEST(Pager, CursorMoves) {
  Pager p = pager(ten_rows, 2, 4);
  EXPECT_EQ(&p.cursor_up(1), &p);
  EXPECT_EQ(p.get_cursor(), 0);
  p.cursor_down(3).cursor_up(5);
  EXPECT_EQ(p.get_cursor(), 0);
  p.cursor_down(7).cursor_up(2);
  EXPECT_EQ(p.get_cursor(), 5);
  // Huge counts saturate instead of wrapping back into small or negative cursors.
  p.cursor_down(UINT32_MAX).cursor_down(UINT32_MAX);
  EXPECT_EQ(p.get_cursor(), INT32_MAX);
  EXPECT_EQ(p.render(), block(2, {"a9", "  ", "  ", "  "}));
  p.cursor_down(UINT32_MAX).cursor_up(UINT32_MAX);
  EXPECT_EQ(p.get_cursor(), 0);
}

TEST(Pager, ShortAndEmptyTexts) {
  EXPECT_EQ(pager("ab cd", 3, 3).render(), block(3, {"ab ", "cd ", "   "}));
  Pager empty = pager("", 3, 2);
  empty.cursor_down(4);
  EXPECT_EQ(empty.render(), blank(3, 2));
  EXPECT_EQ(empty.get_cursor(), 0);
  // A final newline makes no row of its own.
  Pager one = pager("ab\n", 2, 2);
  one.cursor_down(1);
  EXPECT_EQ(one.render(), block(2, {"ab", "  "}));
  EXPECT_EQ(one.get_cursor(), 0);
}

TEST(Pager, ZeroSizeLeavesTheCursor) {
  Pager p = pager(ten_rows, 0, 4);
  p.cursor_down(30);
  EXPECT_EQ(p.render(), "");
  EXPECT_EQ(p.height(0).width(2).render(), "");
  EXPECT_EQ(p.get_cursor(), 30);
}

TEST(Pager, WrapsWholeTextWithoutEllipsis) {
  Pager p = pager("abcdefgh ij", 3, 2);
  EXPECT_EQ(p.render(), block(3, {"abc", "def"}));
  EXPECT_EQ(p.cursor_down(2).render(), block(3, {"gh ", "ij "}));
}

TEST(Pager, AlignsAndStylesItsWindow) {
  Pager p(string("ab\ncdef"), Styles::bold, 4, 2);
  p.align(Text::Alignment::CENTER);
  EXPECT_EQ(p.render(), sgr("1", block(4, {" ab ", "cdef"})));
  p.align(Text::Alignment::RIGHT);
  p.cursor_down(1);
  EXPECT_EQ(p.render(), sgr("1", block(4, {"cdef", "    "})));
}

TEST(Pager, SeesEditsOfTheSharedText) {
  string shown("ab");
  Pager p(shown, Styles::none, 2, 1);
  p.cursor_down(1);
  EXPECT_EQ(p.render(), "ab");
  shown.assign("ab\ncd");
  p.cursor_down(1);
  EXPECT_EQ(p.render(), "cd");
}

TEST(Pager, HigherThanAScreen) {
  std::vector<std::string> rows(70000, " ");
  rows[0] = "x";
  EXPECT_EQ(pager("x", 1, 70000).render(), block(1, rows));
}

}  // namespace
