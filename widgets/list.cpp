#include "widgets/list.hpp"

#include <algorithm>
#include <utility>

#include "core/ansi.hpp"
#include "core/render_buffer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo {

uint32_t fit_count(uint64_t height, uint32_t item_rows, uint32_t separation) {
  if (item_rows == 0) return 0;
  const uint64_t k = (height + separation) / (uint64_t{item_rows} + separation);
  return saturated<uint32_t>(k);
}

Viewport viewport_up(Viewport v, uint32_t count) {
  v.cursor = count >= v.cursor ? 0 : v.cursor - count;
  v.offset = std::min(v.offset, v.cursor);
  return v;
}

Viewport viewport_down(Viewport v, uint32_t count, uint64_t size, uint32_t visible) {
  const uint64_t last = size == 0 ? 0 : saturated<uint32_t>(size - 1);
  v.cursor = std::min(v.cursor + count, last);
  if (v.cursor >= v.offset + visible) v.offset = v.cursor - visible + 1;
  return v;
}

uint64_t end_shown(Viewport v, uint64_t size, uint32_t visible) {
  return std::min(size, v.offset + visible);
}

void store(Viewport v, uint32_t& cursor, uint32_t& offset) {
  cursor = saturated<uint32_t>(v.cursor);
  offset = saturated<uint32_t>(v.offset);
}

std::string after_item(uint32_t width, uint32_t separation) {
  return back_and_down(width, uint64_t{separation} + 1);
}

void ListWindow::fit(uint32_t height, uint32_t item_rows, uint32_t separation) {
  visible = fit_count(height, item_rows, separation);
}

void ListWindow::up(uint32_t count) { take(viewport_up(viewport(), count)); }

void ListWindow::down(uint32_t count, uint64_t size) {
  take(viewport_down(viewport(), count, size, visible));
}

uint64_t ListWindow::shown(uint64_t size) const {
  const uint64_t end = end_shown(viewport(), size, visible);
  return end > viewport().offset ? end - viewport().offset : 0;
}

void ListWindow::take(Viewport v) {
  cursor = saturated<uint32_t>(v.cursor);
  offset = saturated<int32_t>(v.offset);
}

List::List(const strings& items, Style focus, Style blur)
    : elements(items), focus_style_(std::move(focus)), blur_style_(std::move(blur)) {}

List& List::focus_style(Style s) {
  focus_style_ = std::move(s);
  return *this;
}

List& List::blur_style(Style s) {
  blur_style_ = std::move(s);
  return *this;
}

List& List::width(uint32_t w) {
  width_ = w;
  return *this;
}

List& List::height(uint32_t h) {
  height_ = h;
  return *this;
}

List& List::line_seperation(uint32_t n) {
  line_seperation_ = n;
  return *this;
}

void List::internal_update() { window.fit(height_, 1, line_seperation_); }

void List::cursor_up(uint32_t count) {
  internal_update();
  window.up(count);
}

void List::cursor_down(uint32_t count) {
  internal_update();
  window.down(count, elements.size());
}

void List::append_item(std::string& out, uint64_t i) const {
  const bool current = i == window.cursor;
  Renderer::Writer styled(out, renderer, current ? focus_style_ : blur_style_);
  styled.layout(current ? "> " : "  ");
  // Below a width of 2 the prefix alone is left: the text gets no columns.
  write_block(styled, *elements.at(i), minus_or_zero(clamp_extent(width_), 2), 1,
              Text::Alignment::LEFT);
  styled.finish();
}

std::string List::render() {
  internal_update();
  const std::string next = after_item(width_, line_seperation_);
  constexpr size_t styling = 32;  // a prefix and the reset
  const uint64_t shown = window.shown(elements.size());
  std::string out = render_buffer(shown * (clamp_extent(width_) + next.size() + styling));
  window.append_shown(out, elements.size(), next,
                      [this](std::string& o, uint64_t i) { append_item(o, i); });
  return out;
}

}  // namespace vexilo
