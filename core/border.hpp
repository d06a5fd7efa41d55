#pragma once

#include <string>

#include "core/startup.hpp"

namespace vexilo {

// The thirteen glyphs of a box-drawing frame.
struct Border {
  std::string top;
  std::string bottom;
  std::string left;
  std::string right;
  std::string top_left;
  std::string top_right;
  std::string bottom_left;
  std::string bottom_right;
  std::string middle_left;    // an inner horizontal line meeting the left edge
  std::string middle_right;   // ... the right edge
  std::string middle;         // two inner lines crossing
  std::string middle_top;     // an inner vertical line meeting the top edge
  std::string middle_bottom;  // ... the bottom edge
};

namespace Borders {
extern const Border& square;
extern const Border& rounded;
}  // namespace Borders

}  // namespace vexilo
