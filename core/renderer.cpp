#include "core/renderer.hpp"

#include <cassert>
#include <charconv>
#include <cstring>

#include "core/bytes16.hpp"

namespace vexilo {
namespace {

constexpr char reset[] = "\x1b[0m";
constexpr size_t reset_size = sizeof(reset) - 1;

int level(uint8_t v) {
  if (v < 48) return 0;
  if (v < 115) return 1;
  return (v - 35) / 40;
}

// The 6x6x6 cube of the palette; the grey ramp is never chosen.
int cube(const Color& c) { return 16 + 36 * level(c.value) + 6 * level(c.g) + level(c.b); }

// Parameters written in decimal straight into the output, ";" between two of them.
class Parameters {
 public:
  explicit Parameters(std::string& target) : out(target) {}

  void add(int value) {
    out.append(first ? "\x1b[" : ";");
    first = false;
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
  }
  bool any() const { return !first; }

 private:
  std::string& out;
  bool first = true;
};

void add_color(Parameters& params, int base, const Color& c, ColorMode capability) {
  if (capability != ColorMode::ANSI256 && capability != ColorMode::TRUECOLOR) return;
  if (c.mode == ColorMode::ANSI256) {
    for (int p : {base, 5, int{c.value}}) params.add(p);
  } else if (c.mode == ColorMode::TRUECOLOR) {
    if (capability == ColorMode::TRUECOLOR) {
      for (int p : {base, 2, int{c.value}, int{c.g}, int{c.b}}) params.add(p);
    } else {
      for (int p : {base, 5, cube(c)}) params.add(p);
    }
  }
}

// Appends "\e[" params "m" and tells whether there was any parameter; appends nothing when
// there was none.
bool append_prefix(std::string& out, const Style& style, ColorMode capability) {
  if (style == Styles::none) return false;
  Parameters params(out);
  if (capability != ColorMode::ASCII) {
    for (SGR a : style.Attributes()) params.add(static_cast<int>(a));
  }
  if (style.Foreground()) add_color(params, 38, *style.Foreground(), capability);
  if (style.Background()) add_color(params, 48, *style.Background(), capability);
  if (params.any()) out += 'm';
  return params.any();
}

// Whether a row-sized piece holds no escape, looked at sixteen bytes at a time without a call
// (the last block overlapping the one before): most rows of a text hold none. Longer pieces
// go straight to find_reset.
bool short_and_plain(std::string_view s) {
  constexpr size_t short_piece = 256;
  if (s.size() > short_piece) return false;
  if (s.size() < bytes16) return s.find('\x1b') == std::string_view::npos;
  Bytes16 found{};
  for (size_t i = 0; i + bytes16 < s.size(); i += bytes16) found |= load16(s.data() + i) == '\x1b';
  found |= load16(s.data() + s.size() - bytes16) == '\x1b';
  return !any_negative(found);
}

// The first "\e[0m" in s from `from` on, or the length of s.
size_t find_reset(std::string_view s, size_t from) {
  while (from < s.size()) {
    const void* esc = std::memchr(s.data() + from, '\x1b', s.size() - from);
    if (esc == nullptr) break;
    const auto at = static_cast<size_t>(static_cast<const char*>(esc) - s.data());
    if (s.size() - at >= reset_size && std::memcmp(s.data() + at, reset, reset_size) == 0) {
      return at;
    }
    from = at + 1;
  }
  return s.size();
}

}  // namespace

Renderer::Writer::Writer(std::string& target, const Renderer& renderer, const Style& style)
    : out(target),
      body_start(0),
      wraps(append_prefix(target, style, renderer.color_capability)) {
  body_start = out.size();
}

// A reset that the coming bytes complete must begin in the body's last three bytes.
bool Renderer::Writer::reset_may_follow() const {
  const size_t body = out.size() - body_start;
  if (body == 0) return false;
  const char* end = out.data() + out.size();
  switch (end[-1]) {
    case '\x1b':
      return true;
    case '[':
      return body >= 2 && end[-2] == '\x1b';
    case '0':
      return body >= 3 && end[-3] == '\x1b' && end[-2] == '[';
    default:
      return false;
  }
}

void Renderer::Writer::push_checked(char c) {
  out.push_back(c);
  if (out.size() - body_start >= reset_size &&
      std::memcmp(out.data() + out.size() - reset_size, reset, reset_size) == 0) {
    out.resize(out.size() - reset_size);
  }
}

// Removing every "\e[0m" until none is left, those that a removal forms from the bytes around
// it included, is what appending byte by byte and dropping a reset as soon as the body ends in
// one does. Only the bytes right after the body's end, or after a removal, can join older ones
// into a reset, and only while the body ends in the start of one; past them the next reset
// lies wholly in the piece, so the bytes up to it are copied at once.
void Renderer::Writer::text(std::string_view piece) {
  if (!wraps || (short_and_plain(piece) && !reset_may_follow())) {
    out.append(piece);
    return;
  }
  size_t i = 0;
  while (i < piece.size()) {
    if (reset_may_follow()) {
      push_checked(piece[i++]);
      continue;
    }
    const size_t at = find_reset(piece, i);
    out.append(piece.substr(i, at - i));
    i = at + reset_size;
  }
}

void Renderer::Writer::layout(std::string_view piece) {
  assert(piece.find('m') == std::string_view::npos);
  out.append(piece);
}

void Renderer::Writer::spaces(size_t count) {
  if (count != 0) out.append(count, ' ');
}

void Renderer::Writer::finish() {
  if (wraps) out.append(reset, reset_size);
}

std::string Renderer::render(const std::string& text, const Style& style) const {
  std::string out;
  if (style != Styles::none) out.reserve(text.size() + 32);
  Writer styled(out, *this, style);
  styled.text(text);
  styled.finish();
  return out;
}

}  // namespace vexilo
