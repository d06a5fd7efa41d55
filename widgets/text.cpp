#include "widgets/text.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/ansi.hpp"
#include "core/constants.hpp"
#include "core/terminal.hpp"

namespace vexilo {
namespace {

constexpr size_t none = std::numeric_limits<size_t>::max();

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
bool is_final(unsigned char c) { return c >= 0x40 && c <= 0x7E; }
bool starts_sequence(std::string_view s, size_t i) {
  return s[i] == '\x1b' && i + 1 < s.size() && s[i + 1] == '[';
}

size_t sequence_end(std::string_view s, size_t i) {
  for (i += 2; i < s.size(); ++i) {
    if (is_final(static_cast<unsigned char>(s[i]))) return i + 1;
  }
  return s.size();
}

// A place where a row may end, and the visible characters before it.
struct Mark {
  size_t at = none;
  size_t visible = 0;
};

// What the cut of a row depends on, from one pass over the front of a text that stops at the
// first newline or at the (w+1)-th visible character. Escape sequences are stepped over
// whole: a space or newline inside one is part of it.
struct Scan {
  Mark space;          // the last space
  Mark newline;        // the first newline
  Mark limit;          // the (w+1)-th visible character; none when the text has fewer
  size_t visible = 0;  // visible characters met
};

Scan scan_row(std::string_view s, size_t w) {
  Scan scan;
  for (size_t i = 0; i < s.size();) {
    if (starts_sequence(s, i)) {
      i = sequence_end(s, i);
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (!is_continuation(c)) {
      if (c == '\n') {
        scan.newline = {i, scan.visible};
        break;
      }
      if (c == ' ') scan.space = {i, scan.visible};  // right after the w-th character too
      if (scan.visible == w) {
        scan.limit = {i, w};
        break;
      }
      ++scan.visible;
    }
    ++i;
  }
  return scan;
}

// A line that fits ends at its newline (or the text's end); a longer one at its last space
// within the limit, or at the limit when it has none.
Mark choose_cut(const Scan& scan, size_t size) {
  if (scan.newline.at != none) return scan.newline;
  if (scan.limit.at == none) return {size, scan.visible};
  return scan.space.at != none ? scan.space : scan.limit;
}

// Where the last visible character of a row starts and ends; `none` when it has none.
std::pair<size_t, size_t> last_visible(std::string_view row) {
  size_t start = none;
  size_t end = none;
  for (size_t i = 0; i < row.size();) {
    if (starts_sequence(row, i)) {
      i = sequence_end(row, i);
      continue;
    }
    if (!is_continuation(static_cast<unsigned char>(row[i]))) {
      start = i;
      end = i + 1;
    } else if (end == i) {
      end = i + 1;  // a continuation byte of the character just met
    }
    ++i;
  }
  return {start, end};
}

// The ellipsis takes the place of the row's last visible character, all of its bytes, so the
// row keeps its width and stays valid UTF-8; escape sequences around it stay as they are.
void end_with_ellipsis(std::string& row) {
  const auto [start, end] = last_visible(row);
  if (start == none) {
    row += unicode::ELLIPSIS;
    return;
  }
  row.replace(start, end - start, unicode::ELLIPSIS);
}

}  // namespace

Line break_line(std::string_view& rest, uint32_t w) {
  const Scan scan = scan_row(rest, w == 0 ? 1 : w);
  const Mark cut = choose_cut(scan, rest.size());
  Line row{rest.substr(0, cut.at), cut.visible};
  const bool drop = cut.at < rest.size() && (rest[cut.at] == '\n' || rest[cut.at] == ' ');
  rest.remove_prefix(cut.at + (drop ? 1 : 0));
  return row;
}

std::string align_row(const Line& row, uint32_t width, Text::Alignment alignment) {
  if (row.visible >= width) return std::string(row.bytes);
  const size_t pad = width - row.visible;
  size_t before = pad;
  if (alignment == Text::Alignment::LEFT) before = 0;
  if (alignment == Text::Alignment::CENTER) before = pad / 2;
  std::string out;
  out.reserve(row.bytes.size() + pad);
  out.append(before, ' ');
  out.append(row.bytes);
  out.append(pad - before, ' ');
  return out;
}

std::string join_rows(const std::vector<std::string>& rows, uint32_t width) {
  const std::string between =
      curs_left(static_cast<int32_t>(std::min<uint32_t>(width, INT32_MAX))) + curs_down(1);
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i != 0) out += between;
    out += rows[i];
  }
  return out;
}

Text::Text(const string& shown, const Style& style, uint32_t width, uint32_t height)
    : text(shown), style_(style), width_(width), height_(height) {}

Text& Text::style(const Style& s) {
  style_ = s;
  return *this;
}

Text& Text::align(const Alignment& a) {
  alignment = a;
  return *this;
}

Text& Text::width(uint32_t w) {
  width_ = w;
  return *this;
}

Text& Text::height(uint32_t h) {
  height_ = h;
  return *this;
}

Text& Text::size(uint32_t w, uint32_t h) {
  width_ = w;
  height_ = h;
  return *this;
}

std::string Text::render() { return render_block(width_, height_); }

std::string Text::render_block(uint32_t w, uint32_t h) const {
  w = clamp_extent(w);
  h = clamp_extent(h);
  if (w == 0 || h == 0) return {};
  std::string_view rest = *text;
  std::vector<std::string> rows;
  rows.reserve(h);
  for (uint32_t i = 0; i < h; ++i) {
    rows.push_back(align_row(rest.empty() ? Line{} : break_line(rest, w), w, alignment));
  }
  if (!rest.empty()) end_with_ellipsis(rows.back());
  return renderer.render(join_rows(rows, w), style_);
}

}  // namespace vexilo
