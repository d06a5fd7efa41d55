#include "widgets/list.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::down;
using golden::left;
using golden::sgr;

namespace {

// Bold for the cursor item, faint for the others.
List make(const strings& items, uint32_t w, uint32_t h, uint32_t separation = 0) {
  List list(items, Styles::bold, Styles::faint);
  list.width(w).height(h).line_seperation(separation);
  return list;
}

TEST(List, RowsPrefixesAndMoves) {
  List list = make(strings{"a", "b", "c"}, 6, 5, 1);
  const std::string next = "\x1b[6D\x1b[2B";
  EXPECT_EQ(list.render(),
            sgr("1", "> a   ") + next + sgr("2", "  b   ") + next + sgr("2", "  c   ") + next);
}

TEST(List, CursorRowMovesWithTheCursor) {
  List list = make(strings{"a", "b"}, 3, 2);
  list.cursor_down(1);
  EXPECT_EQ(list.render(),
            sgr("2", "  a") + left(3) + down(1) + sgr("1", "> b") + left(3) + down(1));
}

struct Row {
  const char* name;
  std::string item;
  uint32_t width;
  std::string row;  // the cursor row, before styling
};

class Rows : public testing::TestWithParam<Row> {};

TEST_P(Rows, AsAOneRowText) {
  const Row& c = GetParam();
  EXPECT_EQ(make(strings{c.item}, c.width, 1).render(), sgr("1", c.row) + left(c.width) + down(1));
}

INSTANTIATE_TEST_SUITE_P(
    List, Rows,
    testing::Values(Row{"padded", "ab", 6, "> ab  "},
                    Row{"cut_with_ellipsis", "abcdef", 6, "> abc\u2026"},
                    Row{"first_line_only", "ab\ncd", 6, "> ab \u2026"},
                    Row{"prefix_alone_at_width_2", "abc", 2, "> "},
                    // Narrower than the prefix: the text gets no columns, the prefix stays.
                    Row{"width_1", "abc", 1, "> "}, Row{"width_0", "abc", 0, "> "}),
    [](const testing::TestParamInfo<Row>& c) { return std::string(c.param.name); });

TEST(List, EmptyWindowsRenderNothing) {
  EXPECT_EQ(make(strings{}, 6, 5).render(), "");
  EXPECT_EQ(make(strings{"a", "b", "c"}, 6, 0).render(), "");
  EXPECT_EQ(List(strings{"a"}, Styles::bold, Styles::none).render(), "");  // no height yet
}

TEST(List, SharedItemsShowAtTheNextRender) {
  strings items{"a", "b"};
  List list = make(items, 3, 1);
  items.at(0).assign("z");
  EXPECT_EQ(list.render(), sgr("1", "> z") + left(3) + down(1));
}

TEST(List, CursorLeftOutsideTheWindowIsNotHighlighted) {
  List list = make(strings{"a", "b", "c"}, 3, 3);
  list.cursor_down(2);
  list.height(1);
  EXPECT_EQ(list.render(), sgr("2", "  a") + left(3) + down(1));
  EXPECT_EQ(list.get_cursor(), 2u);
}

// Sizes past what a terminal shows are drawn exactly; only a move past the largest count
// there is (2^31 - 1) is held at it.
TEST(List, SizesBeyondAScreen) {
  List wide = make(strings{"a"}, 70000, 1);
  EXPECT_EQ(wide.render(), sgr("1", "> a" + std::string(69997, ' ')) + left(70000) + down(1));
  struct Case { const char* name; uint32_t separation; std::string after; };
  const Case cases[] = {
      {"past a screen", 100000, down(100001)},
      {"the largest move", 2147483646u, down(2147483647)},
      {"past the largest move", UINT32_MAX, down(2147483647)},
  };
  for (const Case& c : cases) {
    List spaced = make(strings{"a", "b"}, 3, 1, c.separation);  // one item fits
    EXPECT_EQ(spaced.render(), sgr("1", "> a") + left(3) + c.after) << c.name;
  }
}

}  // namespace
