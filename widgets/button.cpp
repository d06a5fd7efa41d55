#include "widgets/button.hpp"

#include <utility>

#include "core/constants.hpp"
#include "core/size.hpp"
#include "core/terminal.hpp"

namespace vexilo {
namespace {

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest prefix of at most n bytes that does not end inside a UTF-8 character: a cut
// that falls on a continuation byte goes back to the start of that character. A character
// has at most three continuation bytes, so in text that is not UTF-8 the search stops there.
size_t whole_characters(const std::string& s, size_t n) {
  size_t cut = n;
  for (int back = 0; back < 3 && cut > 0 && cut < s.size() && is_continuation(s[cut]); ++back) {
    --cut;
  }
  if (cut > 0 && cut < s.size() && is_continuation(s[cut])) return n;
  return cut;
}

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
  return label.substr(0, whole_characters(label, w - 1)) + unicode::ELLIPSIS;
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
