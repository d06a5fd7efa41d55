#include "core/style.hpp"

#include <utility>

namespace vexilo {

Style::Style(std::optional<Color> fg, std::optional<Color> bg)
    : foreground(fg), background(bg) {}

Style::Style(std::optional<Color> fg, std::optional<Color> bg, std::vector<SGR> attrs)
    : foreground(fg), background(bg), attributes(std::move(attrs)) {}

bool Style::operator==(const Style& other) const {
  return foreground == other.foreground && background == other.background &&
         attributes == other.attributes;
}

bool Style::operator!=(const Style& other) const { return !(*this == other); }

}  // namespace vexilo
