#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/string.hpp"
#include "core/style.hpp"
#include "widgets/list.hpp"

namespace vexilo {

// A scrolling list of two-row items, a title over a faint description; the cursor item is
// marked by a heavy bar in front of both rows. The window follows the rules in list.hpp.
class FancyList {
 public:
  struct Element {
    string title;
    string description;
  };

  FancyList(const std::vector<Element>& rows, Style focus_style, Style blur_style);

  // Setters return the list, so calls chain; none of them moves the window.
  FancyList& focus_style(Style s);
  FancyList& blur_style(Style s);
  FancyList& width(uint32_t w);
  FancyList& height(uint32_t h);
  FancyList& line_seperation(uint32_t n);

  void cursor_up(uint32_t count);
  void cursor_down(uint32_t count);
  void internal_update();  // recomputes `visible`, nothing else
  uint32_t get_cursor() const { return window.cursor; }

  // Every shown item, the last included, is followed by the moves back to the first column
  // and down past the separation. Changes nothing but `visible`.
  std::string render();

 private:
  std::string item(uint64_t i) const;

  std::vector<Element> rows;  // the list's own array; the texts stay shared with the caller
  Style focus_style_;         // the cursor item's marker and title
  Style blur_style_;          // the other titles; descriptions are always faint
  uint32_t width_ = 0;        // columns per row, the two-column marker included
  uint32_t height_ = 0;
  ListWindow window;              // visible, offset and cursor; each item takes two rows
  uint32_t line_seperation_ = 0;  // blank rows between two items
};

}  // namespace vexilo
