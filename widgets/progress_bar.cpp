#include "widgets/progress_bar.hpp"

#include <cmath>
#include <optional>

#include "core/ansi.hpp"
#include "core/constants.hpp"
#include "core/size.hpp"
#include "core/style.hpp"
#include "core/tty/terminal.hpp"

namespace vexilo {
namespace {

// Truncated toward zero. A product past the signed 32-bit range would ask for billions of
// glyphs that no caller means: a huge fraction (infinity included) fills the bar exactly, a
// huge negative one leaves it empty. Not a number fills none.
int64_t filled_count(uint32_t width, float decimal) {
  const float product = static_cast<float>(width) * decimal;  // rounded to 32 bits, as stored
  if (std::isnan(product)) return 0;
  constexpr float limit = 2147483648.0f;  // 2^31, exact in a float
  if (product >= limit) return width;
  if (product <= -limit) return 0;
  return static_cast<int64_t>(product);
}

// `count` glyphs in one colour; none for a count of 0 or less, as many as a repeat can give
// for one beyond that.
std::string cells(const std::string& glyph, int64_t count, Color color) {
  return renderer.render(repeat(glyph, saturated<int32_t>(count)), Style(color, std::nullopt));
}

}  // namespace

ProgressBar::ProgressBar(uint32_t w, float fraction, Color filled, Color unfilled)
    : width(w), decimal(fraction), foreground(filled), background(unfilled) {}

std::string ProgressBar::render() {
  const int64_t full = filled_count(width, decimal);
  return cells(unicode::FULL_SHADE, full, foreground) +
         cells(unicode::LIGHT_SHADE, int64_t{width} - full, background);
}

}  // namespace vexilo
