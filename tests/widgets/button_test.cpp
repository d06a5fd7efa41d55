#include "widgets/button.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/string.hpp"
#include "core/style.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::sgr;

namespace {

struct Case {
  const char* name;
  std::string label;
  uint32_t width;
  std::string shown;
};

class Fit : public testing::TestWithParam<Case> {};

TEST_P(Fit, Label) {
  const Case& c = GetParam();
  Button button(string(c.label), Styles::none, Styles::faint);
  EXPECT_EQ(button.width(c.width).render(), sgr("2", c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Button, Fit,
    testing::Values(Case{"exact", "ok", 2, "ok"}, Case{"even_surplus", "ok", 6, "  ok  "},
                    Case{"odd_surplus_goes_right", "ok", 5, " ok  "},
                    Case{"cut_with_ellipsis", "cancel", 4, "can\u2026"},
                    Case{"width_one_is_the_ellipsis", "cancel", 1, "\u2026"},
                    Case{"empty_label", "", 3, "   "},
                    Case{"two_byte_label_in_one_column", "\u00e9", 1, "\u2026"},
                    // Widths count bytes: "é" takes two of the four.
                    Case{"bytes_not_columns", "\u00e9", 4, " \u00e9 "},
                    Case{"width_zero", "yes", 0, ""}, Case{"width_zero_empty_label", "", 0, ""},
                    // A plain cut after 3 bytes would end inside the second "é"; the partial
                    // character goes, so the result stays valid UTF-8.
                    Case{"cut_keeps_characters_whole", "a\u00e9\u00e9b", 4, "a\u00e9\u2026"},
                    Case{"cut_before_a_long_character", "ab\u2713\u2713", 5, "ab\u2026"},
                    Case{"cut_at_a_character_boundary", "a\u00e9bcd", 4, "a\u00e9\u2026"}),
    [](const testing::TestParamInfo<Case>& c) { return std::string(c.param.name); });

TEST(Button, FocusPicksTheStyle) {
  Button button(string("ok"), Styles::bold, Styles::faint);
  button.width(2);
  EXPECT_EQ(button.render(), sgr("2", "ok"));
  button.focus();
  EXPECT_EQ(button.render(), sgr("1", "ok"));
  button.blur();
  EXPECT_EQ(button.render(), sgr("2", "ok"));
  button.focus_style(Styles::faint).blur_style(Styles::bold).focus();
  EXPECT_EQ(button.render(), sgr("2", "ok"));
}

TEST(Button, LabelIsShared) {
  string label("ok");
  Button button(label, Styles::none, Styles::none);
  button.width(4);
  label.assign("yes");
  EXPECT_EQ(button.render(), "yes ");
}

TEST(Button, WiderThanAScreen) {
  Button button(string("ok"), Styles::none, Styles::none);
  const std::string side(34999, ' ');
  EXPECT_EQ(button.width(70000).render(), side + "ok" + side);
}

}  // namespace
