// The statics below run during this file's dynamic initialisation, which is the first of
// the program (this file is listed first): the constants they copy must already be built.
#include <gtest/gtest.h>

#include <string>

#include "core/border.hpp"
#include "core/constants.hpp"
#include "core/style.hpp"

namespace {

const vexilo::Style faint_copy = vexilo::Styles::faint;
const std::string enter_copy = vexilo::key::ENTER;
const std::string corner_copy = vexilo::Borders::rounded.top_left;

TEST(Startup, ConstantsExistBeforeTheFirstStaticOfAnyFile) {
  EXPECT_EQ(faint_copy, vexilo::Style(std::nullopt, std::nullopt, {vexilo::SGR::Faint}));
  EXPECT_EQ(enter_copy, "\n");
  EXPECT_EQ(corner_copy, "\u256d");
}

}  // namespace
