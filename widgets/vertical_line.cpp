#include "widgets/vertical_line.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/size.hpp"

namespace vexilo {

VerticalLine::VerticalLine(uint32_t h, Border b) : height_(h), border(std::move(b)) {}

std::string VerticalLine::render() {
  return repeat(border.left + curs_down(1) + curs_left(1), saturated<int32_t>(height_));
}

}  // namespace vexilo
