#include "widgets/pager.hpp"

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "core/size.hpp"
#include "core/terminal.hpp"

namespace vexilo {

Pager::Pager(const string& shown, const Style& style, uint32_t width, uint32_t height)
    : Text(shown, style, width, height) {}

Pager& Pager::cursor_up(uint32_t count) {
  cursor = static_cast<int32_t>(std::max<int64_t>(0, int64_t{cursor} - count));
  return *this;
}

Pager& Pager::cursor_down(uint32_t count) {
  constexpr int64_t most = std::numeric_limits<int32_t>::max();
  cursor = static_cast<int32_t>(std::min(most, int64_t{cursor} + count));
  return *this;
}

int32_t Pager::get_cursor() const { return cursor; }

std::string Pager::render() {
  const uint32_t w = clamp_extent(width_);
  const uint32_t h = clamp_extent(height_);
  if (w == 0 || h == 0) return {};
  // Every row is cut to know how many there are, but only those in view are kept, so a long
  // text costs one pass and no more memory than the window.
  const uint64_t first = static_cast<uint32_t>(cursor);
  std::string_view rest = *text;
  std::vector<Line> window;
  Line last;
  uint64_t count = 0;
  for (; !rest.empty(); ++count) {
    last = break_line(rest, w);
    if (count >= first && count - first < h) window.push_back(last);
  }
  if (first >= count) {
    cursor = count == 0 ? 0 : static_cast<int32_t>(count - 1);
    window.assign(count == 0 ? 0 : 1, last);
  }
  std::vector<std::string> rows;
  rows.reserve(h);
  for (const Line& row : window) rows.push_back(align_row(row, w, alignment));
  rows.resize(h, std::string(w, ' '));
  return renderer.render(join_rows(rows, w), style_);
}

}  // namespace vexilo
