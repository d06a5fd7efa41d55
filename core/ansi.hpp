#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vexilo {

// Raw colour sequences, for library users who build their own output.
namespace ansi {
std::string fg(uint8_t index);
std::string fg(uint8_t r, uint8_t g, uint8_t b);
std::string bg(uint8_t index);
std::string bg(uint8_t r, uint8_t g, uint8_t b);
}  // namespace ansi

std::string repeat(const std::string& text, int32_t count);  // empty for count <= 0

// Relative cursor moves; the empty text for 0.
std::string curs_up(int32_t n);
std::string curs_down(int32_t n);
std::string curs_right(int32_t n);
std::string curs_left(int32_t n);
// Appends the move "\e[" n `final` ("A" up, "B" down, "C" right, "D" left); nothing for 0. The
// builders above and the terminal's own moves all write theirs with it.
void append_move(std::string& out, int64_t n, char final);

// A visible character is any byte that is neither a UTF-8 continuation byte nor part of a
// control sequence (ESC "[" up to the first byte in 0x40..0x7E; unterminated, it hides the
// rest of the text). Double-width and combining characters count as one.
size_t visible_length(const std::string& s);
// Bytes from the front that hold the first n visible characters and every control sequence
// before the next one.
size_t max_visible_length(const std::string& s, size_t n);
// Bytes from the back that hold the last n visible characters.
size_t reverse_max_visible_length(const std::string& s, size_t n);

std::string color_swatch(uint32_t tiles_per_line);  // the 256 palette entries as tiles
std::string test_sgr_features();                     // one sample line per attribute 0..9
std::string inpmap(std::string s);                   // each byte as a signed decimal and a space

}  // namespace vexilo
