#pragma once

// Texts the benchmarks measure, built the same way on every run.

#include <cstddef>
#include <string>

namespace bench {

// Prose: words of 2 to 10 letters, a line break every few hundred characters, a blank
// line now and then, as a document a pager shows.
inline std::string prose(size_t bytes) {
  static const char* const words[] = {"the", "terminal", "draws", "a", "block", "of", "text",
                                      "whose", "rows", "wrap", "between", "words", "and",
                                      "lines", "at", "every", "newline", "so", "it", "reads"};
  std::string out;
  out.reserve(bytes + 16);
  for (size_t i = 0; out.size() < bytes; ++i) {
    out += words[(i * 7 + i / 13) % 20];
    out += i % 53 == 52 ? (i % 5 == 0 ? "\n\n" : "\n") : " ";
  }
  out.resize(bytes);
  return out;
}

// Mixed text: ASCII words, two- to four-byte UTF-8 characters and SGR sequences.
inline std::string mixed(size_t bytes) {
  static const char* const pieces[] = {"caf\u00e9 ", "\x1b[1m", "na\u00efve ", "\u20ac12 ",
                                       "\x1b[38;5;196m", "plain words ", "\U0001F600 ",
                                       "\x1b[0m", "\u00fcber ", "text "};
  std::string out;
  out.reserve(bytes + 16);
  for (size_t i = 0; out.size() < bytes; ++i) out += pieces[(i * 3 + i / 7) % 10];
  out.resize(bytes);
  return out;
}

}  // namespace bench
