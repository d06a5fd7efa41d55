/*
 * Checks the ANSI measures and builders: the visible length of a text, the byte lengths of the
 * front and the back that hold a given count of visible characters, the cursor and colour
 * sequences, the 256-colour swatch and two diagnostic strings. Fixed cases pin the edges. A slow
 * byte-by-byte walk then serves as the reference that random texts compare the fast measures
 * against.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/ansi.hpp"

using namespace vexilo;

namespace {

const std::string red = "\x1b[31m";  // five bytes
const std::string reset = "\x1b[0m";

TEST(Ansi, VisibleLength) {
  struct Case { const char* name; std::string text; size_t expected; };
  // A visible character is one code point outside escapes. An escape starts only at ESC followed
  // by '[', so a bare or trailing ESC counts as a character, and an unfinished sequence hides all
  // that follows it.
  const Case cases[] = {
      {"accented", "h\u00e9llo", 5},
      {"styled", red + "abc" + reset, 3},
      {"unterminated hides the rest", "ab\x1b[12", 2},
      {"esc without bracket", "\x1b" "7", 2},
      {"trailing lone esc", "a\x1b", 2},
      {"empty", "", 0},
      {"controls count", "a\n\tb", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(visible_length(c.text), c.expected) << c.name;
}

TEST(Ansi, MaxVisibleLength) {
  const std::string styled = red + "ab" + reset;  // 11 bytes
  // With n=1 the front is the 5 escape bytes plus 'a', 6 bytes. When the front holds every visible
  // character it also takes the trailing escapes, so n=2 gives all 11 bytes, reset included. With
  // n=0 it is 0 bytes, even with an escape before the first character.
  EXPECT_EQ(max_visible_length(styled, 1), 6u);
  EXPECT_EQ(max_visible_length(styled, 2), 11u);
  EXPECT_EQ(max_visible_length(styled, 0), 0u);
  EXPECT_EQ(max_visible_length("abc", 2), 2u);
  EXPECT_EQ(max_visible_length("ab\x1b[12", 1), 1u);
  EXPECT_EQ(max_visible_length("ab\x1b[12", 2), 6u);
  EXPECT_EQ(max_visible_length("", 3), 0u);
  EXPECT_EQ(max_visible_length("h\u00e9llo", 2), 3u);
}

TEST(Ansi, ReverseMaxVisibleLength) {
  // The back takes a trailing escape after its characters, so 'b' plus the 4-byte reset is 5. It
  // takes no escape in front of the first character: asking for 5 of red plus "abc" gives 3. Both
  // n=0 and a text with nothing visible give the whole length.
  EXPECT_EQ(reverse_max_visible_length("ab" + reset, 1), 5u);
  EXPECT_EQ(reverse_max_visible_length(red + "abc", 2), 2u);
  EXPECT_EQ(reverse_max_visible_length(red + "abc", 5), 3u);
  EXPECT_EQ(reverse_max_visible_length("abc", 5), 3u);
  EXPECT_EQ(reverse_max_visible_length(red + "abc", 0), 8u);
  EXPECT_EQ(reverse_max_visible_length("\x1b[", 1), 2u);
  EXPECT_EQ(reverse_max_visible_length(red, 1), 5u);  // nothing visible: the whole text
  EXPECT_EQ(reverse_max_visible_length("", 2), 0u);
  EXPECT_EQ(reverse_max_visible_length("a\u00e9", 1), 2u);
}

TEST(Ansi, Builders) {
  // A cursor move of zero gives nothing, and repeat gives nothing for a count of zero or below. fg
  // and bg use the palette form for one number and the RGB form for three.
  EXPECT_EQ(curs_up(0), "");
  EXPECT_EQ(curs_up(3), "\x1b[3A");
  EXPECT_EQ(curs_down(2), "\x1b[2B");
  EXPECT_EQ(curs_right(12), "\x1b[12C");
  EXPECT_EQ(curs_left(-2), "\x1b[-2D");
  EXPECT_EQ(repeat("ab", 3), "ababab");
  EXPECT_EQ(repeat("ab", 0), "");
  EXPECT_EQ(repeat("ab", -1), "");
  EXPECT_EQ(ansi::fg(5), "\x1b[38;5;5m");
  EXPECT_EQ(ansi::fg(1, 2, 3), "\x1b[38;2;1;2;3m");
  EXPECT_EQ(ansi::bg(255), "\x1b[48;5;255m");
  EXPECT_EQ(ansi::bg(0, 10, 200), "\x1b[48;2;0;10;200m");
}

// One tile is a palette background, then the number right-aligned in four columns, then a reset.
// Tile 7 has three spaces before the digit and tile 255 has one.
std::string tile(int i) {
  std::string number = std::to_string(i);
  return "\x1b[48;5;" + number + "m" + std::string(4 - number.size(), ' ') + number + reset;
}

// The argument is tiles per row, and a newline follows only a full row. With 0 or more than 256
// the tiles run unbroken. With 3, the first 255 tiles make 85 rows with a newline each, and tile
// 255 ends the text alone. With 256 or 16 the text ends on a newline.
TEST(Ansi, ColorSwatch) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += tile(i);
  EXPECT_EQ(color_swatch(0), all);
  EXPECT_EQ(color_swatch(300), all);
  EXPECT_NE(color_swatch(0).find(tile(7)), std::string::npos);
  EXPECT_EQ(tile(7), "\x1b[48;5;7m   7\x1b[0m");

  const std::string three = color_swatch(3);
  EXPECT_EQ(three.substr(0, tile(0).size() + tile(1).size() + tile(2).size() + 1),
            tile(0) + tile(1) + tile(2) + "\n");
  EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 85);
  EXPECT_TRUE(three.ends_with(tile(254) + "\n" + tile(255)));
  EXPECT_EQ(color_swatch(256), all + "\n");
  const std::string sixteen = color_swatch(16);
  EXPECT_EQ(std::count(sixteen.begin(), sixteen.end(), '\n'), 16);
  EXPECT_TRUE(sixteen.ends_with("\n"));
}

TEST(Ansi, SgrFeaturesAndInpmap) {
  std::string expected;
  for (int a = 0; a <= 9; ++a) expected += "\x1b[" + std::to_string(a) + "mHello\x1b[0m\n";
  EXPECT_EQ(test_sgr_features(), expected);
  EXPECT_EQ(inpmap("A\x1b"), "65 27 ");
  EXPECT_EQ(inpmap("\u00e9"), "-61 -87 ");
  EXPECT_EQ(inpmap(""), "");
}

}  // namespace

namespace {

// Where the walk goes on after the escape sequence starting at byte i; i itself when none
// starts there.
size_t past_escape_slowly(const std::string& s, size_t i) {
  // The sequence ends one past the first byte from 0x40 to 0x7e. An unfinished one returns one
  // past the end, which still stops the callers' loops.
  if (s[i] != '\x1b' || i + 1 >= s.size() || s[i + 1] != '[') return i;
  size_t j = i + 2;
  while (j < s.size() && !(s[j] >= 0x40 && s[j] <= 0x7e)) ++j;
  return j + 1;
}

// The measure walked one byte at a time, as directly as it can be said.
size_t visible_length_slowly(const std::string& s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size();) {
    if (const size_t next = past_escape_slowly(s, i); next != i) {
      i = next;
      continue;
    }
    // Each byte that is not a UTF-8 continuation byte counts, so stray 0x80 bytes count nothing.
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++count;
    ++i;
  }
  return count;
}

// Where the (n+1)-th visible character starts, walked one byte at a time; the length when
// there is none.
size_t max_visible_length_slowly(const std::string& s, size_t n) {
  if (n == 0) return 0;
  size_t seen = 0;
  for (size_t i = 0; i < s.size();) {
    if (const size_t next = past_escape_slowly(s, i); next != i) {
      i = next;
      continue;
    }
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && seen++ == n) return i;
    ++i;
  }
  return s.size();
}

// Short texts for the edges, long ones for the scans that take sixteen bytes at a time.
TEST(Ansi, MeasuresAgreeWithAByteWalkOnRandomTexts) {
  std::mt19937 rng(7);
  const std::string pieces[] = {"a", " ", "\u00e9", "\u2713", "\x1b", "[", "\x1b[1m", "m", "\n",
                                "\x80", "3", "plain words ", "\x80\x80\x80\x80\x80"};
  for (int round = 0; round < 4000; ++round) {
    const size_t most = round % 2 == 0 ? 20 : 300;
    std::string text;
    for (size_t i = rng() % most; i > 0; --i) text += pieces[rng() % std::size(pieces)];
    const size_t length = visible_length_slowly(text);
    ASSERT_EQ(visible_length(text), length) << text;
    const size_t n = rng() % (most == 20 ? 8 : 600);
    const size_t front = max_visible_length(text, n);
    EXPECT_EQ(front, max_visible_length_slowly(text, n)) << text << " n=" << n;
    // The front must hold n visible characters, or all of them when the text has fewer. The back
    // must hold exactly n whenever n is from 1 to the text's count.
    EXPECT_EQ(visible_length(text.substr(0, front)), std::min(n, length)) << text;
    const size_t back = reverse_max_visible_length(text, n);
    if (n >= 1 && n <= length) {
      EXPECT_EQ(visible_length(text.substr(text.size() - back)), n) << text;
    }
  }
}

}  // namespace
