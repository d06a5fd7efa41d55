#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/strings.hpp"
#include "core/style.hpp"
#include "widgets/list.hpp"

namespace vexilo {

// A scrolling list of texts, one row per item, each with an on/off flag drawn in front of it
// as a tick or a dot. The window follows the rules in list.hpp.
class ToggleList {
 public:
  ToggleList(const strings& elements, Style focus_style, Style blur_style);

  // Setters return the list, so calls chain; none of them moves the window.
  ToggleList& focus_style(Style s);
  ToggleList& blur_style(Style s);
  ToggleList& width(uint32_t w);
  ToggleList& height(uint32_t h);
  ToggleList& line_seperation(uint32_t n);

  void cursor_up(uint32_t count);
  void cursor_down(uint32_t count);
  void internal_update();  // recomputes `visible`, nothing else
  uint32_t get_cursor() const { return window.cursor; }

  // Flips the cursor item's flag, whether or not it is in view; nothing happens when that
  // item has no flag (an empty list, or items added after construction).
  void toggle();
  bool getSelection(int32_t i) const;  // std::out_of_range("vector") outside the flags

  // Every shown item, the last included, is followed by the moves back to the first column
  // and down past the separation. Changes nothing but `visible`. An item in view without a
  // flag raises std::out_of_range("vector").
  std::string render();

 private:
  std::string item_row(uint64_t i) const;

  strings elements;             // shared with the caller
  std::vector<bool> selection;  // one flag per item the list held when it was built
  Style focus_style_;           // the cursor item's whole row
  Style blur_style_;            // every other row
  uint32_t width_ = 0;          // columns per row, the flag and its blank included
  uint32_t height_ = 0;
  ListWindow window;  // visible, offset and cursor
  uint32_t line_seperation_ = 0;
};

}  // namespace vexilo
