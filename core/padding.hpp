#pragma once

#include <cstdint>

namespace vexilo {

// Blank cells around a text.
struct Padding {
  uint32_t left = 0;
  uint32_t right = 0;
  uint32_t top = 0;
  uint32_t bottom = 0;
};

namespace PaddingStyle {
inline constexpr Padding none{0, 0, 0, 0};
inline constexpr Padding label{1, 1, 0, 0};
inline constexpr Padding one{1, 1, 1, 1};
}  // namespace PaddingStyle

}  // namespace vexilo
