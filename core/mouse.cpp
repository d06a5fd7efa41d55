#include "core/mouse.hpp"

#include <string_view>

namespace vexilo {
namespace {

// The white space that the C library's number conversions skip in the "C" locale.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal at `pos` the way scanf's %d does (leading white space, an optional sign,
// at least one digit, as many digits as follow), but refuses a value that does not fit a
// signed 32-bit integer instead of overflowing.
bool read_number(std::string_view text, size_t& pos, int32_t& out) {
  while (pos < text.size() && is_space(text[pos])) ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  const size_t first = pos;
  int64_t value = 0;
  for (; pos < text.size() && is_digit(text[pos]); ++pos) {
    value = value * 10 + (text[pos] - '0');
    if (value > limit) return false;
  }
  if (pos == first) return false;
  out = static_cast<int32_t>(negative ? -value : value);
  return true;
}

bool read_char(std::string_view text, size_t& pos, char expected) {
  if (pos >= text.size() || text[pos] != expected) return false;
  ++pos;
  return true;
}

struct Report {
  int32_t code = 0;
  int32_t x = 0;
  int32_t y = 0;
  char last = 0;  // the character after the third number
};

// "\e[<%d;%d;%d%c" read as the C library reads it, which stops at the first NUL byte.
bool parse(const std::string& raw, Report& r) {
  const std::string_view text(raw.c_str());
  size_t pos = 0;
  if (!read_char(text, pos, '\x1b') || !read_char(text, pos, '[') || !read_char(text, pos, '<'))
    return false;
  if (!read_number(text, pos, r.code) || !read_char(text, pos, ';')) return false;
  if (!read_number(text, pos, r.x) || !read_char(text, pos, ';')) return false;
  if (!read_number(text, pos, r.y) || pos >= text.size()) return false;
  r.last = text[pos];  // whatever follows it is ignored
  return true;
}

constexpr MouseButton button_of(uint32_t code) {
  switch (code & 3u) {
    case 0:
      return MouseButton::Left;
    case 1:
      return MouseButton::Middle;
    case 2:
      return MouseButton::Right;
    default:
      return MouseButton::None;
  }
}

}  // namespace

MouseInteraction::MouseInteraction(std::string raw) {
  Report r;
  if (!parse(raw, r)) return;
  valid = true;
  col = static_cast<uint64_t>(static_cast<int64_t>(r.x));
  row = static_cast<uint64_t>(static_cast<int64_t>(r.y));
  const uint32_t code = static_cast<uint32_t>(r.code);
  modifiers = ModifierKey((code & 4u) != 0, (code & 16u) != 0, (code & 8u) != 0);
  button = button_of(code);
  // Wheel codes are compared whole: a wheel step with a modifier held reads as a press.
  if (r.last == 'm') {
    event = EventType::ButtonRelease;
  } else if ((code & 32u) != 0) {
    event = EventType::Move;
  } else if (r.code == 65 || r.code == 64) {
    event = r.code == 65 ? EventType::ScrollDown : EventType::ScrollUp;
    button = MouseButton::None;
  } else {
    event = EventType::ButtonPress;
  }
}

bool MouseInteraction::match(EventType kind, MouseButton which, ModifierKey held) const {
  return valid && event == kind && button == which && modifiers == held;
}

bool MouseInteraction::match(uint64_t x1, uint64_t x2, uint64_t y1, uint64_t y2, EventType kind,
                             MouseButton which, ModifierKey held) const {
  return match(kind, which, held) && x1 <= col && col <= x2 && y1 <= row && row <= y2;
}

}  // namespace vexilo
