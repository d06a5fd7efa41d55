#include "widgets/text.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "core/ansi.hpp"
#include "core/bytes16.hpp"
#include "core/constants.hpp"
#include "core/render_buffer.hpp"
#include "core/tty/terminal.hpp"
#include "core/text_scan.hpp"

namespace vexilo {
namespace {

constexpr size_t none = std::numeric_limits<size_t>::max();

using scan::esc;
using scan::is_continuation;
using scan::sequence_end;
using scan::starts_sequence;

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
    const char c = s[i];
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

// What the walk over a row would meet first among its first `window` bytes: an escape or a
// byte above 0x7F before any newline (`special`: byte counts may then differ from visible
// counts, and the walk must do the row), else the first newline (`none` when there is none).
// The first sixteen bytes, then sixty-four at a time, then sixteen, up to the first block that
// holds any of them, so a row the walk has to redo is not read to its end first. Four blocks
// share one test: where the lanes' signs are not gathered in one instruction (Arm), the test
// is the dearer part; a text full of escapes and UTF-8 mostly has one in its first block.
struct Survey {
  size_t newline = none;
  bool special = false;
};

Bytes16 specials(const char* p) {
  const Bytes16 v = load16(p);
  return v | (v == '\n') | (v == esc);
}

Survey survey(const char* p, size_t window) {
  size_t i = 0;
  if (window >= bytes16 && !any_negative(specials(p))) {
    for (i = bytes16; i + 4 * bytes16 <= window; i += 4 * bytes16) {
      const Bytes16 four = specials(p + i) | specials(p + i + bytes16) |
                           specials(p + i + 2 * bytes16) | specials(p + i + 3 * bytes16);
      if (any_negative(four)) break;
    }
    for (; i + bytes16 <= window; i += bytes16) {
      if (any_negative(specials(p + i))) break;  // the walk below finds which
    }
  }
  for (; i < window; ++i) {
    const auto c = static_cast<unsigned char>(p[i]);
    if (c == '\n') return {i, false};
    if (c >= 0x80 || c == esc) return {none, true};
  }
  return {none, false};
}

// Index of the last space among the n bytes at p, or `none`.
size_t last_space(const char* p, size_t n) {
  const char* at = scan::last_of(p, n, ' ');
  return at != nullptr ? static_cast<size_t>(at - p) : none;
}

// The cut of a row whose bytes up to its first newline, or up to the (w+1)-th byte, are plain
// ASCII: there byte counts are visible counts, so the cut is found by block scans instead of a
// walk over the bytes. False, with `cut` untouched, for any other row. Reads hardly further than
// the walk would, so a text of many short lines costs no more than its length.
bool plain_cut(std::string_view s, size_t w, Mark& cut) {
  const Survey found = survey(s.data(), std::min(s.size(), w + 1));
  if (found.special) return false;
  if (found.newline != none) {
    cut = {found.newline, found.newline};
  } else if (s.size() <= w) {
    cut = {s.size(), s.size()};
  } else {
    const size_t space = last_space(s.data(), w + 1);  // right after the w-th character too
    cut = space != none ? Mark{space, space} : Mark{w, w};
  }
  return true;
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
    if (!is_continuation(row[i])) {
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

// Spaces before and after a row that fill it to the width, as the alignment puts them.
std::pair<size_t, size_t> padding(const Line& row, uint32_t width, Text::Alignment alignment) {
  if (row.visible >= width) return {0, 0};
  const size_t pad = width - row.visible;
  size_t before = pad;
  if (alignment == Text::Alignment::LEFT) before = 0;
  if (alignment == Text::Alignment::CENTER) before = pad / 2;
  return {before, pad - before};
}

// The last row of a block that text is left over from, the ellipsis in place of its last
// visible character and the continuation bytes after it. Without escapes in the row that
// character is plainly found; with them (an unterminated sequence takes the padding in) the
// aligned row is built and searched as a whole.
void write_cut_row(Renderer::Writer& out, const Line& row, uint32_t width,
                   Text::Alignment alignment) {
  if (row.bytes.find(esc) != std::string_view::npos) {
    std::string whole = align_row(row, width, alignment);
    end_with_ellipsis(whole);
    out.text(whole);
    return;
  }
  const auto [before, after] = padding(row, width, alignment);
  if (after > 0) {  // the last padding space
    out.spaces(before);
    out.text(row.bytes);
    out.spaces(after - 1);
    out.layout(unicode::ELLIPSIS);
    return;
  }
  const auto [start, end] = last_visible(row.bytes);
  if (start == none) {  // the last space before a row of continuation bytes, which go with it
    out.spaces(before - 1);
    out.layout(unicode::ELLIPSIS);
    return;
  }
  out.spaces(before);
  out.text(row.bytes.substr(0, start));
  out.layout(unicode::ELLIPSIS);
  out.text(row.bytes.substr(end));
}

}  // namespace

Line break_line(std::string_view& rest, uint32_t w) {
  const size_t width = w == 0 ? 1 : w;
  Mark cut;
  if (!plain_cut(rest, width, cut)) cut = choose_cut(scan_row(rest, width), rest.size());
  Line row{rest.substr(0, cut.at), cut.visible};
  const bool drop = cut.at < rest.size() && (rest[cut.at] == '\n' || rest[cut.at] == ' ');
  rest.remove_prefix(cut.at + (drop ? 1 : 0));
  return row;
}

std::string align_row(const Line& row, uint32_t width, Text::Alignment alignment) {
  const auto [before, after] = padding(row, width, alignment);
  std::string out;
  out.reserve(before + row.bytes.size() + after);
  out.append(before, ' ');
  out.append(row.bytes);
  out.append(after, ' ');
  return out;
}

void write_row(Renderer::Writer& out, const Line& row, uint32_t width, Text::Alignment alignment) {
  const auto [before, after] = padding(row, width, alignment);
  out.spaces(before);
  out.text(row.bytes);
  out.spaces(after);
}

std::string back_and_down(uint64_t columns, uint64_t rows) {
  return curs_left(saturated<int32_t>(columns)) + curs_down(saturated<int32_t>(rows));
}

std::string down_and_back(uint64_t rows, uint64_t columns) {
  return curs_down(saturated<int32_t>(rows)) + curs_left(saturated<int32_t>(columns));
}

std::string row_separator(uint32_t width) { return back_and_down(width, 1); }

size_t plain_block_bytes(uint32_t w, uint32_t h) {
  constexpr uint64_t styling = 64;  // room for a prefix, the reset and an ellipsis
  const uint64_t separators = h > 1 ? h - 1 : 0;
  return block_bytes(h, w, separators * row_separator(w).size() + styling);
}

void write_block(Renderer::Writer& out, std::string_view rest, uint32_t w, uint32_t h,
                 Text::Alignment alignment) {
  w = clamp_extent(w);
  h = clamp_extent(h);
  if (w == 0 || h == 0) return;
  const std::string between = h > 1 ? row_separator(w) : std::string();
  for (uint32_t i = 0; i < h; ++i) {
    if (i != 0) out.layout(between);
    const Line row = rest.empty() ? Line{} : break_line(rest, w);
    if (i + 1 < h || rest.empty()) {
      write_row(out, row, w, alignment);
    } else {
      write_cut_row(out, row, w, alignment);
    }
  }
}

void append_block(std::string& out, std::string_view text, const Style& style, uint32_t w,
                  uint32_t h, Text::Alignment alignment) {
  if (clamp_extent(w) == 0 || clamp_extent(h) == 0) return;  // not even styled
  Renderer::Writer styled(out, renderer, style);
  write_block(styled, text, w, h, alignment);
  styled.finish();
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
  std::string out = render_buffer(plain_block_bytes(w, h));
  append_block(out, *text, style_, w, h, alignment);
  return out;
}

}  // namespace vexilo
