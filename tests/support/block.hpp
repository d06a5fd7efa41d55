#pragma once

// Goldens for widget blocks, spelled from the terminal's vocabulary so that a fault in the
// library's own move builders cannot cancel itself out.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace golden {

inline std::string move(int64_t n, char final) {
  return n == 0 ? std::string() : "\x1b[" + std::to_string(n) + final;
}
inline std::string up(int64_t n) { return move(n, 'A'); }
inline std::string down(int64_t n) { return move(n, 'B'); }
inline std::string right(int64_t n) { return move(n, 'C'); }
inline std::string left(int64_t n) { return move(n, 'D'); }

// `n` copies of a text, for rows of glyphs.
inline std::string copies(const std::string& text, int64_t n) {
  std::string out;
  for (int64_t i = 0; i < n; ++i) out += text;
  return out;
}

// Rows of a block `width` columns wide, joined as the screen needs them: after each row but
// the last, back `width` columns and down one ("\x1b[5D\x1b[1B" for a width of 5).
inline std::string block(int64_t width, const std::vector<std::string>& rows) {
  std::string out;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i != 0) out += left(width) + down(1);
    out += rows[i];
  }
  return out;
}

// `count` rows of `width` spaces, as a block.
inline std::string blank(int64_t width, int64_t count) {
  return block(width, std::vector<std::string>(static_cast<size_t>(count),
                                               std::string(static_cast<size_t>(width), ' ')));
}

}  // namespace golden
