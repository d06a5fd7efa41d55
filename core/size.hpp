#pragma once

#include <cstdint>

namespace vexilo {

// Sizes of blocks on the screen, in columns or rows.
//
// No terminal reports more than 65535 columns or rows (the window size is 16-bit), so a
// widget draws at most that many. A size that went below zero and wrapped around then draws
// a bounded block instead of billions of cells, and every cursor move over a block fits the
// signed 32-bit count of the move builders.
inline constexpr uint32_t max_extent = 0xFFFF;

constexpr uint32_t clamp_extent(uint64_t n) {
  return n < max_extent ? static_cast<uint32_t>(n) : max_extent;
}

// a - b, or 0 when b is larger: margins come off a size without wrapping around.
constexpr uint32_t minus_or_zero(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

}  // namespace vexilo
