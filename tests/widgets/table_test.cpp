#include "widgets/table.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/border.hpp"
#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::copies;
using golden::down;
using golden::left;
using golden::right;
using golden::sgr;
using golden::up;

namespace {

const std::string bar = "\u2500";
const std::string side = "\u2502";

std::string bars(int n) { return copies(bar, n); }

// The faint rounded outline of a table w columns wide and h rows high.
std::string outline(int w, int h) {
  std::string out = "\u256d" + bars(w - 2) + "\u256e";
  for (int i = 2; i < h; ++i)
    out += left(w) + down(1) + side + std::string(static_cast<size_t>(w - 2), ' ') + side;
  return sgr("2", out + left(w) + down(1) + "\u2570" + bars(w - 2) + "\u256f");
}

const std::string highlight = "48;5;57";  // the default cursor style: palette 57 behind

Table::TableStyle high(uint32_t table_height, uint32_t cell_height = 1, uint32_t separation = 0) {
  Table::TableStyle style;
  style.table_height = table_height;
  style.cell_height = cell_height;
  style.line_seperation = separation;
  return style;
}

// Columns "a" (3 wide) and "b" (2 wide), so the outline is 1 + 2 + 5 = 8 columns wide.
Table two_columns(const std::vector<std::vector<std::string>>& cells, Table::TableStyle style) {
  std::vector<Table::Row> rows;
  for (const auto& row : cells) rows.emplace_back(strings(row));
  return Table({{string("a"), 3}, {string("b"), 2}}, rows, style);
}

// Outline, titles and the line under them, for the two-column table of height h.
std::string head(int h) {
  return down(h) + up(h) + outline(8, h) + up(h - 2) + left(7) + "a  " + " " + "b " + down(1) +
         left(6) + sgr("2", bars(6)) + down(1) + left(6);
}

TEST(Table, OutlineTitlesAndCursorRow) {
  Table table = two_columns({{"1", "2"}, {"3", "4"}, {"5", "6"}}, high(6));
  const std::string next_row = "\x1b[1B\x1b[6D";
  EXPECT_EQ(table.render(), head(6) +                                                      //
                                sgr(highlight, "      ") + left(6) +                       //
                                sgr(highlight, "1  ") + right(1) + sgr(highlight, "2 ") +  //
                                next_row +                                                 //
                                "3  " + right(1) + "4 " + next_row);
}

TEST(Table, TallCellsMoveBackToTheirTopLine) {
  Table table = two_columns({{"1", "2"}, {"3", "4"}}, high(10, 2, 1));
  table.cursor_down(1);
  const std::string cell_a = "3  " + left(3) + down(1) + "   ";
  const std::string cell_b = "4 " + left(2) + down(1) + "  ";
  EXPECT_EQ(table.render(), head(10) +                                                  //
                                "1  " + left(3) + down(1) + "   " + up(1) + right(1) +  //
                                "2 " + left(2) + down(1) + "  " + down(2) + left(6) +   //
                                sgr(highlight, "      " + left(6) + down(1) + "      ") + left(6) +
                                up(1) + sgr(highlight, cell_a) + up(1) + right(1) +
                                sgr(highlight, cell_b) + down(2) + left(6));
}

TEST(Table, TotalWidthCountsABorderOrGapPerColumn) {
  Table table({{string("x"), 10}, {string("y"), 5}}, {}, high(4));
  const std::string out = table.render();
  EXPECT_NE(out.find("\u256d" + bars(16) + "\u256e"), std::string::npos);
  Table three(strings{"a", "b", "c"}, {}, high(4));
  EXPECT_EQ(three.colCount(), 3u);  // one column each, 1 wide
  EXPECT_NE(three.render().find(left(6) + "a b c" + down(1)), std::string::npos);
}

// Every cell label in the output in order, and the one drawn highlighted (-1 for none).
struct Shown {
  std::vector<int> rows;
  int highlighted = -1;
};

Shown read_body(const std::string& out) {
  Shown shown;
  for (size_t at = out.find('r'); at != std::string::npos; at = out.find('r', at + 1)) {
    const int row = std::stoi(out.substr(at + 1));
    shown.rows.push_back(row);
    const size_t on = out.rfind("\x1b[48;5;57m", at);
    const size_t off = out.rfind("\x1b[0m", at);
    if (on != std::string::npos && (off == std::string::npos || off < on)) shown.highlighted = row;
  }
  return shown;
}

Table numbered(int count, Table::TableStyle style) {
  std::vector<strings> rows;
  for (int i = 0; i < count; ++i) rows.push_back(strings{"r" + std::to_string(i)});
  Table table(strings{"t"}, rows, style);
  table.column_width(0, 4);
  return table;
}

struct Fit {
  const char* name;
  uint32_t table_height, cell_height, separation;
  std::vector<int> rows;
};

class Body : public testing::TestWithParam<Fit> {};

TEST_P(Body, RowsThatFitInsideTheOutline) {
  const Fit& c = GetParam();
  Table table = numbered(5, high(c.table_height, c.cell_height, c.separation));
  EXPECT_EQ(read_body(table.render()).rows, c.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Body,
    testing::Values(Fit{"default_style_has_no_room", 0, 1, 0, {}},
                    Fit{"below_the_header", 3, 1, 0, {}}, Fit{"header_only", 4, 1, 0, {}},
                    Fit{"one_row", 5, 1, 0, {0}}, Fit{"all_rows", 20, 1, 0, {0, 1, 2, 3, 4}},
                    // body 6: 2 * 2 + 1 fits, 3 * 2 + 2 does not
                    Fit{"tall_rows_apart", 10, 2, 1, {0, 1}}, Fit{"rows_of_no_lines", 10, 0, 0, {}},
                    Fit{"rows_of_no_lines_apart", 10, 0, 2, {}},
                    Fit{"separation_larger_than_the_body", 10, 1, 4294967295u, {0}}),
    [](const testing::TestParamInfo<Fit>& c) { return std::string(c.param.name); });

TEST(Table, ScrollsWithTheCursor) {
  Table table = numbered(10, high(7));  // three rows in view
  for (int i = 0; i < 4; ++i) table.cursor_down(1);
  Shown shown = read_body(table.render());
  EXPECT_EQ(shown.rows, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(shown.highlighted, 4);
  table.cursor_up(3);
  shown = read_body(table.render());
  EXPECT_EQ(shown.rows, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(shown.highlighted, 1);
  table.cursor_down(100);
  EXPECT_EQ(table.get_cursor(), 9u);
  EXPECT_EQ(read_body(table.render()).rows, (std::vector<int>{7, 8, 9}));
}

TEST(Table, ShrunkHeightPutsTheCursorRowFirst) {
  Table table = numbered(10, high(9));  // five rows in view
  table.cursor_down(4);
  table.table_height(6);  // two rows in view from the next render on
  const Shown shown = read_body(table.render());
  EXPECT_EQ(shown.rows, (std::vector<int>{4, 5}));
  EXPECT_EQ(shown.highlighted, 4);
}

TEST(Table, WithoutRows) {
  Table table = two_columns({}, high(6));
  EXPECT_EQ(table.render(), head(6));
  table.cursor_down(1);
  EXPECT_EQ(table.get_cursor(), 0u);
}

// The outline alone, 2 columns wide and h rows high, each row right under the one before.
std::string bare_outline(int h) {
  std::string out = "\u256d\u256e";
  for (int i = 2; i < h; ++i) out += left(2) + down(1) + side + side;
  return down(h) + up(h) + sgr("2", out + left(2) + down(1) + "\u2570\u256f");
}

TEST(Table, WithoutColumnsOnlyTheOutline) {
  Table table(std::vector<Table::Column>{}, {Table::Row(strings{"x"})}, high(5));
  EXPECT_EQ(table.colCount(), 0u);
  EXPECT_EQ(table.render(), bare_outline(5));
}

// Given less room than its outline needs, a table draws the leading columns that fit, whole,
// and no others; when not even the first fits, the outline alone.
TEST(Table, WithinRoomOnlyTheColumnsThatFit) {
  Table table = two_columns({{"1", "2"}}, high(6));
  EXPECT_EQ(table.render_within(8), table.render());
  EXPECT_EQ(table.render_within(7), down(6) + up(6) + outline(5, 6) + up(4) + left(4) + "a  " +
                                        down(1) + left(3) + sgr("2", bars(3)) + down(1) +
                                        left(3) + sgr(highlight, "   ") + left(3) +
                                        sgr(highlight, "1  ") + down(1) + left(3));
  EXPECT_EQ(table.render_within(4), bare_outline(6));
}

TEST(Table, ShortRowFailsOnlyInView) {
  Table table = two_columns({{"1", "2"}, {"3", "4"}, {"5"}}, high(6));
  EXPECT_NO_THROW(table.render());  // the short row is out of view
  table.cursor_down(2);
  try {
    table.render();
    ADD_FAILURE() << "a row without its second cell was drawn";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "vector");
  }
}

TEST(Table, ColumnWidthOutOfRange) {
  Table table = two_columns({}, high(6));
  const std::string before = table.render();
  EXPECT_THROW(table.column_width(2, 5), std::out_of_range);
  EXPECT_EQ(table.render(), before);
  EXPECT_EQ(&table.column_width(1, 5), &table);
}

TEST(Table, TitlesAndCellsStayShared) {
  string title("a");
  strings cells{"1"};
  Table table({{title, 3}}, {Table::Row(cells)}, high(5));
  title.assign("T");
  cells.at(0).assign("9");
  const std::string out = table.render();
  EXPECT_NE(out.find("T  "), std::string::npos);
  EXPECT_NE(out.find(sgr(highlight, "9  ")), std::string::npos);
}

TEST(Table, LowTablesMoveByNoNegativeCount) {
  for (uint32_t h : {0u, 1u, 2u, 3u}) {
    const std::string out = two_columns({{"X", "Y"}}, high(h)).render();
    EXPECT_EQ(out.find("[-"), std::string::npos) << h;
    EXPECT_EQ(out.find('X'), std::string::npos) << h;  // no data rows
  }
}

// Sizes past what a terminal shows are drawn exactly; only a move past the largest count
// there is (2^31 - 1) is held at it.
TEST(Table, SizesBeyondAScreen) {
  const std::string tall = numbered(3, high(70000)).render();
  EXPECT_EQ(tall.substr(0, 16), down(70000) + up(70000));
  EXPECT_EQ(read_body(tall).rows, (std::vector<int>{0, 1, 2}));
  Table wide = numbered(1, high(5));
  wide.column_width(0, 70000);
  EXPECT_NE(wide.render().find("\u256d" + bars(70000) + "\u256e"), std::string::npos);
  const std::string apart = numbered(2, high(6, 1, UINT32_MAX)).render();
  EXPECT_NE(apart.find("r0  \x1b[0m" + down(2147483647) + left(4)), std::string::npos);
}

}  // namespace
