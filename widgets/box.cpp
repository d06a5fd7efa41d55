#include "widgets/box.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/render_buffer.hpp"
#include "core/renderer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo {
namespace {

// One row of the outline: its two end glyphs around `count` copies of `fill` (none below 0).
std::string row(const std::string& first, const std::string& fill, int32_t count,
                const std::string& last) {
  return first + repeat(fill, count) + last;
}

}  // namespace

Box::Box(uint32_t w, uint32_t h, Border b, Style s)
    : width_(w), height_(h), border(std::move(b)), style(std::move(s)) {}

void Box::resize(uint32_t w, uint32_t h) {
  width_ = w;
  height_ = h;
}

std::string Box::render() {
  const int32_t w = saturated<int32_t>(width_);
  const uint32_t middle_rows = minus_or_zero(clamp_extent(height_), 2);
  // A box narrower than 2 keeps its two end glyphs per row: repeat() gives nothing below 0.
  const std::string next = row_separator(width_);
  const std::string top = row(border.top_left, border.top, w - 2, border.top_right) + next;
  const std::string middle = row(border.left, " ", w - 2, border.right) + next;
  const std::string bottom = row(border.bottom_left, border.bottom, w - 2, border.bottom_right);
  constexpr size_t styling = 64;  // a prefix and the reset
  std::string out =
      render_buffer(block_bytes(middle_rows, middle.size(), top.size() + bottom.size() + styling));
  Renderer::Writer styled(out, renderer, style);
  styled.text(top);
  for (uint32_t i = 0; i < middle_rows; ++i) styled.text(middle);
  styled.text(bottom);
  styled.finish();
  return out;
}

}  // namespace vexilo
