#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/color.hpp"
#include "core/startup.hpp"

namespace vexilo {

// Text attributes; each value is the parameter number the renderer emits for it.
enum class SGR : uint8_t {
  None = 0,
  Bold = 1,
  Faint = 2,
  Italic = 3,
  Underlined = 4,
  Blink = 5,
  FastBlink = 6,
  ReverseVideo = 7,
  Conceal = 8,
  CrossedOut = 9,
};

// How a piece of text looks. A plain value: the library changes a style only by assigning
// a whole new one.
class Style {
 public:
  Style() = default;
  Style(std::optional<Color> fg, std::optional<Color> bg);
  Style(std::optional<Color> fg, std::optional<Color> bg, std::vector<SGR> attributes);

  const std::optional<Color>& Foreground() const { return foreground; }
  const std::optional<Color>& Background() const { return background; }
  const std::vector<SGR>& Attributes() const { return attributes; }

  bool operator==(const Style& other) const;
  bool operator!=(const Style& other) const;

 private:
  std::optional<Color> foreground;
  std::optional<Color> background;
  std::vector<SGR> attributes;  // in the order given; duplicates stay
};

namespace Styles {
extern const Style& none;
extern const Style& bold;
extern const Style& faint;
}  // namespace Styles

}  // namespace vexilo
