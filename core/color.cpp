#include "core/color.hpp"

namespace vexilo {

bool Color::operator==(const Color& other) const {
  if (mode != other.mode) return false;
  switch (mode) {
    case ColorMode::ASCII:
      return true;
    case ColorMode::ANSI256:
      return value == other.value;
    case ColorMode::TRUECOLOR:
      return value == other.value && g == other.g && b == other.b;
  }
  // A mode outside the three members names no colour at all, so it matches nothing.
  return false;
}

}  // namespace vexilo
