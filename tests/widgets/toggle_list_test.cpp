#include "widgets/toggle_list.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/strings.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::down;
using golden::left;
using golden::sgr;

namespace {

const std::string dot = "\u00b7";
const std::string tick = "\u2713";

ToggleList make(const strings& items, uint32_t w, uint32_t h) {
  ToggleList list(items, Styles::bold, Styles::faint);
  list.width(w).height(h);
  return list;
}

TEST(ToggleList, FlagsInFrontOfEveryRow) {
  ToggleList list = make(strings{"a", "b", "c"}, 6, 3);
  const std::string next = "\x1b[6D\x1b[1B";
  EXPECT_EQ(list.render(), sgr("1", dot + " a   ") + next + sgr("2", dot + " b   ") + next +
                               sgr("2", dot + " c   ") + next);
  list.toggle();
  EXPECT_EQ(list.render(), sgr("1", tick + " a   ") + next + sgr("2", dot + " b   ") + next +
                               sgr("2", dot + " c   ") + next);
  EXPECT_TRUE(list.getSelection(0));
  EXPECT_FALSE(list.getSelection(1));
  list.toggle();
  EXPECT_FALSE(list.getSelection(0));
}

TEST(ToggleList, ToggleFlipsTheCursorItemEvenOutOfView) {
  ToggleList list = make(strings{"a", "b", "c", "d", "e"}, 6, 2);
  list.cursor_down(3);
  list.height(1);  // item 3 is no longer in view
  list.toggle();
  EXPECT_TRUE(list.getSelection(3));
  for (int i : {0, 1, 2, 4}) EXPECT_FALSE(list.getSelection(i)) << i;
}

TEST(ToggleList, SelectionOutsideTheFlagsFails) {
  ToggleList list = make(strings{"a", "b", "c"}, 6, 3);
  for (int32_t i : {3, -1, INT32_MIN, INT32_MAX}) {
    try {
      list.getSelection(i);
      ADD_FAILURE() << i << " did not fail";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "vector");
    }
  }
}

TEST(ToggleList, EmptyListHasNothingToToggle) {
  ToggleList list = make(strings{}, 6, 3);
  list.toggle();
  list.cursor_down(1);
  list.toggle();
  EXPECT_EQ(list.render(), "");
  EXPECT_EQ(list.get_cursor(), 0u);
  EXPECT_THROW(list.getSelection(0), std::out_of_range);
}

TEST(ToggleList, LongItemsAndNarrowWidths) {
  EXPECT_EQ(make(strings{"abcdef"}, 6, 1).render(),
            sgr("1", dot + " abc\u2026") + left(6) + down(1));
  EXPECT_EQ(make(strings{"abc"}, 1, 1).render(), sgr("1", dot + " ") + left(1) + down(1));
  EXPECT_EQ(make(strings{"abc"}, 0, 1).render(), sgr("1", dot + " ") + down(1));
}

}  // namespace
