#include "widgets/button.hpp"

#include <utility>

#include "core/constants.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "core/text_scan.hpp"

namespace vexilo {
namespace {

std::string fitted(const std::string& label, size_t w) {
  const size_t n = label.size();
  if (n == w) return label;
  if (n < w) {
    const size_t before = (w - n) / 2;
    std::string out;
    out.reserve(w);
    return out.append(before, ' ').append(label).append(w - n - before, ' ');
  }
  if (w == 0) return {};
  // Widths count bytes, but the cut keeps characters whole, so the label stays UTF-8.
  return label.substr(0, scan::whole_character_prefix(label, w - 1)) + unicode::ELLIPSIS;
}

}  // namespace

Button::Button(const string& label, Style when_focused, Style when_blurred)
    : text(label), focus_style_(std::move(when_focused)), blur_style_(std::move(when_blurred)) {}

Button& Button::focus_style(Style s) {
  focus_style_ = std::move(s);
  return *this;
}

Button& Button::blur_style(Style s) {
  blur_style_ = std::move(s);
  return *this;
}

Button& Button::width(uint32_t w) {
  width_ = w;
  return *this;
}

std::string Button::render() {
  return renderer.render(fitted(*text, clamp_extent(width_)), focused ? focus_style_ : blur_style_);
}

}  // namespace vexilo
