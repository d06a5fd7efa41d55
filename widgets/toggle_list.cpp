#include "widgets/toggle_list.hpp"

#include <utility>

#include "core/constants.hpp"
#include "core/errors.hpp"
#include "core/render_buffer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo {

ToggleList::ToggleList(const strings& items, Style focus, Style blur)
    : elements(items),
      selection(items.size(), false),
      focus_style_(std::move(focus)),
      blur_style_(std::move(blur)) {}

ToggleList& ToggleList::focus_style(Style s) {
  focus_style_ = std::move(s);
  return *this;
}

ToggleList& ToggleList::blur_style(Style s) {
  blur_style_ = std::move(s);
  return *this;
}

ToggleList& ToggleList::width(uint32_t w) {
  width_ = w;
  return *this;
}

ToggleList& ToggleList::height(uint32_t h) {
  height_ = h;
  return *this;
}

ToggleList& ToggleList::line_seperation(uint32_t n) {
  line_seperation_ = n;
  return *this;
}

void ToggleList::internal_update() { window.fit(height_, 1, line_seperation_); }

void ToggleList::cursor_up(uint32_t count) {
  internal_update();
  window.up(count);
}

void ToggleList::cursor_down(uint32_t count) {
  internal_update();
  window.down(count, elements.size());
}

void ToggleList::toggle() {
  if (window.cursor < selection.size()) selection[window.cursor].flip();
}

bool ToggleList::getSelection(int32_t i) const {
  check_index(i, selection.size());
  return selection[static_cast<size_t>(i)];
}

std::string ToggleList::item_row(uint64_t i) const {
  check_index(i, selection.size());
  const std::string text =
      Text(elements.at(i), Styles::none, minus_or_zero(clamp_extent(width_), 2), 1).render();
  const std::string& mark = selection[i] ? unicode::TICK : unicode::DOT;
  return renderer.render(mark + " " + text, i == window.cursor ? focus_style_ : blur_style_);
}

std::string ToggleList::render() {
  internal_update();
  std::string out = render_buffer();
  window.append_shown(out, elements.size(), after_item(width_, line_seperation_),
                      [this](std::string& o, uint64_t i) { o += item_row(i); });
  return out;
}

}  // namespace vexilo
