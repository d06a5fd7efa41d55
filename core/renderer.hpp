#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

  // Writes what render() gives for a text that comes in pieces, straight onto the end of a
  // buffer: whatever the pieces, the bytes are those of render() on their concatenation. A
  // widget that builds a large output so writes it once, into one buffer it reserved itself.
  // Until finish(), nothing but the writer appends to the buffer.
  class Writer {
   public:
    // Writes the SGR prefix, when the style adds one.
    Writer(std::string& out, const Renderer& renderer, const Style& style);

    void text(std::string_view piece);  // any bytes; the resets they take part in go
    // Bytes that hold no "m" (cursor moves, spaces, glyphs): they can neither hold nor complete
    // a reset, so they are copied without a look.
    void layout(std::string_view piece);
    void spaces(size_t count);
    void finish();  // the closing reset, when the style added a prefix

   private:
    bool reset_may_follow() const;  // the body ends in the first bytes of a reset
    void push_checked(char c);

    std::string& out;
    size_t body_start;  // a reset is looked for only from here on, never in the prefix
    bool wraps;
  };

 private:
  ColorMode color_capability;
};

}  // namespace vexilo
