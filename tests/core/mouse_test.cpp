#include "core/mouse.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

using vexilo::EventType;
using vexilo::ModifierKey;
using vexilo::MouseButton;
using vexilo::MouseInteraction;
namespace Modifiers = vexilo::Modifiers;

namespace {

struct Decoded {
  const char* name;
  std::string raw;
  bool valid;
  uint64_t col;
  uint64_t row;
  EventType event;
  MouseButton button;
  ModifierKey modifiers;
};

constexpr ModifierKey none{};
constexpr ModifierKey shift{true, false, false};
constexpr ModifierKey control{false, true, false};
constexpr ModifierKey option{false, false, true};
constexpr ModifierKey all{true, true, true};

Decoded invalid(const char* name, std::string raw) {
  return {name, std::move(raw), false, 0, 0, EventType::Move, MouseButton::None, none};
}

Decoded press(const char* name, std::string raw, uint64_t col, uint64_t row,
              MouseButton b = MouseButton::Left, ModifierKey m = none) {
  return {name, std::move(raw), true, col, row, EventType::ButtonPress, b, m};
}

class Decoding : public testing::TestWithParam<Decoded> {};

TEST_P(Decoding, GivesTheFields) {
  const Decoded& d = GetParam();
  const MouseInteraction mi(d.raw);
  EXPECT_EQ(mi.valid, d.valid);
  EXPECT_EQ(mi.col, d.col);
  EXPECT_EQ(mi.row, d.row);
  EXPECT_EQ(mi.event, d.event);
  EXPECT_EQ(mi.button, d.button);
  EXPECT_EQ(mi.modifiers, d.modifiers);
}

using B = MouseButton;
using E = EventType;

INSTANTIATE_TEST_SUITE_P(
    Reports, Decoding,
    testing::Values(
        press("LeftPress", "\x1b[<0;10;5M", 10, 5),
        Decoded{"LeftRelease", "\x1b[<0;10;5m", true, 10, 5, E::ButtonRelease, B::Left, none},
        press("MiddlePress", "\x1b[<1;1;1M", 1, 1, B::Middle),
        press("RightPress", "\x1b[<2;80;24M", 80, 24, B::Right),
        Decoded{"NoButtonRelease", "\x1b[<3;7;9m", true, 7, 9, E::ButtonRelease, B::None, none},
        Decoded{"MoveWithLeft", "\x1b[<32;4;4M", true, 4, 4, E::Move, B::Left, none},
        Decoded{"MoveWithoutButton", "\x1b[<35;4;4M", true, 4, 4, E::Move, B::None, none},
        Decoded{"WheelUp", "\x1b[<64;3;3M", true, 3, 3, E::ScrollUp, B::None, none},
        Decoded{"WheelDown", "\x1b[<65;3;3M", true, 3, 3, E::ScrollDown, B::None, none},
        Decoded{"WheelCodeReleased", "\x1b[<64;3;3m", true, 3, 3, E::ButtonRelease, B::Left, none},
        press("WheelWithShiftIsAPress", "\x1b[<68;3;3M", 3, 3, B::Left, shift),
        press("WheelDownWithShiftIsAPress", "\x1b[<69;3;3M", 3, 3, B::Middle, shift),
        press("Control", "\x1b[<16;2;2M", 2, 2, B::Left, control),
        press("Option", "\x1b[<8;2;2M", 2, 2, B::Left, option),
        press("AllModifiers", "\x1b[<28;2;2M", 2, 2, B::Left, all),
        press("AnyFinalCharacter", "\x1b[<0;10;5x", 10, 5),
        press("TrailingTextIgnored", "\x1b[<0;10;5Mabc", 10, 5),
        press("NegativeColumnWraps", "\x1b[<0;-1;5M", 18446744073709551615u, 5),
        invalid("NoFinalCharacter", "\x1b[<0;10;5"),
        invalid("NoLessThan", "\x1b[0;10;5M"),
        invalid("Empty", ""),
        invalid("Letters", "abc"),
        // The C library's reading of %d: white space before a number, a sign, leading zeros.
        press("SpaceBeforeNumbers", "\x1b[< 0;\t10;\n 5M", 10, 5),
        press("PlusSigns", "\x1b[<+0;+10;+5M", 10, 5),
        press("LeadingZeros", "\x1b[<0000;00000000000000000000010;05M", 10, 5),
        press("MinusZero", "\x1b[<-0;10;5M", 10, 5),
        Decoded{"NegativeCodeKeepsItsBits", "\x1b[<-1;1;1M", true, 1, 1, E::Move, B::None, all},
        press("FinalCharacterMayBeSpace", "\x1b[<0;10;5 ", 10, 5),
        press("DigitsAreGreedy", "\x1b[<0;10;55M", 10, 55),
        invalid("SpaceBeforeSeparator", "\x1b[<0 ;10;5M"),
        invalid("SignWithoutDigits", "\x1b[<0;-;5M"),
        invalid("SpaceAfterSign", "\x1b[<0;- 1;5M"),
        invalid("HexIsNotDecimal", "\x1b[<0x1;10;5M"),
        invalid("MissingNumber", "\x1b[<0;;5M"),
        // The C library reads the text up to its first NUL byte.
        invalid("NulBeforeFinal", std::string("\x1b[<0;10;5\0M", 11)),
        Decoded{"NulAfterFinal", std::string("\x1b[<0;10;5m\0", 11), true, 10, 5, E::ButtonRelease,
                B::Left, none},
        // Numbers outside the signed 32-bit range make the report unreadable.
        press("LargestColumn", "\x1b[<0;2147483647;1M", 2147483647, 1),
        press("SmallestColumn", "\x1b[<0;-2147483648;1M", 18446744071562067968u, 1),
        invalid("ColumnTooLarge", "\x1b[<0;2147483648;1M"),
        invalid("ColumnTooSmall", "\x1b[<0;-2147483649;1M"),
        invalid("CodeTooLarge", "\x1b[<4294967296;1;1M"),
        invalid("RowFarTooLarge", "\x1b[<0;1;99999999999999999999999999M")),
    [](const auto& param_info) { return param_info.param.name; });

// Where the C library's behaviour is defined (every number in range), ours is the same.
TEST(MouseInteraction, AgreesWithTheCLibraryForReadableNumbers) {
  const char* texts[] = {"\x1b[<0;10;5M",  "\x1b[< +7;\v-3;\f+0~",
                         "\x1b[<12;3",     "\x1b[<1;2;3",
                         "\x1b[<1;2;3m",   "\x1b[<;1;2M",
                         "\x1b[<\r\n1;2;3M", "\x1b[>1;2;3M",
                         "\x1b[<1;2;-A",   "\x1b[<-2147483648;2147483647;0Q"};
  for (const char* text : texts) {
    int b = 0, x = 0, y = 0;
    char c = 0;
    const bool read_all = std::sscanf(text, "\x1b[<%d;%d;%d%c", &b, &x, &y, &c) == 4;
    const MouseInteraction mi(text);
    EXPECT_EQ(mi.valid, read_all) << text;
    if (!read_all) continue;
    EXPECT_EQ(mi.col, static_cast<uint64_t>(static_cast<int64_t>(x))) << text;
    EXPECT_EQ(mi.row, static_cast<uint64_t>(static_cast<int64_t>(y))) << text;
    EXPECT_EQ(mi.event == EventType::ButtonRelease, c == 'm') << text;
  }
}

TEST(MouseInteraction, MatchComparesEveryPartExactly) {
  const MouseInteraction left(std::string("\x1b[<0;10;5M"));
  EXPECT_TRUE(left.match(E::ButtonPress, B::Left, Modifiers::None_));
  EXPECT_FALSE(left.match(E::ButtonPress, B::None, Modifiers::None_));
  EXPECT_FALSE(left.match(E::ButtonPress, B::Left, Modifiers::Shift));
  EXPECT_FALSE(left.match(E::ButtonRelease, B::Left, Modifiers::None_));
  EXPECT_TRUE(MouseInteraction("\x1b[<64;3;3M").match(E::ScrollUp, B::None, Modifiers::None_));
  EXPECT_TRUE(MouseInteraction("\x1b[<28;1;1M")
                  .match(E::ButtonPress, B::Left, ModifierKey(true, true, true)));
}

TEST(MouseInteraction, MatchInARectangleIncludesBothEnds) {
  const MouseInteraction left(std::string("\x1b[<0;10;5M"));
  const auto at = [&](uint64_t x1, uint64_t x2, uint64_t y1, uint64_t y2) {
    return left.match(x1, x2, y1, y2, E::ButtonPress, B::Left, Modifiers::None_);
  };
  EXPECT_TRUE(at(10, 10, 5, 5));
  EXPECT_TRUE(at(1, 80, 1, 24));
  EXPECT_FALSE(at(1, 9, 1, 9));
  EXPECT_FALSE(at(11, 20, 1, 9));
  EXPECT_FALSE(at(1, 80, 6, 9));
  EXPECT_FALSE(at(20, 1, 1, 9));  // an empty rectangle holds nothing
  EXPECT_FALSE(left.match(10, 10, 5, 5, E::ButtonPress, B::Right, Modifiers::None_));
  // Columns are compared unsigned: a wrapped negative column lies beyond every window.
  const MouseInteraction wrapped(std::string("\x1b[<0;-1;5M"));
  EXPECT_FALSE(wrapped.match(1, 1000, 1, 1000, E::ButtonPress, B::Left, Modifiers::None_));
  EXPECT_TRUE(wrapped.match(1, UINT64_MAX, 5, 5, E::ButtonPress, B::Left, Modifiers::None_));
}

TEST(MouseInteraction, AnInvalidReportMatchesNothing) {
  const MouseInteraction bad(std::string("abc"));
  EXPECT_FALSE(bad.match(E::Move, B::None, Modifiers::None_));
  EXPECT_FALSE(bad.match(0, UINT64_MAX, 0, UINT64_MAX, E::Move, B::None, Modifiers::None_));
}

TEST(ModifierKey, PresetsAreConstantsAndCompareFlagByFlag) {
  static_assert(Modifiers::None_ == ModifierKey());
  static_assert(Modifiers::Shift == ModifierKey(true, false, false));
  static_assert(Modifiers::Control == ModifierKey(false, true, false));
  static_assert(Modifiers::Option == ModifierKey(false, false, true));
  EXPECT_FALSE(Modifiers::Shift == Modifiers::Control);
  EXPECT_FALSE(Modifiers::Control == Modifiers::Option);
}

}  // namespace
