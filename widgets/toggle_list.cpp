#include "widgets/toggle_list.hpp"

#include <utility>

#include "core/constants.hpp"
#include "core/errors.hpp"
#include "core/size.hpp"
#include "core/terminal.hpp"
#include "widgets/list.hpp"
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

void ToggleList::internal_update() { visible = fit_count(height_, 1, line_seperation_); }

void ToggleList::cursor_up(uint32_t count) {
  internal_update();
  store(viewport_up({cursor, static_cast<uint64_t>(offset)}, count), cursor, offset);
}

void ToggleList::cursor_down(uint32_t count) {
  internal_update();
  const Viewport v{cursor, static_cast<uint64_t>(offset)};
  store(viewport_down(v, count, elements.size(), visible), cursor, offset);
}

void ToggleList::toggle() {
  if (cursor < selection.size()) selection[cursor].flip();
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
  return renderer.render(mark + " " + text, i == cursor ? focus_style_ : blur_style_);
}

std::string ToggleList::render() {
  internal_update();
  const Viewport v{cursor, static_cast<uint64_t>(offset)};
  const std::string next = after_item(width_, line_seperation_);
  std::string out;
  for (uint64_t i = v.offset; i < end_shown(v, elements.size(), visible); ++i) {
    out += item_row(i);
    out += next;
  }
  return out;
}

}  // namespace vexilo
