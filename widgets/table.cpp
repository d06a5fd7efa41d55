#include "widgets/table.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/ansi.hpp"
#include "core/errors.hpp"
#include "core/render_buffer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/box.hpp"
#include "widgets/horizontal_line.hpp"
#include "widgets/list.hpp"
#include "widgets/text.hpp"

namespace vexilo {

Table::Column::Column(const string& heading, uint32_t columns) : title(heading), width(columns) {}

Table::Row::Row(const strings& texts) : cells(texts) {}

Table::Table(const std::vector<Column>& cols, const std::vector<Row>& body, const TableStyle& style)
    : columns(cols), rows(body) {
  adopt(style);
}

Table::Table(const strings& titles, const std::vector<strings>& body, const TableStyle& style) {
  columns.reserve(titles.size());
  for (size_t i = 0; i < titles.size(); ++i) columns.emplace_back(titles.at(i), 1);
  rows.reserve(body.size());
  for (const strings& cells : body) rows.emplace_back(cells);
  adopt(style);
}

void Table::adopt(const TableStyle& style) {
  cursor_style = style.cursor_style;
  border = style.border;
  table_height_ = style.table_height;
  cell_height_ = style.cell_height;
  line_seperation_ = style.line_seperation;
}

Table& Table::column_width(uint32_t col, uint32_t w) {
  check_index(col, columns.size());
  columns[col].width = w;
  return *this;
}

Table& Table::table_height(uint32_t h) {
  table_height_ = h;
  return *this;
}

Table& Table::cell_height(uint32_t h) {
  cell_height_ = h;
  return *this;
}

Table& Table::line_seperation(uint32_t ls) {
  line_seperation_ = ls;
  return *this;
}

uint32_t Table::colCount() const { return saturated<uint32_t>(columns.size()); }

void Table::internal_update() {
  visible = fit_count(minus_or_zero(table_height_, header_height), cell_height_, line_seperation_);
  if (cursor < offset || uint64_t{cursor} >= uint64_t{offset} + visible) offset = cursor;
  uint64_t width = 1 + uint64_t{columns.size()};
  for (const Column& c : columns) width += c.width;
  total_width = saturated<uint32_t>(width);
}

void Table::cursor_up(uint32_t count) {
  internal_update();
  store(viewport_up({cursor, offset}, count), cursor, offset);
}

void Table::cursor_down(uint32_t count) {
  internal_update();
  store(viewport_down({cursor, offset}, count, rows.size(), visible), cursor, offset);
}

// Columns are drawn from the first while the outline stays within `room` columns; the
// outline is one column for each side border and gap plus the columns' widths.
Table::Drawn Table::drawn_within(uint64_t room) const {
  size_t count = 0;
  uint64_t width = 1;
  for (; count < columns.size(); ++count) {
    const uint64_t wider = width + 1 + columns[count].width;
    if (wider > room) break;
    width = wider;
  }
  return {count, clamp_extent(width)};
}

// The title line, then the faint line under it, each starting at the interior's left edge;
// the cursor ends at the start of the body.
std::string Table::header(const Drawn& drawn) const {
  const uint32_t inner = minus_or_zero(drawn.width, 2);
  std::string out;
  for (size_t i = 0; i < drawn.columns; ++i) {
    if (i != 0) out += ' ';
    append_block(out, *columns[i].title, Styles::none, columns[i].width, 1);
  }
  const std::string next_line = down_and_back(1, inner);
  out += next_line;
  out += renderer.render(HorizontalLine(inner, border).render(), Styles::faint);
  return out + next_line;
}

// The moves inside and between table rows, the same for every row of a render.
struct Table::RowMoves {
  uint32_t inner;         // columns inside the outline
  uint32_t h;             // lines of a row
  std::string to_start;   // from the end of the highlight back to the row's top-left cell
  std::string next_cell;  // from the end of a cell to the top line of the next one
  std::string next_row;   // from the end of the last cell to the start of the next row
};

Table::RowMoves Table::row_moves(const Drawn& drawn) const {
  const uint32_t inner = minus_or_zero(drawn.width, 2);
  const uint32_t h = clamp_extent(cell_height_);
  const std::string back_up = curs_up(saturated<int32_t>(minus_or_zero(h, 1)));
  return {inner, h, curs_left(saturated<int32_t>(inner)) + back_up, back_up + curs_right(1),
          down_and_back(uint64_t{line_seperation_} + 1, inner)};
}

// One table row, from the top-left cell of its first line to the start of the next row.
void Table::append_row(std::string& out, uint64_t t, const Drawn& drawn,
                       const RowMoves& moves) const {
  const bool current = t == cursor;
  const Style& style = current ? cursor_style : Styles::none;
  if (current) {  // the highlight spans the interior, gaps between cells included
    append_block(out, " ", cursor_style, moves.inner, moves.h);
    out += moves.to_start;
  }
  const strings& texts = rows[t].cells;
  for (size_t i = 0; i < drawn.columns; ++i) {
    if (i != 0) out += moves.next_cell;
    append_block(out, *texts.at(i), style, columns[i].width, moves.h);
  }
  out += moves.next_row;
}

std::string Table::render() { return render_within(std::numeric_limits<uint64_t>::max()); }

std::string Table::render_within(uint64_t room) {
  internal_update();
  const Drawn drawn = drawn_within(room);
  const int32_t height = saturated<int32_t>(table_height_);
  const auto width = static_cast<int32_t>(drawn.width);
  std::string out = render_buffer();
  out += curs_down(height) + curs_up(height);
  // Without columns the outline would be 1 wide, but a box draws both end glyphs on every
  // row whatever its width: 2 wide, its rows stand one under the other.
  out += Box(drawn.columns == 0 ? 2 : drawn.width, table_height_, border, Styles::faint).render();
  if (drawn.columns == 0) return out;
  // A table too low for its header moves up by nothing rather than by a negative count.
  out += curs_up(saturated<int32_t>(int64_t{height} - 2)) + curs_left(width - 1);
  out += header(drawn);
  const Viewport v{cursor, offset};
  const RowMoves moves = row_moves(drawn);
  for (uint64_t t = v.offset; t < end_shown(v, rows.size(), visible); ++t) {
    append_row(out, t, drawn, moves);
  }
  return out;
}

}  // namespace vexilo
