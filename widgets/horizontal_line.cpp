#include "widgets/horizontal_line.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/size.hpp"

namespace vexilo {

HorizontalLine::HorizontalLine(uint32_t w, Border b) : width_(w), border(std::move(b)) {}

std::string HorizontalLine::render() {
  return repeat(border.top, saturated<int32_t>(width_));
}

}  // namespace vexilo
