// Text, Pager, PaddedText, List, Area and Box write their rows straight into one styled buffer.
// Here they are checked against the same rows built one by one, padded, joined and then styled
// as a whole string, on random texts of every kind: the bytes must be the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/border.hpp"
#include "core/color.hpp"
#include "core/padding.hpp"
#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "core/tty/terminal.hpp"
#include "support/block.hpp"
#include "support/texts.hpp"
#include "widgets/area.hpp"
#include "widgets/box.hpp"
#include "widgets/list.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/pager.hpp"
#include "widgets/text.hpp"

using namespace vexilo;

namespace {

using Alignment = Text::Alignment;

std::string aligned(const Line& row, uint32_t w, Alignment a) {
  if (row.visible >= w) return std::string(row.bytes);
  const size_t pad = w - row.visible;
  const size_t before = a == Alignment::LEFT ? 0 : a == Alignment::CENTER ? pad / 2 : pad;
  return std::string(before, ' ') + std::string(row.bytes) + std::string(pad - before, ' ');
}

// The last visible character, with the continuation bytes right after it, gives way to the
// ellipsis; escape sequences stay.
void end_with_ellipsis(std::string& row) {
  const std::vector<bool> hidden = golden::in_sequences(row);
  const auto continuation = [&](size_t i) {
    return !hidden[i] && (static_cast<unsigned char>(row[i]) & 0xC0) == 0x80;
  };
  size_t start = row.size();
  for (size_t i = 0; i < row.size(); ++i) {
    if (!hidden[i] && !continuation(i)) start = i;
  }
  if (start == row.size()) {
    row += "\u2026";
    return;
  }
  size_t end = start + 1;
  while (end < row.size() && continuation(end)) ++end;
  row.replace(start, end - start, "\u2026");
}

std::string text_by_rows(const std::string& text, const Style& style, uint32_t w, uint32_t h,
                         Alignment a) {
  if (w == 0 || h == 0) return {};
  std::string_view rest = text;
  std::vector<std::string> rows;
  for (uint32_t i = 0; i < h; ++i) {
    rows.push_back(aligned(rest.empty() ? Line{} : break_line(rest, w), w, a));
  }
  if (!rest.empty()) end_with_ellipsis(rows.back());
  return renderer.render(golden::block(w, rows), style);
}

std::string pager_by_rows(const std::string& text, const Style& style, uint32_t w, uint32_t h,
                          Alignment a, int32_t& cursor) {
  if (w == 0 || h == 0) return {};
  std::string_view rest = text;
  std::vector<Line> all;
  while (!rest.empty()) all.push_back(break_line(rest, w));
  if (static_cast<size_t>(cursor) >= all.size()) {
    cursor = all.empty() ? 0 : static_cast<int32_t>(all.size() - 1);
  }
  std::vector<std::string> rows;
  for (size_t i = static_cast<size_t>(cursor); rows.size() < h; ++i) {
    rows.push_back(i < all.size() ? aligned(all[i], w, a) : std::string(w, ' '));
  }
  return renderer.render(golden::block(w, rows), style);
}

const Style styles[] = {Styles::none, Styles::bold, Style(Colors::Red, Color(57), {SGR::Bold})};

struct Draw {
  std::string text;
  uint32_t w;
  uint32_t h;
  Alignment alignment;
  const Style& style;
};

// Short texts of every piece, long mostly plain ones, and sizes from nothing to wide.
Draw random_draw(std::mt19937& rng, int round) {
  const bool garbage = round % 2 == 1;
  std::string text = round % 3 == 0 ? golden::mostly_plain(rng, garbage)
                                    : golden::random_text(rng, garbage, round % 3 == 1 ? 30 : 200);
  const uint32_t w = std::uniform_int_distribution<uint32_t>(0, round % 4 == 0 ? 12 : 100)(rng);
  const uint32_t h = std::uniform_int_distribution<uint32_t>(0, 12)(rng);
  const auto a = static_cast<Alignment>(std::uniform_int_distribution<uint32_t>(0, 3)(rng));
  return {std::move(text), w, h, a, styles[std::uniform_int_distribution<size_t>(0, 2)(rng)]};
}

TEST(RenderReference, TextWritesTheRowsItJoins) {
  std::mt19937 rng(31);
  for (int round = 0; round < 4000; ++round) {
    const Draw d = random_draw(rng, round);
    Text text(string(d.text), d.style, d.w, d.h);
    text.align(d.alignment);
    ASSERT_EQ(text.render(), text_by_rows(d.text, d.style, d.w, d.h, d.alignment))
        << testing::PrintToString(d.text) << " " << d.w << "x" << d.h;
  }
}

TEST(RenderReference, PagerWritesTheRowsOfItsWindow) {
  std::mt19937 rng(32);
  for (int round = 0; round < 4000; ++round) {
    const Draw d = random_draw(rng, round);
    Pager pager(string(d.text), d.style, d.w, d.h);
    pager.align(d.alignment);
    pager.cursor_down(std::uniform_int_distribution<uint32_t>(0, 40)(rng));
    int32_t cursor = pager.get_cursor();
    const std::string expected = pager_by_rows(d.text, d.style, d.w, d.h, d.alignment, cursor);
    ASSERT_EQ(pager.render(), expected) << testing::PrintToString(d.text) << " " << d.w << "x"
                                        << d.h << " cursor " << cursor;
    ASSERT_EQ(pager.get_cursor(), cursor);
  }
}

// The blank block, the moves to the inner corner, the inner block as a Text of that size
// renders it, styled, and the moves by the bottom and right margins; all of it styled again.
// The margins leave the inner corner inside the block.
std::string padded_by_parts(const Draw& d, Padding pad) {
  if (d.w == 0 || d.h == 0) return {};
  const auto inner = [](uint32_t outer, uint32_t a, uint32_t b) {
    return a + b < outer ? outer - a - b : 0;
  };
  std::string out =
      golden::blank(d.w, d.h) + golden::left(d.w - pad.left) + golden::up(d.h - 1 - pad.top);
  out += text_by_rows(d.text, d.style, inner(d.w, pad.left, pad.right),
                      inner(d.h, pad.top, pad.bottom), d.alignment);
  return renderer.render(out + golden::down(pad.bottom) + golden::right(pad.right), d.style);
}

TEST(RenderReference, PaddedTextWritesItsBlankBlockAndItsTextAsOne) {
  std::mt19937 rng(34);
  for (int round = 0; round < 4000; ++round) {
    const Draw d = random_draw(rng, round);
    auto margin = [&](uint32_t size) {
      return std::uniform_int_distribution<uint32_t>(0, size / 2 + 1)(rng);
    };
    Padding pad{margin(d.w), margin(d.w), margin(d.h), margin(d.h)};
    pad.left = std::min(pad.left, d.w);
    pad.top = d.h == 0 ? 0 : std::min(pad.top, d.h - 1);
    PaddedText padded(string(d.text), d.style, pad);
    padded.size(d.w, d.h).align(d.alignment);
    ASSERT_EQ(padded.render(), padded_by_parts(d, pad))
        << testing::PrintToString(d.text) << " " << d.w << "x" << d.h << " padding " << pad.left
        << " " << pad.right << " " << pad.top << " " << pad.bottom;
  }
}

// Glyphs of any bytes, resets and pieces of escapes included, styled with the rows as a whole.
TEST(RenderReference, AreaAndBoxStyleTheirRowsAsAWhole) {
  std::mt19937 rng(35);
  for (int round = 0; round < 2000; ++round) {
    const bool garbage = round % 2 == 1;
    const uint32_t w = std::uniform_int_distribution<uint32_t>(0, 9)(rng);
    const uint32_t h = std::uniform_int_distribution<uint32_t>(0, 5)(rng);
    const Style& style = styles[std::uniform_int_distribution<size_t>(0, 2)(rng)];
    const std::string symbol = golden::random_text(rng, garbage, 2);
    const std::string area_row = golden::copies(symbol, w) + golden::down(1) + golden::left(w);
    ASSERT_EQ(Area(w, h, style, symbol).render(),
              renderer.render(golden::copies(area_row, h), style))
        << testing::PrintToString(symbol) << " " << w << "x" << h;
    Border b;
    for (std::string* glyph : {&b.top, &b.bottom, &b.left, &b.right, &b.top_left, &b.top_right,
                               &b.bottom_left, &b.bottom_right}) {
      *glyph = golden::random_text(rng, garbage, 2);
    }
    const int64_t fill = w < 2 ? 0 : w - 2;
    const std::string next = golden::left(w) + golden::down(1);
    const std::string box =
        b.top_left + golden::copies(b.top, fill) + b.top_right + next +
        golden::copies(b.left + golden::copies(" ", fill) + b.right + next, h < 2 ? 0 : h - 2) +
        b.bottom_left + golden::copies(b.bottom, fill) + b.bottom_right;
    ASSERT_EQ(Box(w, h, b, style).render(), renderer.render(box, style))
        << testing::PrintToString(b.top_left + "|" + b.top) << " " << w << "x" << h;
  }
}

// Each row: the prefix and the item as a one-row Text, styled as one; then the moves. The
// cursor stays in the first window, which starts at item 0.
TEST(RenderReference, ListWritesItsItemsAsStyledRows) {
  std::mt19937 rng(33);
  for (int round = 0; round < 1000; ++round) {
    std::vector<std::string> items(std::uniform_int_distribution<size_t>(0, 9)(rng));
    for (std::string& item : items) item = golden::random_text(rng, round % 2 == 1, 12);
    const uint32_t w = std::uniform_int_distribution<uint32_t>(0, 30)(rng);
    const uint32_t separation = std::uniform_int_distribution<uint32_t>(0, 2)(rng);
    List list(strings(items), Styles::bold, styles[2]);
    list.width(w).height(8).line_seperation(separation);
    list.cursor_down(std::uniform_int_distribution<uint32_t>(0, 2)(rng));
    const size_t fit = (8 + separation) / (separation + 1);
    std::string expected;
    for (size_t i = 0; i < items.size() && i < fit; ++i) {
      const bool current = i == list.get_cursor();
      const std::string row = text_by_rows(items[i], Styles::none, w < 2 ? 0 : w - 2, 1,
                                           Alignment::LEFT);
      expected += renderer.render((current ? "> " : "  ") + row, current ? Styles::bold : styles[2]);
      expected += golden::left(w) + golden::down(separation + 1);
    }
    ASSERT_EQ(list.render(), expected) << testing::PrintToString(items) << " w=" << w;
  }
}

}  // namespace
