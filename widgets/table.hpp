#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/border.hpp"
#include "core/color.hpp"
#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"

namespace vexilo {

// Rows of text cells under a line of column titles, inside a faint outline, with one
// highlighted cursor row and vertical scrolling by the rules in list.hpp.
class Table {
 public:
  struct Column {
    Column(const string& heading, uint32_t columns);
    string title;    // shared with the caller
    uint32_t width;  // in terminal columns
  };

  struct Row {
    explicit Row(const strings& texts);
    strings cells;  // shared with the caller; cell i belongs to column i, extra cells are unused
  };

  struct TableStyle {
    uint32_t table_height = 0;     // rows of the whole table, outline and header included
    uint32_t cell_height = 1;      // terminal rows per table row
    uint32_t line_seperation = 0;  // blank terminal rows between two table rows
    Style cursor_style = Style(std::nullopt, Color(57));
    Border border = Borders::rounded;
  };

  Table(const std::vector<Column>& columns, const std::vector<Row>& rows, const TableStyle& style);
  // One column 1 wide per title, one row per list; titles and lists stay shared.
  Table(const strings& columns, const std::vector<strings>& rows, const TableStyle& style);

  // Setters return the table, so calls chain; the next move or render takes them in.
  Table& column_width(uint32_t col, uint32_t w);  // std::out_of_range("vector") past the last
  Table& table_height(uint32_t h);
  Table& cell_height(uint32_t h);
  Table& line_seperation(uint32_t ls);

  void cursor_up(uint32_t count);
  void cursor_down(uint32_t count);
  // Recomputes `visible` and `total_width`; a cursor row out of view becomes the first in view.
  void internal_update();
  uint32_t get_cursor() const { return cursor; }
  uint32_t colCount() const;

  // Starts with a move down the whole height and back up, so that a table near the bottom
  // of the screen starts higher instead of being cut. No overall style. A row in view with
  // fewer cells than there are columns raises std::out_of_range("vector"). A table without
  // columns draws its outline alone.
  std::string render();
  // As render(), with only the leading columns whose outline fits in `room` columns, so that
  // a table wider than its window is cut at a column's edge instead of wrapping.
  std::string render_within(uint64_t room);

 private:
  struct Drawn {
    size_t columns;  // the leading columns drawn
    uint32_t width;  // of their outline, held at the largest move count
  };

  void adopt(const TableStyle& style);
  Drawn drawn_within(uint64_t room) const;
  std::string header(const Drawn& drawn) const;
  struct RowMoves;
  RowMoves row_moves(const Drawn& drawn) const;
  void append_row(std::string& out, uint64_t t, const Drawn& drawn, const RowMoves& moves) const;

  std::vector<Column> columns;
  std::vector<Row> rows;
  Style cursor_style;
  Border border;
  uint32_t table_height_ = 0;
  uint32_t total_width = 0;  // of the outline: a border or gap column beside every column
  uint32_t cell_height_ = 0;
  uint32_t header_height = 4;  // top border, titles, separator line, bottom border
  uint32_t visible = 0;        // rows that fit inside the outline
  uint32_t offset = 0;         // first row in view
  uint32_t cursor = 0;
  uint32_t line_seperation_ = 0;
};

}  // namespace vexilo
