#include "widgets/progress_bar.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/ansi.hpp"
#include "core/constants.hpp"
#include "core/size.hpp"
#include "core/style.hpp"
#include "core/terminal.hpp"

namespace vexilo {
namespace {

// Truncated toward zero and held within +-max_extent, so that a huge or infinite fraction
// draws a bounded bar and never reaches an out-of-range conversion; not a number fills none.
int64_t filled_count(uint32_t width, float decimal) {
  const float product = static_cast<float>(width) * decimal;  // rounded to 32 bits, as stored
  if (std::isnan(product)) return 0;
  const auto limit = static_cast<float>(max_extent);
  return static_cast<int64_t>(std::clamp(product, -limit, limit));
}

std::string cells(const std::string& glyph, int64_t count, Color color) {
  return renderer.render(repeat(glyph, static_cast<int32_t>(std::max<int64_t>(count, 0))),
                         Style(color, std::nullopt));
}

}  // namespace

ProgressBar::ProgressBar(uint32_t w, float fraction, Color filled, Color unfilled)
    : width(w), decimal(fraction), foreground(filled), background(unfilled) {}

std::string ProgressBar::render() {
  const uint32_t w = clamp_extent(width);
  const int64_t full = filled_count(w, decimal);
  const int64_t light = std::min<int64_t>(w - full, max_extent);
  return cells(unicode::FULL_SHADE, full, foreground) +
         cells(unicode::LIGHT_SHADE, light, background);
}

}  // namespace vexilo
