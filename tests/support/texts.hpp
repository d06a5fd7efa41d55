#pragma once

// Texts for comparisons with plain transcriptions of the rules: random ones from the pieces a
// terminal text is made of, and which of their bytes escape sequences hide.

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace golden {

// Which bytes belong to escape sequences: ESC "[" through the first byte in 0x40..0x7E, or
// to the end of the text when none comes.
inline std::vector<bool> in_sequences(const std::string& s) {
  std::vector<bool> hidden(s.size(), false);
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i] != '\x1b' || s[i + 1] != '[') continue;
    size_t j = i + 2;
    while (j < s.size() && !(s[j] >= 0x40 && s[j] <= 0x7E)) ++j;
    const size_t end = std::min(j + 1, s.size());
    for (size_t k = i; k < end; ++k) hidden[k] = true;
    i = end - 1;
  }
  return hidden;
}

// Up to `most` pieces; `garbage` adds malformed escapes, stray bytes and control sequences
// holding spaces or newlines.
inline std::string random_text(std::mt19937& rng, bool garbage, size_t most = 30) {
  static const std::vector<std::string> clean = {
      "a", "bc", "word", "longerword", " ", "  ", "   ", "\n", "\n\n", "\u00e9", "\u20ac",
      "\U0001F600", "\x1b[1m", "\x1b[0m", "\x1b[38;5;196m", "\t", "x y"};
  static const std::vector<std::string> bad = {
      "\x1b", "\x1b[", "\x1b[12", "\x1b[ q", "\x1b[\n", "\x80", "\xc3", "\xff", "[", "\x1b" "7"};
  const size_t pieces = std::uniform_int_distribution<size_t>(0, most)(rng);
  std::string out;
  for (size_t i = 0; i < pieces; ++i) {
    const bool pick_bad = garbage && std::uniform_int_distribution<int>(0, 4)(rng) == 0;
    const auto& from = pick_bad ? bad : clean;
    out += from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
  }
  return out;
}

// Mostly plain words with the odd piece of random_text: long rows that are plain ASCII, rows
// that are not, and rows that turn from one to the other anywhere.
inline std::string mostly_plain(std::mt19937& rng, bool garbage, size_t most = 300) {
  static const std::vector<std::string> words = {"the", "terminal", "draws", "a", "block",
                                                 "of", "text", "whose", "rows", "wrap"};
  const size_t pieces = std::uniform_int_distribution<size_t>(0, most)(rng);
  std::string out;
  for (size_t i = 0; i < pieces; ++i) {
    const int pick = std::uniform_int_distribution<int>(0, 39)(rng);
    if (pick == 0) {
      out += random_text(rng, garbage, 2);
    } else if (pick == 1) {
      out += '\n';
    } else {
      out += words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(rng)];
      out += pick == 2 ? "  " : " ";
    }
  }
  return out;
}

}  // namespace golden
