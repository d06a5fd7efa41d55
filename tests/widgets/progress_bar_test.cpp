#include "widgets/progress_bar.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/color.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::copies;
using golden::sgr;

namespace {

const std::string full = "\u2588";
const std::string light = "\u2591";

// Red (palette 9) for the filled cells, blue (palette 4) for the rest.
std::string bar(int filled, int unfilled) {
  return sgr("38;5;9", copies(full, filled)) + sgr("38;5;4", copies(light, unfilled));
}

struct Case {
  const char* name;
  uint32_t width;
  float decimal;
  int filled, unfilled;
};

class Fill : public testing::TestWithParam<Case> {};

TEST_P(Fill, Cells) {
  const Case& c = GetParam();
  EXPECT_EQ(ProgressBar(c.width, c.decimal, Colors::Red, Colors::Blue).render(),
            bar(c.filled, c.unfilled));
}

INSTANTIATE_TEST_SUITE_P(
    ProgressBar, Fill,
    testing::Values(Case{"half", 10, 0.5f, 5, 5},
                    // 0.29f is just below 0.29; the product rounded to 32 bits is exactly 29,
                    // where a 64-bit product would truncate to 28.
                    Case{"product_in_32_bits", 100, 0.29f, 29, 71}, Case{"empty", 10, 0.0f, 0, 10},
                    Case{"full", 10, 1.0f, 10, 0}, Case{"overfull", 10, 1.5f, 15, 0},
                    Case{"negative", 10, -0.5f, 0, 15},
                    Case{"truncated_toward_zero", 10, 0.39f, 3, 7},
                    Case{"not_a_number", 4, std::numeric_limits<float>::quiet_NaN(), 0, 4},
                    Case{"zero_width", 0, 0.5f, 0, 0},
                    // Past what a terminal shows, still exact.
                    Case{"overfull_past_a_screen", 10, 10000.0f, 100000, 0},
                    Case{"wider_than_a_screen", 100000, 0.5f, 50000, 50000},
                    Case{"far_below_zero", 10, -10000.0f, 0, 100010},
                    // Past the signed 32-bit range: the bar exactly full, or exactly empty.
                    Case{"infinite", 20, std::numeric_limits<float>::infinity(), 20, 0},
                    Case{"product_past_the_range", 20, 1e30f, 20, 0},
                    Case{"product_just_past_the_range", 2, 1073741824.0f, 2, 0},
                    Case{"product_past_the_range_below_zero", 20, -1e30f, 0, 20},
                    Case{"minus_infinity", 20, -std::numeric_limits<float>::infinity(), 0, 20}),
    [](const testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

}  // namespace
