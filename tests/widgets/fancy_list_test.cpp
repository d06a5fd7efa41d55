#include "widgets/fancy_list.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/color.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::down;
using golden::left;
using golden::sgr;

namespace {

const std::string bar = "\u2503";
const Style blue(Colors::Blue, std::nullopt);

std::vector<FancyList::Element> elements(int n) {
  std::vector<FancyList::Element> out;
  for (int i = 0; i < n; ++i) {
    out.push_back({string("t" + std::to_string(i)), string("d" + std::to_string(i))});
  }
  return out;
}

FancyList make(int n, uint32_t w, uint32_t h, uint32_t separation) {
  FancyList list(elements(n), Styles::bold, blue);
  list.width(w).height(h).line_seperation(separation);
  return list;
}

// Title over description, each padded to 8 columns; the bar and its blank take the other 2.
// Within an item the move is down first, after it left first.
std::string current(int i, int separation = 1) {
  const std::string n = std::to_string(i);
  return sgr("1", bar + " t" + n + "      ") + "\x1b[1B\x1b[10D" + sgr("1", bar) + " " +
         sgr("2", "d" + n + "      ") + left(10) + down(separation + 1);
}

std::string other(int i, int separation = 1) {
  const std::string n = std::to_string(i);
  return "  " + sgr("38;5;4", "t" + n + "      ") + down(1) + left(10) + "  " +
         sgr("2", "d" + n + "      ") + left(10) + down(separation + 1);
}

TEST(FancyList, TwoRowsPerItem) {
  EXPECT_EQ(make(3, 10, 8, 1).render(), current(0) + other(1) + other(2));
}

TEST(FancyList, WiderThanAScreen) {
  const std::string rest(69998, ' ');
  EXPECT_EQ(make(1, 70002, 2, 0).render(), sgr("1", bar + " t0" + rest) + down(1) + left(70002) +
                                                sgr("1", bar) + " " + sgr("2", "d0" + rest) +
                                                left(70002) + down(1));
}

TEST(FancyList, TheBarFollowsTheCursor) {
  FancyList list = make(5, 10, 4, 1);  // (4 + 1) / 3: one item in view
  list.cursor_down(2);
  EXPECT_EQ(list.render(), current(2));
  list.line_seperation(0);  // two in view from the next move on
  list.cursor_up(1);
  EXPECT_EQ(list.render(), current(1, 0) + other(2, 0));
}

TEST(FancyList, TooLowForOneItem) {
  EXPECT_EQ(make(3, 10, 1, 0).render(), "");
  EXPECT_EQ(make(3, 10, 0, 0).render(), "");
  EXPECT_EQ(FancyList({}, Styles::bold, blue).width(10).height(8).render(), "");
}

TEST(FancyList, LongTextsEndInAnEllipsis) {
  FancyList list({{string("abcdef"), string("uvwxyz")}}, Styles::none, Styles::none);
  EXPECT_EQ(list.width(6).height(2).render(), bar + " abc\u2026" + down(1) + left(6) + bar + " " +
                                                  sgr("2", "uvw\u2026") + left(6) + down(1));
}

TEST(FancyList, NarrowWidthsKeepOnlyTheMarkers) {
  FancyList list(elements(1), Styles::none, Styles::none);
  EXPECT_EQ(list.width(1).height(2).render(),
            bar + " " + down(1) + left(1) + bar + " " + left(1) + down(1));
}

TEST(FancyList, TextsStaySharedWithTheElementsGiven) {
  std::vector<FancyList::Element> rows = elements(1);
  FancyList list(rows, Styles::none, Styles::none);
  rows[0].title.assign("new");
  EXPECT_NE(list.width(10).height(2).render().find("new"), std::string::npos);
}

}  // namespace
