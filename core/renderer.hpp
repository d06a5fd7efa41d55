#pragma once

#include <string>

#include "core/color.hpp"
#include "core/style.hpp"

namespace vexilo {

// Wraps a text in one SGR sequence for a style, as far as its colour capability allows.
class Renderer {
 public:
  constexpr explicit Renderer(ColorMode capability) : color_capability(capability) {}

  // Either `text` unchanged, or "\e[" params "m" body "\e[0m" where the body is `text`
  // without any "\e[0m" of its own, so a result resets exactly once, at its end.
  std::string render(const std::string& text, const Style& style) const;

 private:
  ColorMode color_capability;
};

}  // namespace vexilo
