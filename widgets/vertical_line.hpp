#pragma once

#include <cstdint>
#include <string>

#include "core/border.hpp"

namespace vexilo {

// A column of the border's left glyph, unstyled.
class VerticalLine {
 public:
  VerticalLine(uint32_t height, Border border);

  // Every glyph, the last included, is followed by a move down one and left one, so the
  // cursor ends just below the line.
  std::string render();
  uint32_t height() const { return height_; }

 private:
  uint32_t height_;  // rows
  Border border;
};

}  // namespace vexilo
