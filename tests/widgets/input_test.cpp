#include "widgets/input.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/color.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "support/block.hpp"
#include "support/escapes.hpp"

using namespace vexilo;
using golden::down;
using golden::left;
using golden::sgr;
using golden::up;

namespace {

// The blanking prefix: every row cleared, then back to the top-left cell.
std::string cleared(int w, int h) {
  std::string out;
  for (int i = 0; i < h; ++i) out += std::string(static_cast<size_t>(w), ' ') + left(w) + down(1);
  return out + up(h);
}

Input field(const std::string& value, const std::string& placeholder, uint32_t w, uint32_t h) {
  Input in(string(value), string(placeholder), Styles::none, Styles::faint);
  in.size(w, h);
  return in;
}

TEST(Input, UnsizedRendersNothing) {
  Input in(string("abc"), string("hint"), Styles::bold, Styles::faint);
  EXPECT_EQ(in.render(), "");
  EXPECT_EQ(in.width(3).render(), "");
  EXPECT_EQ(in.width(0).height(2).render(), "");
}

TEST(Input, NothingToShowLeavesTheBlankingUnstyled) {
  EXPECT_EQ(cleared(3, 2), "   \x1b[3D\x1b[1B   \x1b[3D\x1b[1B\x1b[2A");
  Input in(string(""), string(""), Styles::bold, Styles::faint);
  EXPECT_EQ(in.size(3, 2).render(), cleared(3, 2));
}

TEST(Input, OneRow) {
  EXPECT_EQ(field("abcdefghij", "", 5, 1).render(), cleared(5, 1) + "fghij");
  EXPECT_EQ(field("abc", "", 5, 1).render(), cleared(5, 1) + "abc");
  EXPECT_EQ(field("ab\ncd", "", 9, 1).render(), cleared(9, 1) + "ab\ncd");  // no break here
  EXPECT_EQ(field("", "abcdefghij", 5, 1).render(), sgr("2", cleared(5, 1) + "abcde" + left(5)));
}

TEST(Input, SeveralRows) {
  struct Case { const char* name; std::string value; uint32_t w, h; std::string drawn; };
  const Case cases[] = {
      {"full row opens the next", "abc", 3, 2, "abc" + down(1) + left(3)},
      {"last rows kept", "abcdef", 3, 2, "def" + down(1) + left(3)},
      {"short value", "ab", 3, 2, "ab"},
      {"rows wrap between words", "ab cd", 3, 3, "ab" + down(1) + left(2) + "cd"},
      {"newline starts a row", "a\nbc", 4, 3, "a" + down(1) + left(1) + "bc"},
      {"empty row after newline", "a\n\nb", 4, 3, "a" + down(1) + left(1) + down(1) + "b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(field(c.value, "", c.w, c.h).render(), cleared(static_cast<int>(c.w),
                                                             static_cast<int>(c.h)) + c.drawn)
        << c.name;
  }
}

TEST(Input, PlaceholderReturnsToTheCorner) {
  EXPECT_EQ(field("", "abcd efgh", 4, 3).render(),
            sgr("2", cleared(4, 3) + "abcd" + down(1) + left(4) + "efgh" + down(1) + left(4) +
                         up(2)));
  EXPECT_EQ(field("", "ab", 4, 3).render(), sgr("2", cleared(4, 3) + "ab" + left(2)));
}

TEST(Input, ShownStyleCoversTheWholeField) {
  Input in(string("ab"), string("hint"), Style(std::nullopt, Colors::Blue), Styles::faint);
  EXPECT_EQ(in.size(3, 1).render(), sgr("48;5;4", cleared(3, 1) + "ab"));
}

TEST(Input, SharesItsTexts) {
  string value("ab");
  string hint("type");
  Input in(value, hint, Styles::none, Styles::none);
  in.size(4, 1);
  value.assign("abc");
  EXPECT_EQ(in.render(), cleared(4, 1) + "abc");
  string copy = in.get_value();
  copy.assign("");
  EXPECT_EQ(in.render(), cleared(4, 1) + "type" + left(4));
  string other("xy");
  in.value(other);
  EXPECT_EQ(*value, "");  // the old text is released, not changed
  EXPECT_EQ(in.render(), cleared(4, 1) + "xy");
  EXPECT_EQ(&in.placeholder(string("p")).valueStyle(Styles::bold).placeholderStyle(Styles::none),
            &in);
}

TEST(Input, WiderThanAScreen) {
  EXPECT_EQ(field("ab", "", 70000, 1).render(), cleared(70000, 1) + "ab");
}

}  // namespace
