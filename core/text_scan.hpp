#pragma once

// The rules by which the library reads a text: where a control sequence ends, which bytes are
// UTF-8 continuation bytes, where a character starts. Measuring, breaking, cutting and erasing
// all ask here, so that what one of them counts as a column the others count alike.

#include <cstddef>
#include <string_view>

#include "core/bytes16.hpp"

namespace vexilo::scan {

inline constexpr char esc = '\x1b';

// A UTF-8 continuation byte, 0x80 to 0xBF.
constexpr bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The same test on sixteen bytes at once, all ones in each lane that holds one: as signed lanes,
// continuation bytes are those below -64. (The mask above is what the compiler turns into the
// fastest loops over single bytes, the comparison what it does best on lanes.)
inline constexpr signed char below_continuation = -64;
inline Bytes16 continuation_lanes(Bytes16 v) { return v < below_continuation; }

constexpr bool lanes_agree_on_every_byte() {
  for (int c = 0; c < 256; ++c) {
    const bool in_lanes = static_cast<signed char>(c) < below_continuation;
    if (in_lanes != is_continuation(static_cast<char>(c))) return false;
  }
  return true;
}
static_assert(lanes_agree_on_every_byte(), "the two continuation tests must be one rule");

// A control sequence is ESC "[" and everything up to and including the first byte in 0x40 to
// 0x7E after the "["; the bytes between are not looked at.
constexpr bool starts_sequence(std::string_view s, size_t i) {
  return s[i] == esc && i + 1 < s.size() && s[i + 1] == '[';
}

constexpr bool is_final(char c) { return c >= 0x40 && c <= 0x7E; }

// Just past the control sequence that starts at i; the end of s when it is unterminated.
constexpr size_t sequence_end(std::string_view s, size_t i) {
  for (i += 2; i < s.size(); ++i) {
    if (is_final(s[i])) return i + 1;
  }
  return s.size();
}

// Bytes of the UTF-8 sequence that `lead` starts; 0 when it starts none (a continuation byte,
// an overlong lead, or one beyond U+10FFFF).
constexpr size_t utf8_length(char lead) {
  const auto c = static_cast<unsigned char>(lead);
  if (c < 0x80) return 1;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 0;
  if (c >= 0xC2) return 2;
  return 0;
}

// The last `c` among the n bytes at p, or null; sixteen bytes at a time from the end.
inline const char* last_of(const char* p, size_t n, char c) {
  size_t i = n;
  while (i >= bytes16) {
    i -= bytes16;
    const int lane = last_negative(load16(p + i) == c);
    if (lane >= 0) return p + i + lane;
  }
  while (i-- > 0) {
    if (p[i] == c) return p + i;
  }
  return nullptr;
}

// Where the character that byte i belongs to starts: back over continuation bytes, three at the
// most (no UTF-8 character has more) and never before the text. In bytes that are not UTF-8 the
// walk may stop on a continuation byte: at three, or at the text's first byte.
constexpr size_t character_start(std::string_view s, size_t i) {
  for (int back = 0; back < 3 && i > 0 && is_continuation(s[i]); ++back) --i;
  return i;
}

// Where the last character of s starts when the bytes from there to the end are one whole UTF-8
// sequence; otherwise the last byte alone is the last character. 0 for an empty text.
constexpr size_t last_character_start(std::string_view s) {
  if (s.empty()) return 0;
  const size_t start = character_start(s, s.size() - 1);
  return utf8_length(s[start]) == s.size() - start ? start : s.size() - 1;
}

// The longest prefix of at most n bytes that does not end inside a character: a cut on a
// continuation byte goes back to the start of its character, or to the text's start when only
// continuation bytes come before it. Where no start is within reach the bytes are not UTF-8, and
// the cut stays where it was asked for.
constexpr size_t whole_character_prefix(std::string_view s, size_t n) {
  if (n >= s.size()) return s.size();
  const size_t start = character_start(s, n);
  return start > 0 && is_continuation(s[start]) ? n : start;
}

}  // namespace vexilo::scan
