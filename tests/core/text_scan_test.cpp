#include "core/text_scan.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace vexilo;

namespace {

TEST(TextScan, SequenceEnd) {
  struct Case { const char* name; std::string text; size_t at, end; };
  const Case cases[] = {
      {"colour", "a\x1b[31mb", 1, 6},
      {"final byte at the low end", "\x1b[@x", 0, 3},
      {"final byte at the high end", "\x1b[1~x", 0, 4},
      {"unterminated runs to the end", "\x1b[12", 0, 4},
      {"the bracket alone", "\x1b[", 0, 2},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(scan::starts_sequence(c.text, c.at)) << c.name;
    EXPECT_EQ(scan::sequence_end(c.text, c.at), c.end) << c.name;
  }
  EXPECT_FALSE(scan::starts_sequence("\x1b" "7", 0));
  EXPECT_FALSE(scan::starts_sequence("a\x1b", 1));
}

// Against a plain walk from the end, for every length around the block size, with the byte
// sought at each place, and bytes above 0x7F about it (negative lanes that are no match).
TEST(TextScan, LastOfFindsTheLastOccurrence) {
  for (size_t n = 0; n <= 40; ++n) {
    std::string text(n, '\xE9');
    for (size_t at = 0; at <= n; ++at) {
      if (at < n) text[at] = ' ';
      size_t expected = n;
      for (size_t i = n; i-- > 0;) {
        if (text[i] == ' ') {
          expected = i;
          break;
        }
      }
      const char* found = scan::last_of(text.data(), n, ' ');
      EXPECT_EQ(found == nullptr ? n : static_cast<size_t>(found - text.data()), expected)
          << "length " << n << ", space at " << at;
    }
  }
  EXPECT_EQ(scan::last_of("a b c", 3, 'c'), nullptr);  // beyond the n bytes looked at
}

TEST(TextScan, Utf8Length) {
  struct Case { unsigned char lead; size_t length; };
  const Case cases[] = {{'a', 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 0}, {0xC1, 0},
                        {0xC2, 2}, {0xDF, 2}, {0xE0, 3}, {0xEF, 3}, {0xF0, 4}, {0xF4, 4},
                        {0xF5, 0}, {0xFF, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(scan::utf8_length(static_cast<char>(c.lead)), c.length) << int{c.lead};
  }
}

// What erasing the last character leaves, and where a cut of n bytes keeps characters whole:
// both walk back to the same character start.
TEST(TextScan, LastCharacterStart) {
  struct Case { const char* name; std::string text; size_t start; };
  const Case cases[] = {
      {"empty", "", 0},
      {"ascii", "ab", 1},
      {"two bytes", "a\u00e9", 1},
      {"three bytes", "a\u2713", 1},
      {"four bytes", "a\U0001F600", 1},
      {"a lead alone", "a\xC3", 1},
      {"a character cut short", "a\xE2\x9C", 2},
      {"a continuation byte too many", "\u00e9\xA9", 2},
      {"stray continuation bytes", "\x80\x80", 1},
      {"more continuation bytes than a character has", "\xF0\x80\x80\x80\x80", 4},
  };
  for (const Case& c : cases) EXPECT_EQ(scan::last_character_start(c.text), c.start) << c.name;
}

TEST(TextScan, WholeCharacterPrefix) {
  struct Case { const char* name; std::string text; size_t n, prefix; };
  const Case cases[] = {
      {"on a boundary", "a\u00e9b", 3, 3},
      {"inside a two-byte character", "a\u00e9b", 2, 1},
      {"inside a three-byte character", "ab\u2713", 4, 2},
      {"inside a four-byte character", "a\U0001F600", 4, 1},
      {"past the end", "ab", 5, 2},
      {"no lead within reach stays put", "a\x80\x80\x80\x80", 4, 4},
      {"continuation bytes from the first", "\x80\x80\x80", 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scan::whole_character_prefix(c.text, c.n), c.prefix) << c.name;
  }
}

}  // namespace
