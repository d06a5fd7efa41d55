#include "widgets/vertical_line.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/size.hpp"
#include "widgets/text.hpp"

namespace vexilo {

VerticalLine::VerticalLine(uint32_t h, Border b) : height_(h), border(std::move(b)) {}

std::string VerticalLine::render() {
  return repeat(border.left + down_and_back(1, 1), saturated<int32_t>(height_));
}

}  // namespace vexilo
