#include "widgets/pager.hpp"

#include <string_view>

#include "core/render_buffer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"

namespace vexilo {

Pager::Pager(const string& shown, const Style& style, uint32_t width, uint32_t height)
    : Text(shown, style, width, height) {}

Pager& Pager::cursor_up(uint32_t count) {
  cursor = saturated<int32_t>(int64_t{cursor} - count);
  return *this;
}

Pager& Pager::cursor_down(uint32_t count) {
  cursor = saturated<int32_t>(int64_t{cursor} + count);
  return *this;
}

int32_t Pager::get_cursor() const { return cursor; }

std::string Pager::render() {
  const uint32_t w = clamp_extent(width_);
  const uint32_t h = clamp_extent(height_);
  if (w == 0 || h == 0) return {};
  // Every row is cut to know how many there are, but only where the window starts is kept;
  // its rows are cut once more while they are written, so a long text costs one pass and no
  // memory beyond the output.
  const uint64_t first = static_cast<uint32_t>(cursor);
  std::string_view rest = *text;
  std::string_view from_first;
  std::string_view from_last;
  uint64_t count = 0;
  for (; !rest.empty(); ++count) {
    if (count == first) from_first = rest;
    from_last = rest;
    break_line(rest, w);
  }
  if (first >= count) {
    cursor = count == 0 ? 0 : saturated<int32_t>(count - 1);
    from_first = from_last;
  }
  std::string out = render_buffer(plain_block_bytes(w, h));
  Renderer::Writer styled(out, renderer, style_);
  const std::string between = row_separator(w);
  for (uint32_t i = 0; i < h; ++i) {
    if (i != 0) styled.layout(between);
    if (!from_first.empty()) {  // it holds exactly the rows from the window's first on
      write_row(styled, break_line(from_first, w), w, alignment);
    } else {
      styled.spaces(w);
    }
  }
  styled.finish();
  return out;
}

}  // namespace vexilo
