#pragma once

#include <cstdint>
#include <string>

#include "core/border.hpp"
#include "core/style.hpp"

namespace vexilo {

// A rectangular outline drawn with the corner and edge glyphs of a border.
class Box {
 public:
  Box(uint32_t width, uint32_t height, Border border, Style style);

  // Always a top and a bottom row, with height - 2 rows between them; no move follows the
  // bottom row, so the cursor ends just right of the bottom-right corner. Styled as a whole.
  std::string render();
  void resize(uint32_t w, uint32_t h);  // takes effect at the next render
  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }

 private:
  uint32_t width_;   // columns, corners included
  uint32_t height_;  // rows, top and bottom included
  Border border;
  Style style;
};

}  // namespace vexilo
