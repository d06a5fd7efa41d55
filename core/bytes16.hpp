#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vexilo {

// Sixteen bytes at a time, for the scans that measure and break long texts. The vector type is
// the GCC and Clang extension, which the compiler maps onto the machine's own registers (SSE2,
// NEON), so one scan serves every target. Lanes are signed: a byte above 0x7F is negative, and
// a UTF-8 continuation byte (0x80 to 0xBF) is below -64.
using Bytes16 = signed char __attribute__((vector_size(16)));

inline constexpr size_t bytes16 = sizeof(Bytes16);

inline Bytes16 load16(const char* p) {
  Bytes16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline bool any_set(Bytes16 v) {
  uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  return (half[0] | half[1]) != 0;
}

// The sum of the lanes, each between 0 and 127.
inline size_t lane_sum(Bytes16 v) {
  constexpr uint64_t even = 0x00FF00FF00FF00FF;
  uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  size_t sum = 0;
  for (uint64_t x : half) {
    const uint64_t pairs = (x & even) + ((x >> 8) & even);  // four 16-bit sums
    sum += static_cast<size_t>((pairs * 0x0001000100010001) >> 48);
  }
  return sum;
}

}  // namespace vexilo
