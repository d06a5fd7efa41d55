#include "widgets/box.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/size.hpp"
#include "core/terminal.hpp"

namespace vexilo {

Box::Box(uint32_t w, uint32_t h, Border b, Style s)
    : width_(w), height_(h), border(std::move(b)), style(std::move(s)) {}

void Box::resize(uint32_t w, uint32_t h) {
  width_ = w;
  height_ = h;
}

std::string Box::render() {
  const auto w = static_cast<int32_t>(clamp_extent(width_));
  const auto h = static_cast<int32_t>(clamp_extent(height_));
  // A box narrower than 2 keeps its two end glyphs per row: repeat() gives nothing below 0.
  const std::string next = curs_left(w) + curs_down(1);
  const std::string middle = border.left + repeat(" ", w - 2) + border.right + next;
  std::string out = border.top_left + repeat(border.top, w - 2) + border.top_right + next;
  for (int32_t i = 2; i < h; ++i) out += middle;
  out += border.bottom_left + repeat(border.bottom, w - 2) + border.bottom_right;
  return renderer.render(out, style);
}

}  // namespace vexilo
