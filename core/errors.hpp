#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>

namespace vexilo {

// The errors of an index or a size outside a container. The standard library's own messages
// differ between implementations; ours are one fixed text, the one Python shows.
[[noreturn]] inline void throw_out_of_range() { throw std::out_of_range("vector"); }
[[noreturn]] inline void throw_length_error() { throw std::length_error("vector"); }

// std::out_of_range("vector") unless 0 <= i < size, for an index of any integer type.
template <class Index>
constexpr void check_index(Index i, size_t size) {
  if (std::cmp_less(i, 0) || std::cmp_greater_equal(i, size)) throw_out_of_range();
}

}  // namespace vexilo
