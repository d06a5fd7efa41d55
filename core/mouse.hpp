#pragma once

#include <cstdint>
#include <string>

namespace vexilo {

enum class EventType : int32_t {
  Move = 0,
  ScrollUp = 1,
  ScrollDown = 2,
  ButtonPress = 3,
  ButtonRelease = 4
};

enum class MouseButton : int32_t { None = 0, Left = 1, Middle = 2, Right = 3 };

// The modifier keys held during a mouse event. A literal type, so the presets below are
// constants in the image.
struct ModifierKey {
  constexpr ModifierKey() = default;
  constexpr ModifierKey(bool shift_held, bool control_held, bool option_held)
      : shift(shift_held), control(control_held), option(option_held) {}

  constexpr bool operator==(const ModifierKey&) const = default;  // shift, control, option

  bool shift = false;
  bool control = false;
  bool option = false;
};

namespace Modifiers {
inline constexpr ModifierKey None_{};  // the underscore keeps it clear of Python's None
inline constexpr ModifierKey Shift{true, false, false};
inline constexpr ModifierKey Control{false, true, false};
inline constexpr ModifierKey Option{false, false, true};
}  // namespace Modifiers

// A decoded SGR mouse report, "\e[<" button ";" column ";" row and one final character
// ("m" for a release). Text that is no such report, or whose numbers do not fit a signed
// 32-bit integer, gives `valid` false with every other field at its default.
struct MouseInteraction {
  explicit MouseInteraction(std::string raw);

  // Exact comparisons: MouseButton::None and Modifiers::None_ are values, not wildcards.
  bool match(EventType kind, MouseButton which, ModifierKey held) const;
  // The same, and the event lies in columns x1..x2 and rows y1..y2, both ends included.
  bool match(uint64_t x1, uint64_t x2, uint64_t y1, uint64_t y2, EventType kind, MouseButton which,
             ModifierKey held) const;

  bool valid = false;
  uint64_t col = 0;  // 1-based as the terminal counts; a negative number wraps around
  uint64_t row = 0;
  EventType event = EventType::Move;
  MouseButton button = MouseButton::None;
  ModifierKey modifiers;
};

}  // namespace vexilo
