#include "widgets/area.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/size.hpp"
#include "core/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo {

Area::Area(uint32_t w, uint32_t h, Style s, std::string glyph)
    : width(w), height(h), style(std::move(s)), symbol(std::move(glyph)) {}

std::string Area::render() {
  const int32_t w = saturated<int32_t>(width);
  const uint32_t h = clamp_extent(height);
  const std::string row = repeat(symbol, w) + down_and_back(1, width);
  std::string out;
  out.reserve(block_bytes(h, row.size()));
  for (uint32_t i = 0; i < h; ++i) out += row;
  return renderer.render(out, style);
}

}  // namespace vexilo
