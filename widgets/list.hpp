#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/strings.hpp"
#include "core/style.hpp"

namespace vexilo {

// The viewport rules every scrolling list follows (List, FancyList, ToggleList and Table):
// how many items fit, which one comes first, how the cursor moves. Counts are taken in 64
// bits, so no sum of 32-bit values wraps around.

// The largest k with k * item_rows + (k - 1) * separation <= height: how many items of
// item_rows rows each, with separation blank rows between two of them, fit in height rows.
// Items that take no rows show nothing, so for item_rows 0 it is 0.
uint32_t fit_count(uint64_t height, uint32_t item_rows, uint32_t separation);

// Where a window stands: the cursor item and the first item in view.
struct Viewport {
  uint64_t cursor = 0;
  uint64_t offset = 0;
};

// Up by count, not past item 0; the window follows a cursor that passes above it.
Viewport viewport_up(Viewport v, uint32_t count);
// Down by count, not past the last of `size` items (item 0 when there are none); when the
// cursor reaches the end of the window or beyond, the window moves so that the cursor item is
// its last. With `visible` 0 that puts the window just past the cursor.
Viewport viewport_down(Viewport v, uint32_t count, uint64_t size, uint32_t visible);
// One past the last item shown: the window of `visible` items from offset, cut at `size`.
uint64_t end_shown(Viewport v, uint64_t size, uint32_t visible);
// Puts a viewport back into a table's own fields, each held within its range.
void store(Viewport v, uint32_t& cursor, uint32_t& offset);

// What follows every item of a list `width` columns wide: back to its first column, then
// down past `separation` blank rows to where the next item starts.
std::string after_item(uint32_t width, uint32_t separation);

// The window of List, FancyList and ToggleList: how many items fit, the first in view, the
// cursor item, and the moves over them. Each list holds one where those three fields stand, in
// their order and of their types, and tells it how many rows an item takes and how many items
// there are. Table moves a cursor out of view back into it, so it keeps fields of its own.
struct ListWindow {
  // Recomputes `visible` for items of item_rows rows, `separation` blank rows apart.
  void fit(uint32_t height, uint32_t item_rows, uint32_t separation);
  void up(uint32_t count);
  void down(uint32_t count, uint64_t size);

  // Every item in view, in order, written by `item(out, i)` and followed by `next`.
  template <class Item>
  void append_shown(std::string& out, uint64_t size, const std::string& next, Item&& item) const {
    const uint64_t end = end_shown(viewport(), size, visible);
    for (uint64_t i = static_cast<uint64_t>(offset); i < end; ++i) {
      item(out, i);
      out += next;
    }
  }
  uint64_t shown(uint64_t size) const;  // how many items are in view

  uint32_t visible = 0;  // items that fit in the list's height
  int32_t offset = 0;    // first item in view; never negative
  uint32_t cursor = 0;

 private:
  Viewport viewport() const { return {cursor, static_cast<uint64_t>(offset)}; }
  void take(Viewport v);
};

// A scrolling list of texts, one row per item, the cursor item marked "> ".
class List {
 public:
  List(const strings& elements, Style focus_style, Style blur_style);

  // Setters return the list, so calls chain; none of them moves the window.
  List& focus_style(Style s);
  List& blur_style(Style s);
  List& width(uint32_t w);
  List& height(uint32_t h);
  List& line_seperation(uint32_t n);

  void cursor_up(uint32_t count);
  void cursor_down(uint32_t count);
  void internal_update();  // recomputes `visible`, nothing else
  uint32_t get_cursor() const { return window.cursor; }

  // Every shown item, the last included, is followed by the moves back to the first column
  // and down past the separation. Changes nothing but `visible`: a cursor that fell out of
  // the window after the height shrank stays out of it until the next move.
  std::string render();

 private:
  void append_item(std::string& out, uint64_t i) const;  // the row of item i, styled

  strings elements;  // shared with the caller: edits show at the next move or render
  Style focus_style_;
  Style blur_style_;
  uint32_t width_ = 0;   // columns per row, the "> " prefix included
  uint32_t height_ = 0;  // rows the list may use
  ListWindow window;     // visible, offset and cursor
  uint32_t line_seperation_ = 0;  // blank rows between two items
};

}  // namespace vexilo
