#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/platform.hpp"

// x86's own instruction for gathering the lanes' sign bits. A build of the Mac's branches
// takes the generic path instead, as a Mac on Arm does, so that CI runs it.
#if defined(__SSE2__) && !VEXILO_MAC_CALLS
#define VEXILO_SSE2 1
#include <emmintrin.h>
#else
#define VEXILO_SSE2 0
#endif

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

// Whether some lane is negative: for the masks that comparisons give (all ones or all zeros in
// each lane), whether any lane is true. On x86 the sign bits are gathered in one instruction.
inline bool any_negative(Bytes16 v) {
#if VEXILO_SSE2
  __m128i m;
  std::memcpy(&m, &v, sizeof m);
  return _mm_movemask_epi8(m) != 0;
#else
  uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  return ((half[0] | half[1]) & 0x8080808080808080) != 0;
#endif
}

// The index of the last negative lane, or -1 when none is: for a comparison's mask, the last
// lane where it holds.
inline int last_negative(Bytes16 v) {
#if VEXILO_SSE2
  __m128i m;
  std::memcpy(&m, &v, sizeof m);
  const auto signs = static_cast<uint32_t>(_mm_movemask_epi8(m));
  return signs == 0 ? -1 : 31 - std::countl_zero(signs);
#else
  constexpr uint64_t signs = 0x8080808080808080;
  uint64_t half[2];
  std::memcpy(half, &v, sizeof half);
  for (int h = 1; h >= 0; --h) {
    const uint64_t x = half[h] & signs;
    if (x != 0) return h * 8 + (63 - std::countl_zero(x)) / 8;  // lanes are little-endian
  }
  return -1;
#endif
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
