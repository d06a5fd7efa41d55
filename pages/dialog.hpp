#pragma once

#include <cstdint>

#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/box.hpp"
#include "widgets/text.hpp"

namespace vexilo::page {

// Where a dialog (the yes/no menu, the info box, the input box) stands: a box a quarter of
// the window wide and a fixed number of rows high, centred on the screen. Its texts start two
// columns right of the box's left edge and stop two columns short of its right one.
struct Dialog {
  Dialog() = default;
  explicit Dialog(uint32_t rows);  // from the window's size now

  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t row = 1;     // the box's top row
  uint32_t column = 1;  // and its left column

  uint32_t text_width() const { return minus_or_zero(width, 4); }
  uint32_t right() const { return column + width; }  // the column just right of the box
};

// The box at the dialog's size, the title one row high and the body `body_rows` high, both
// as wide as the dialog's texts.
template <class Body>
void fit_dialog(const Dialog& d, Box& box, Text& title, Body& body, uint32_t body_rows) {
  box.resize(d.width, d.height);
  title.size(d.text_width(), 1);
  body.size(d.text_width(), body_rows);
}

// The box, the title on its first row inside, the body from its third.
template <class Body>
void draw_dialog(const Dialog& d, Box& box, Text& title, Body& body) {
  terminal.write(d.row, d.column, box.render());
  terminal.write(d.row + 1, d.column + 2, title.render());
  terminal.write(d.row + 3, d.column + 2, body.render());
}

}  // namespace vexilo::page
