#include "widgets/area.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/render_buffer.hpp"
#include "core/renderer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo {

Area::Area(uint32_t w, uint32_t h, Style s, std::string glyph)
    : width(w), height(h), style(std::move(s)), symbol(std::move(glyph)) {}

std::string Area::render() {
  const int32_t w = saturated<int32_t>(width);
  const uint32_t h = clamp_extent(height);
  const std::string row = repeat(symbol, w) + down_and_back(1, width);
  constexpr size_t styling = 64;  // a prefix and the reset
  std::string out = render_buffer(block_bytes(h, row.size(), styling));
  Renderer::Writer styled(out, renderer, style);
  for (uint32_t i = 0; i < h; ++i) styled.text(row);
  styled.finish();
  return out;
}

}  // namespace vexilo
