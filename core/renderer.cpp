#include "core/renderer.hpp"

#include <cstring>
#include <vector>

namespace vexilo {
namespace {

constexpr char reset[] = "\x1b[0m";
constexpr size_t reset_size = sizeof(reset) - 1;

// Removing every "\e[0m" until none is left, including those that a removal forms from the
// bytes around it. The pattern cannot overlap itself, so the result is the same whichever
// occurrence goes first; a single pass that drops a reset as soon as the output ends in one
// reaches it in linear time.
std::string without_resets(const std::string& text) {
  std::string body;
  body.reserve(text.size());
  for (char c : text) {
    body.push_back(c);
    if (c == 'm' && body.size() >= reset_size &&
        std::memcmp(body.data() + body.size() - reset_size, reset, reset_size) == 0) {
      body.resize(body.size() - reset_size);
    }
  }
  return body;
}

int level(uint8_t v) {
  if (v < 48) return 0;
  if (v < 115) return 1;
  return (v - 35) / 40;
}

// The 6x6x6 cube of the palette; the grey ramp is never chosen.
int cube(const Color& c) { return 16 + 36 * level(c.value) + 6 * level(c.g) + level(c.b); }

void add_color(std::vector<int>& params, int base, const Color& c, ColorMode capability) {
  if (capability != ColorMode::ANSI256 && capability != ColorMode::TRUECOLOR) return;
  if (c.mode == ColorMode::ANSI256) {
    params.insert(params.end(), {base, 5, c.value});
  } else if (c.mode == ColorMode::TRUECOLOR) {
    if (capability == ColorMode::TRUECOLOR) {
      params.insert(params.end(), {base, 2, c.value, c.g, c.b});
    } else {
      params.insert(params.end(), {base, 5, cube(c)});
    }
  }
}

std::vector<int> parameters(const Style& style, ColorMode capability) {
  std::vector<int> params;
  if (capability != ColorMode::ASCII) {
    for (SGR a : style.Attributes()) params.push_back(static_cast<int>(a));
  }
  if (style.Foreground()) add_color(params, 38, *style.Foreground(), capability);
  if (style.Background()) add_color(params, 48, *style.Background(), capability);
  return params;
}

}  // namespace

std::string Renderer::render(const std::string& text, const Style& style) const {
  if (style == Styles::none) return text;
  const std::vector<int> params = parameters(style, color_capability);
  if (params.empty()) return text;
  std::string out = "\x1b[";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i != 0) out += ';';
    out += std::to_string(params[i]);
  }
  out += 'm';
  out += without_resets(text);
  out += reset;
  return out;
}

}  // namespace vexilo
