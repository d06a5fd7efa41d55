#pragma once

#include <cstdint>
#include <string>

#include "core/string.hpp"
#include "core/style.hpp"

namespace vexilo {

// A label centred in, or cut to, a fixed width, styled by whether it has the focus.
class Button {
 public:
  Button(const string& label, Style focus_style, Style blur_style);

  // Setters return the button, so calls chain.
  Button& focus_style(Style s);
  Button& blur_style(Style s);
  Button& width(uint32_t w);
  void focus() { focused = true; }
  void blur() { focused = false; }

  // Widths are counted in label bytes: a shorter label is centred with spaces (an odd
  // surplus goes right), a longer one keeps width - 1 bytes and ends in an ellipsis. The
  // cut never splits a UTF-8 character, so such a label comes out a column short instead of
  // broken. Width 0 gives the empty text, styled.
  std::string render();

 private:
  string text;  // shared with the caller: a changed label shows at the next render
  Style focus_style_;
  Style blur_style_;
  uint32_t width_ = 0;
  bool focused = false;
};

}  // namespace vexilo
