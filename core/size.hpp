#pragma once

#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

namespace vexilo {

// n as a count of type T: 0 below 0, T's largest value above it. Counts are worked out in wider
// or signed arithmetic and held so on their way into narrower fields and into the relative
// moves, whose counts are signed 32-bit, so that none of them wraps around.
template <class T, class N>
constexpr T saturated(N n) {
  static_assert(std::is_integral_v<T> && std::is_integral_v<N>);
  if (std::cmp_less(n, 0)) return 0;
  if (std::cmp_greater(n, std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(n);
}

// Sizes of blocks on the screen, in columns or rows.
//
// A block is drawn at the size it is given. Only sizes the relative moves cannot express
// (their counts are signed 32-bit) are held at the largest count there is, so that a block
// of 2^31 columns or more still moves back by as many columns as its rows fill.
inline constexpr uint32_t max_extent = 0x7FFFFFFF;
static_assert(max_extent == static_cast<uint32_t>(std::numeric_limits<int32_t>::max()));

constexpr uint32_t clamp_extent(uint64_t n) {
  return n > max_extent ? max_extent : static_cast<uint32_t>(n);
}

// The bytes of `count` pieces of `each` bytes and `rest` more, for reserving a block's string
// before it is built: a block too large for memory then fails with std::bad_alloc at once,
// before any of it is written. A size no string can hold fails the same way, not with a
// length error.
inline size_t block_bytes(uint64_t count, uint64_t each, uint64_t rest = 0) {
  const uint64_t most = std::string().max_size();
  if (rest > most || (each != 0 && count > (most - rest) / each)) throw std::bad_alloc();
  return static_cast<size_t>(count * each + rest);
}

// a - b, or 0 when b is larger: margins come off a size without wrapping around.
constexpr uint32_t minus_or_zero(uint32_t a, uint32_t b) { return a > b ? a - b : 0; }

}  // namespace vexilo
