#include <gtest/gtest.h>

#include "core/style.hpp"
#include "core/style_map.hpp"

using vexilo::Color;
using vexilo::SGR;
using vexilo::Style;
using vexilo::StyleMap;

namespace {

TEST(Style, EqualityIsMemberWiseAndOrdered) {
  const Style bf(std::nullopt, std::nullopt, {SGR::Bold, SGR::Faint});
  EXPECT_EQ(bf, Style(std::nullopt, std::nullopt, {SGR::Bold, SGR::Faint}));
  EXPECT_NE(bf, Style(std::nullopt, std::nullopt, {SGR::Faint, SGR::Bold}));
  EXPECT_NE(bf, Style(std::nullopt, std::nullopt, {SGR::Bold, SGR::Faint, SGR::Bold}));
  EXPECT_NE(Style(std::nullopt, std::nullopt), Style(Color(1), std::nullopt));
  EXPECT_NE(Style(std::nullopt, Color(1)), Style(std::nullopt, std::nullopt));
  EXPECT_NE(Style(Color(9), std::nullopt), Style(Color(9, 0, 0), std::nullopt));
  EXPECT_EQ(Style(Color(9), Color(1, 2, 3)), Style(Color(9), Color(1, 2, 3)));
}

TEST(Style, EmptyStylesEqualNone) {
  EXPECT_EQ(Style(), vexilo::Styles::none);
  EXPECT_EQ(Style(std::nullopt, std::nullopt, {}), vexilo::Styles::none);
  EXPECT_EQ(vexilo::Styles::bold, Style(std::nullopt, std::nullopt, {SGR::Bold}));
  EXPECT_EQ(vexilo::Styles::faint, Style(std::nullopt, std::nullopt, {SGR::Faint}));
}

TEST(StyleMap, AtInsertsAnEmptyStyleOnceAndKeepsItsAddress) {
  StyleMap map({{"title", vexilo::Styles::bold}});
  EXPECT_EQ(map.at("title"), vexilo::Styles::bold);
  Style& fresh = map.at("");
  EXPECT_EQ(fresh, vexilo::Styles::none);
  for (int i = 0; i < 100; ++i) map.at("name" + std::to_string(i));  // the tree grows
  EXPECT_EQ(&map.at(""), &fresh);
  fresh = vexilo::Styles::faint;
  EXPECT_EQ(map.at(""), vexilo::Styles::faint);
}

}  // namespace
