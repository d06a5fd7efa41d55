#pragma once

#include <cstdint>

namespace vexilo {

// Both the kind of a single colour and the most a renderer or terminal may emit.
enum class ColorMode : int32_t { ASCII = 0, ANSI256 = 1, TRUECOLOR = 2 };

// One colour: a palette entry or a 24-bit triple. The bytes and the mode are independent
// storage, so changing `mode` later reinterprets the bytes without touching them.
struct Color {
  constexpr explicit Color(uint8_t index) : value(index), g(0), b(0), mode(ColorMode::ANSI256) {}
  constexpr Color(uint8_t red, uint8_t green, uint8_t blue)
      : value(red), g(green), b(blue), mode(ColorMode::TRUECOLOR) {}

  bool operator==(const Color& other) const;

  // Byte 0 has two names: the palette index and the red channel. The library itself only
  // reads and writes it as `value`, so `r` never becomes the active member behind its back.
  union {
    uint8_t value;
    uint8_t r;
  };
  uint8_t g;
  uint8_t b;
  ColorMode mode;
};

namespace Colors {
inline constexpr Color Red{9};         // the bright entry, which reads as red on dark themes
inline constexpr Color Green{10};      // the bright entry
inline constexpr Color Yellow{3};
inline constexpr Color Blue{4};
inline constexpr Color Magenta{5};
inline constexpr Color Cyan{6};
inline constexpr Color White{231};     // the colour cube's white, unaffected by theme remapping of 15
inline constexpr Color Black{232};     // the darkest grey of the ramp, likewise
inline constexpr Color Lavender{122, 127, 167};
inline constexpr Color Orange{222, 121, 92};
inline constexpr Color Rose{212};
}  // namespace Colors

}  // namespace vexilo
