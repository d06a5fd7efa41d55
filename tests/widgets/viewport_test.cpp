// The window rules shared by the scrolling lists: how many items fit, which comes first and
// how the cursor moves, checked on each list through what it renders.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "widgets/fancy_list.hpp"
#include "widgets/list.hpp"
#include "widgets/toggle_list.hpp"

using namespace vexilo;

namespace {

constexpr uint32_t max32 = std::numeric_limits<uint32_t>::max();

struct Fit {
  uint64_t height;
  uint32_t rows, separation, count;
};

TEST(Viewport, FitCount) {
  const Fit cases[] = {
      // one row per item
      {0, 1, 0, 0}, {1, 1, 0, 1}, {7, 1, 0, 7}, {4, 1, 1, 2}, {5, 1, 1, 3}, {3, 1, 2, 1},
      {4, 1, 2, 2}, {max32, 1, 0, max32}, {1, 1, max32, 1}, {max32, 1, max32, 1}, {0, 1, max32, 0},
      // two rows per item
      {0, 2, 0, 0}, {1, 2, 0, 0}, {2, 2, 0, 1}, {3, 2, 0, 1}, {4, 2, 0, 2}, {5, 2, 1, 2},
      {8, 2, 1, 3}, {19, 2, 1, 6}, {6, 2, 2, 2}, {max32, 2, max32 - 1, 1}, {max32, 2, max32, 1},
      {max32, 2, 0, max32 / 2}, {1, 2, max32, 0},
      // table rows
      {6, 2, 1, 2}, {6, max32, max32, 0}, {max32, max32, max32, 1},
      // rows that take no lines show nothing, with or without separation
      {10, 0, 0, 0}, {10, 0, 3, 0},
  };
  for (const Fit& c : cases) {
    EXPECT_EQ(fit_count(c.height, c.rows, c.separation), c.count)
        << c.height << " rows for items of " << c.rows << " apart by " << c.separation;
  }
}

TEST(Viewport, MovesInExactArithmetic) {
  const Viewport top = viewport_down({}, max32, 5, 3);
  EXPECT_EQ(top.cursor, 4u);
  EXPECT_EQ(top.offset, 2u);
  const Viewport back = viewport_up(top, max32);
  EXPECT_EQ(back.cursor, 0u);
  EXPECT_EQ(back.offset, 0u);
  const Viewport far = viewport_down({max32 - 1, max32 - 1}, max32, uint64_t{max32} + 7, 0);
  EXPECT_EQ(far.cursor, max32);  // the last index a 32-bit cursor can hold
  EXPECT_EQ(far.offset, uint64_t{max32} + 1);
}

// The same cases on every list: built with `size` items labelled #0, #1, ..., `height` rows
// (for the fancy list, one more row per item that fits, since its items take two), then the
// steps; what is expected is where the window stands afterwards.
struct Step {
  char op;  // 'd' down, 'u' up, 'h' a new height
  uint32_t n;
};

struct Case {
  const char* name;
  uint32_t height, separation, size;
  std::vector<Step> steps;
  uint32_t cursor, offset, visible;
};

const Case window_cases[] = {
    {"new", 5, 1, 3, {}, 0, 0, 3},
    {"down_scrolls_the_cursor_to_the_last_row", 3, 0, 10, {{'d', 1}, {'d', 1}, {'d', 1}}, 3, 1, 3},
    {"up_scrolls_it_to_the_first",
     3, 0, 10, {{'d', 1}, {'d', 1}, {'d', 1}, {'u', 1}, {'u', 1}, {'u', 1}}, 0, 0, 3},
    {"down_stops_at_the_last_item", 3, 0, 5, {{'d', 100}}, 4, 2, 3},
    {"down_at_the_last_item_changes_nothing", 3, 0, 5, {{'d', 100}, {'d', 1}}, 4, 2, 3},
    {"up_at_the_top", 3, 0, 5, {{'u', 1}}, 0, 0, 3},
    {"zero_moves_keep_the_cursor", 3, 0, 5, {{'d', 2}, {'u', 0}, {'d', 0}}, 2, 0, 3},
    {"largest_counts", 3, 0, 5, {{'d', max32}}, 4, 2, 3},
    {"largest_count_back_up", 3, 0, 5, {{'d', max32}, {'u', max32}}, 0, 0, 3},
    {"separation", 5, 1, 6, {{'d', 3}}, 3, 1, 3},
    {"separation_rounds_down", 4, 1, 6, {{'d', 2}}, 2, 1, 2},
    {"wide_separation", 3, 2, 4, {{'d', 1}}, 1, 1, 1},
    {"empty_list", 3, 0, 0, {{'d', 1}}, 0, 0, 3},
    {"no_height_puts_the_window_past_the_cursor", 0, 0, 3, {{'d', 1}}, 1, 2, 0},
    {"shrunk_height_leaves_the_cursor_out", 3, 0, 10, {{'d', 8}, {'h', 1}}, 8, 6, 1},
    {"next_move_brings_it_back", 3, 0, 10, {{'d', 8}, {'h', 1}, {'d', 0}}, 8, 8, 1},
    {"grown_height_shows_more_from_the_same_offset", 2, 0, 10, {{'d', 5}, {'h', 4}}, 5, 4, 4},
};

// Every label in the output in order, and which of them is drawn in the focus style (bold).
struct Shown {
  std::vector<uint32_t> items;
  int64_t highlighted = -1;
};

Shown read_window(const std::string& out) {
  Shown shown;
  for (size_t at = out.find('#'); at != std::string::npos; at = out.find('#', at + 1)) {
    const auto item = static_cast<uint32_t>(std::stoul(out.substr(at + 1)));
    shown.items.push_back(item);
    const size_t bold = out.rfind("\x1b[1m", at);
    const size_t reset = out.rfind("\x1b[0m", at);
    if (bold != std::string::npos && (reset == std::string::npos || reset < bold)) {
      shown.highlighted = item;
    }
  }
  return shown;
}

std::vector<std::string> labels(uint32_t size) {
  std::vector<std::string> out;
  for (uint32_t i = 0; i < size; ++i) out.push_back("#" + std::to_string(i));
  return out;
}

// A fancy list item takes two rows, so it gets one more row per item that fits.
uint32_t rows_for(const Case& c, uint32_t height) {
  const uint32_t items = (height + c.separation) / (c.separation + 1);
  return height + items;
}

template <class L>
void set_height(L& list, const Case& c, uint32_t height) {
  list.height(std::is_same_v<L, FancyList> ? rows_for(c, height) : height);
}

template <class L>
L build(const Case& c) {
  if constexpr (std::is_same_v<L, FancyList>) {
    std::vector<FancyList::Element> rows;
    for (const std::string& label : labels(c.size)) rows.push_back({string(label), string("")});
    L list(rows, Styles::bold, Styles::none);
    list.width(8).line_seperation(c.separation);
    set_height(list, c, c.height);
    return list;
  } else {
    L list(strings(labels(c.size)), Styles::bold, Styles::none);
    list.width(8).line_seperation(c.separation).height(c.height);
    return list;
  }
}

template <class L>
class Window : public testing::Test {};

using Lists = testing::Types<List, FancyList, ToggleList>;
TYPED_TEST_SUITE(Window, Lists);

TYPED_TEST(Window, FollowsTheSharedRules) {
  for (const Case& c : window_cases) {
    SCOPED_TRACE(c.name);
    TypeParam list = build<TypeParam>(c);
    for (const Step& s : c.steps) {
      if (s.op == 'd') list.cursor_down(s.n);
      if (s.op == 'u') list.cursor_up(s.n);
      if (s.op == 'h') set_height(list, c, s.n);
    }
    EXPECT_EQ(list.get_cursor(), c.cursor);
    const Shown shown = read_window(list.render());
    std::vector<uint32_t> expected;
    for (uint32_t i = c.offset; i < std::min(c.size, c.offset + c.visible); ++i) {
      expected.push_back(i);
    }
    EXPECT_EQ(shown.items, expected);
    const bool in_view = c.cursor >= c.offset && c.cursor < c.offset + c.visible && c.cursor < c.size;
    EXPECT_EQ(shown.highlighted, in_view ? int64_t{c.cursor} : -1);
  }
}

}  // namespace
