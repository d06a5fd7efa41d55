#pragma once

#include <string>

// The sequences come from the `term` constants: the guard builds them before any static of a
// file that can call configure().
#include "core/startup.hpp"

namespace vexilo {

// One terminal mode. A literal type, so the presets below are in the image before any code
// runs and a page's static copy of one never sees it half-built.
struct TermSetup {
  constexpr TermSetup() = default;  // line mode, visible cursor, primary screen, no mouse
  constexpr TermSetup(bool buffering, bool echoing, bool cursor, bool alternate_screen, bool mouse)
      : input_buffering(buffering),
        input_echoing(echoing),
        show_cursor(cursor),
        alternate_output_buffer(alternate_screen),
        enable_mouse_reporting(mouse) {}

  // Sets ICANON and ECHO of standard input as the flags say, touching no other attribute,
  // then writes the cursor, screen and mouse sequences straight to stdout and flushes it.
  void configure() const;
  // Back to line mode whatever the flags say; not a restore of what configure() replaced.
  void reset() const;
  // The cursor, screen and mouse sequences that configure() writes, in its order.
  std::string sequences() const;

  bool input_buffering = true;  // canonical input (ICANON)
  bool input_echoing = true;    // ECHO
  bool show_cursor = true;
  bool alternate_output_buffer = false;
  bool enable_mouse_reporting = false;  // any-motion tracking in the SGR report format
};

namespace TermSetups {
inline constexpr TermSetup fullscreen{false, false, false, true, true};
inline constexpr TermSetup fullscreen_no_mouse{false, false, false, true, false};
inline constexpr TermSetup fullscreen_with_cursor{false, false, true, true, false};
inline constexpr TermSetup windowed{false, false, false, false, true};
}  // namespace TermSetups

}  // namespace vexilo
