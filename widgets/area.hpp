#pragma once

#include <cstdint>
#include <string>

#include "core/style.hpp"

namespace vexilo {

// A rectangle filled with one glyph.
class Area {
 public:
  Area(uint32_t width, uint32_t height, Style style, std::string symbol);

  // Every row, the last included, is followed by a move down one and back to the first
  // column, so the cursor ends just below the area. Styled as a whole.
  std::string render();

 private:
  uint32_t width;   // glyphs per row
  uint32_t height;  // rows
  Style style;
  std::string symbol;  // any text, expected to take one column
};

}  // namespace vexilo
