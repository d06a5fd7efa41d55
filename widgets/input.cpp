#include "widgets/input.hpp"

#include <deque>
#include <string_view>

#include "core/ansi.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo {
namespace {

// Spaces over every cell, ending back on the top-left one.
std::string blanking(uint32_t w, uint32_t h) {
  const std::string row = std::string(w, ' ') + row_separator(w);
  std::string out;
  out.reserve(block_bytes(h, row.size(), 16));
  for (uint32_t i = 0; i < h; ++i) out += row;
  out += curs_up(saturated<int32_t>(h));
  return out;
}

Line make_line(std::string_view bytes) { return {bytes, visible_length(std::string(bytes))}; }

// One row: the end of the value, where typing goes on, or the start of the placeholder. A
// newline here is not a break.
Line single_row(const std::string& shown, uint32_t w, bool is_value) {
  const std::string_view all = shown;
  if (is_value) return make_line(all.substr(all.size() - reverse_max_visible_length(shown, w)));
  return make_line(all.substr(0, max_visible_length(shown, w)));
}

// The last h rows of the wrapped text; after a full last row an empty one, so the typing
// position stays inside the field.
std::deque<Line> last_rows(std::string_view rest, uint32_t w, uint32_t h) {
  std::deque<Line> rows;
  while (!rest.empty()) {
    rows.push_back(break_line(rest, w));
    if (rows.size() > h) rows.pop_front();
  }
  if (!rows.empty() && rows.back().visible == w) rows.push_back(Line{});
  if (rows.size() > h) rows.pop_front();
  return rows;
}

// Each row starts at the field's left column: down one, back by the previous row's length.
std::string draw_rows(const std::deque<Line>& rows) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i != 0) out += down_and_back(1, rows[i - 1].visible);
    out += rows[i].bytes;
  }
  return out;
}

}  // namespace

Input::Input(const string& value, const string& placeholder, const Style& shown_style,
             const Style& hint_style)
    : value_(value),
      placeholder_(placeholder),
      value_style(shown_style),
      placeholder_style(hint_style) {}

Input& Input::value(const string& v) {
  value_ = v;
  return *this;
}

Input& Input::placeholder(const string& p) {
  placeholder_ = p;
  return *this;
}

Input& Input::valueStyle(const Style& s) {
  value_style = s;
  return *this;
}

Input& Input::placeholderStyle(const Style& s) {
  placeholder_style = s;
  return *this;
}

Input& Input::width(uint32_t w) {
  width_ = w;
  return *this;
}

Input& Input::height(uint32_t h) {
  height_ = h;
  return *this;
}

Input& Input::size(uint32_t w, uint32_t h) {
  width_ = w;
  height_ = h;
  return *this;
}

const string& Input::get_value() const { return value_; }

std::string Input::render() const {
  const uint32_t w = clamp_extent(width_);
  const uint32_t h = clamp_extent(height_);
  if (w == 0 || h == 0) return {};
  std::string out = blanking(w, h);
  const bool is_value = !value_->empty();
  if (!is_value && placeholder_->empty()) return out;
  const std::string& shown = is_value ? *value_ : *placeholder_;
  const std::deque<Line> rows =
      h == 1 ? std::deque<Line>{single_row(shown, w, is_value)} : last_rows(shown, w, h);
  out += draw_rows(rows);
  if (!is_value) {
    out += curs_up(saturated<int32_t>(rows.size() - 1));
    out += curs_left(saturated<int32_t>(rows.back().visible));
  }
  return renderer.render(out, is_value ? value_style : placeholder_style);
}

}  // namespace vexilo
