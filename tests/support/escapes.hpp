#pragma once

// Golden builders spelled from the terminal's vocabulary, independent of the library's own
// builders, so that a fault there cannot cancel itself out in a test.

#include <string>

namespace golden {

inline constexpr char ESC[] = "\x1b";

// What a page writes as it opens the alternate screen, and the reset that ends every page.
inline constexpr char alternate_screen[] = "\x1b[?1049h";
inline constexpr char line_mode[] = "\x1b[?25h\x1b[?1049l\x1b[?1003l\x1b[?1006l";

// "\e[" params "m" body "\e[0m"
inline std::string sgr(const std::string& params, const std::string& body) {
  return std::string("\x1b[") + params + "m" + body + "\x1b[0m";
}

inline std::string csi(const std::string& body) { return std::string("\x1b[") + body; }

}  // namespace golden
