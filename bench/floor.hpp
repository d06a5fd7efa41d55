#pragma once

// The floor the text benchmarks are measured against: a plain greedy wrap of an ASCII text
// as a C program would write it, with the row rules of the library's Text (cut at the first
// newline, else at the last space up to the column after the last, else at the width; that
// one byte dropped), each row padded to the width, rows joined by the moves back and down,
// the whole block behind one bold prefix and one reset. On ASCII prose without escape
// sequences it writes the bytes that a bold Text of the same size writes.

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "core/platform.hpp"

namespace bench {

// The last `c` among the first n bytes at p, or null.
inline const char* last_of(const char* p, size_t n, char c) {
#if !VEXILO_MAC_CALLS
  return static_cast<const char*>(memrchr(p, c, n));
#else
  for (size_t i = n; i-- > 0;) {
    if (p[i] == c) return p + i;
  }
  return nullptr;
#endif
}

// Where the row that starts at p ends, and where the next one starts.
struct FloorCut {
  const char* row_end;
  const char* next;
};

inline FloorCut floor_cut(const char* p, const char* end, size_t width) {
  const size_t left = static_cast<size_t>(end - p);
  const size_t window = left < width + 1 ? left : width + 1;
  if (const void* nl = std::memchr(p, '\n', window)) {
    const char* at = static_cast<const char*>(nl);
    return {at, at + 1};
  }
  if (left <= width) return {end, end};
  if (const char* at = last_of(p, width + 1, ' ')) return {at, at + 1};
  return {p + width, p + width};
}

// Rows the text wraps into.
inline size_t floor_rows(std::string_view text, size_t width) {
  size_t rows = 0;
  for (const char* p = text.data(); p < text.data() + text.size(); ++rows) {
    p = floor_cut(p, text.data() + text.size(), width).next;
  }
  return rows;
}

// A block the floor wrote, in a buffer nothing fills before the rows do: a C program would
// not clear it first, and clearing it would slow the floor, not the library.
struct Written {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
  std::string_view view() const { return {bytes.get(), size}; }
};

// The first `max_rows` rows of the text as a bold block.
inline Written floor_wrap(std::string_view text, size_t width, size_t max_rows) {
  char between[32];
  const int n = std::snprintf(between, sizeof between, "\x1b[%zuD\x1b[1B", width);
  const size_t between_size = static_cast<size_t>(n);
  Written out{std::unique_ptr<char[]>(new char[4 + max_rows * (width + between_size) + 4])};
  char* o = out.bytes.get();
  std::memcpy(o, "\x1b[1m", 4);
  o += 4;
  const char* p = text.data();
  const char* end = p + text.size();
  for (size_t row = 0; row < max_rows && p < end; ++row) {
    if (row != 0) {
      std::memcpy(o, between, between_size);
      o += between_size;
    }
    const FloorCut cut = floor_cut(p, end, width);
    const size_t bytes = static_cast<size_t>(cut.row_end - p);
    std::memcpy(o, p, bytes);
    std::memset(o + bytes, ' ', width - bytes);
    o += width;
    p = cut.next;
  }
  std::memcpy(o, "\x1b[0m", 4);
  o += 4;
  out.size = static_cast<size_t>(o - out.bytes.get());
  return out;
}

}  // namespace bench
