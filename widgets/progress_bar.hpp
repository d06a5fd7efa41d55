#pragma once

#include <cstdint>
#include <string>

#include "core/color.hpp"

namespace vexilo {

// A one-row bar: full blocks for the filled fraction, light shades for the rest.
class ProgressBar {
 public:
  ProgressBar(uint32_t width, float decimal, Color foreground, Color background);

  // The filled count is width x decimal in 32-bit floating point, truncated toward zero and
  // not clamped to the width: a fraction above 1 overfills the bar, one below 0 lengthens
  // the light part. No cursor moves.
  std::string render();

 private:
  uint32_t width;    // cells
  float decimal;     // the filled fraction
  Color foreground;  // colour of the filled cells
  Color background;  // colour of the other cells, drawn as their foreground
};

}  // namespace vexilo
