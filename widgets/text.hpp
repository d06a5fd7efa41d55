#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/renderer.hpp"
#include "core/size.hpp"
#include "core/string.hpp"
#include "core/style.hpp"

namespace vexilo {

// A text laid out in a block of width_ columns by height_ rows: broken into rows at newlines,
// between words or inside a word too long for a row, each row aligned, and an ellipsis on the
// last row when text is left over.
//
// Every widget's render() returns one string whose rows are joined by relative cursor moves
// (row_separator below), so the caller places a widget by moving the cursor to its top-left cell
// and writing the string; for that each row fills exactly the block's width. Sizes above
// max_extent draw as max_extent.
class Text {
 public:
  enum class Alignment : uint32_t { LEFT = 0, CENTER = 1, RIGHT = 2 };  // other values: RIGHT

  Text(const string& shown, const Style& style, uint32_t width, uint32_t height);

  // Setters return the text, so calls chain.
  Text& style(const Style& s);
  Text& align(const Alignment& a);
  Text& width(uint32_t w);
  Text& height(uint32_t h);
  Text& size(uint32_t w, uint32_t h);

  // The block styled as a whole, with the cursor left just right of its last row's last
  // cell; the empty string, unstyled, for a width or height of 0. Changes nothing.
  virtual std::string render();

 protected:
  // What render() draws, for a block of w by h instead of the object's own size.
  std::string render_block(uint32_t w, uint32_t h) const;

  string text;  // shared with the caller: edits show at the next render
  Style style_;
  Alignment alignment = Alignment::LEFT;
  uint32_t width_;
  uint32_t height_;
};

// One row cut off the front of a text by break_line.
struct Line {
  std::string_view bytes;  // points into the text that was broken
  size_t visible = 0;      // visible characters in `bytes`, as visible_length counts them
};

// Cuts the next row for a width of w columns off the front of `rest`, and moves `rest` past
// it. A line (up to the next newline) that fits in w visible characters is one row, without
// its newline. A longer line is cut at its last space at or before the (w+1)-th visible
// character, the space dropped, or when it has none right before that character, so escape
// sequences after the w-th character stay on the row. Only one space is dropped: a second one
// starts the next row. Escape sequences are never cut, and a space or newline inside one does
// not break.
//
// It reads no further than the first newline or the (w+1)-th visible character, give or take one
// block of sixteen bytes, so breaking a whole text costs time linear in its length. A width of 0
// is taken as 1: every call on a non-empty `rest` consumes at least one byte.
Line break_line(std::string_view& rest, uint32_t w);

// The row padded with spaces to `width` visible characters as the alignment says; a row that
// already fills the width comes back unchanged.
std::string align_row(const Line& row, uint32_t width, Text::Alignment alignment);

// The moves from the end of a row of a block `width` columns wide back to the start of the
// next one: left by the width, down one, as back_and_down(width, 1) makes them.
std::string row_separator(uint32_t width);

// The moves from the end of a row to the start of a later one, in the two orders widgets use:
// back by `columns` to the block's left edge, then down by `rows`; or down first, then back.
// Counts beyond the largest a move takes are held there.
std::string back_and_down(uint64_t columns, uint64_t rows);
std::string down_and_back(uint64_t rows, uint64_t columns);

// Bytes a block of w by h takes when its text is plain: the size to reserve for it. Too large
// for memory, it fails with std::bad_alloc before anything is written.
size_t plain_block_bytes(uint32_t w, uint32_t h);

// The row as align_row pads it, written into a styled output without a copy of its own.
void write_row(Renderer::Writer& out, const Line& row, uint32_t width, Text::Alignment alignment);

// The rows of a Text of w by h, joined, as its render() lays them out before styling, written
// into a styled output; nothing for a width or height of 0. For widgets that draw texts inside
// their own output: one pass over the text and no buffer of its own.
void write_block(Renderer::Writer& out, std::string_view text, uint32_t w, uint32_t h,
                 Text::Alignment alignment);

// What a Text of `text`, styled, of w by h and aligned so, renders, appended to `out`.
void append_block(std::string& out, std::string_view text, const Style& style, uint32_t w,
                  uint32_t h, Text::Alignment alignment = Text::Alignment::LEFT);

}  // namespace vexilo
