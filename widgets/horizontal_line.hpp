#pragma once

#include <cstdint>
#include <string>

#include "core/border.hpp"

namespace vexilo {

// A run of the border's top glyph, unstyled.
class HorizontalLine {
 public:
  HorizontalLine(uint32_t width, Border border);

  std::string render();  // no moves: the cursor ends just right of the last glyph
  uint32_t width() const { return width_; }

 private:
  uint32_t width_;  // glyphs
  Border border;
};

}  // namespace vexilo
