#include "widgets/fancy_list.hpp"

#include <utility>

#include "core/ansi.hpp"
#include "core/constants.hpp"
#include "core/render_buffer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo {

FancyList::FancyList(const std::vector<Element>& elements, Style focus, Style blur)
    : rows(elements), focus_style_(std::move(focus)), blur_style_(std::move(blur)) {}

FancyList& FancyList::focus_style(Style s) {
  focus_style_ = std::move(s);
  return *this;
}

FancyList& FancyList::blur_style(Style s) {
  blur_style_ = std::move(s);
  return *this;
}

FancyList& FancyList::width(uint32_t w) {
  width_ = w;
  return *this;
}

FancyList& FancyList::height(uint32_t h) {
  height_ = h;
  return *this;
}

FancyList& FancyList::line_seperation(uint32_t n) {
  line_seperation_ = n;
  return *this;
}

void FancyList::internal_update() { window.fit(height_, 2, line_seperation_); }

void FancyList::cursor_up(uint32_t count) {
  internal_update();
  window.up(count);
}

void FancyList::cursor_down(uint32_t count) {
  internal_update();
  window.down(count, rows.size());
}

// The title row carries one styled span for the cursor item (bar, blank and title); its
// description row only the bar, so the description keeps its own faint style.
std::string FancyList::item(uint64_t i) const {
  const uint32_t w = clamp_extent(width_);
  const uint32_t text_width = minus_or_zero(w, 2);
  const std::string title = Text(rows[i].title, Styles::none, text_width, 1).render();
  const std::string about = Text(rows[i].description, Styles::faint, text_width, 1).render();
  const std::string down_a_row = down_and_back(1, w);
  if (i != window.cursor) {
    return "  " + renderer.render(title, blur_style_) + down_a_row + "  " + about;
  }
  const std::string& bar = unicode::VERTICAL_WIDE;
  return renderer.render(bar + " " + title, focus_style_) + down_a_row +
         renderer.render(bar, focus_style_) + " " + about;
}

std::string FancyList::render() {
  internal_update();
  std::string out = render_buffer();
  window.append_shown(out, rows.size(), after_item(width_, line_seperation_),
                      [this](std::string& o, uint64_t i) { o += item(i); });
  return out;
}

}  // namespace vexilo
