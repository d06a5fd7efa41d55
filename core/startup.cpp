#include "core/startup.hpp"

#include <cstddef>
#include <iterator>
#include <new>
#include <string>

#include "core/border.hpp"
#include "core/constants.hpp"
#include "core/style.hpp"

namespace vexilo {
namespace {

// Every text constant, in one table; the references below pick their entry by position.
constexpr const char* text_values[] = {
    // key: 0 .. 10
    "\n", "\x1b", "\x7f", "\x1b[A", "\x1b[B", "\x1b[C", "\x1b[D",
    "\x1b[1;2A", "\x1b[1;2B", "\x1b[1;2C", "\x1b[1;2D",
    // unicode: 11 .. 26
    "\u2713", "\u00b7", "\u2502", "\u2503", "\u2026", "\u2190", "\u2192", "\u2191",
    "\u2193", "\u21b5", "\u21e5", "\u241b", "\u2588", "\u2593", "\u2592", "\u2591",
    // term: 27 .. 37
    "\x1b[2J", "\x1b[3J", "\x1b[H", "\x1b[?25l", "\x1b[?25h", "\x1b[?1049h", "\x1b[?1049l",
    "\x1b" "7\x1b[s", "\x1b" "8\x1b[u", "\x1b[?1003h\x1b[?1006h", "\x1b[?1003l\x1b[?1006l",
};
constexpr size_t text_count = std::size(text_values);

constinit Slot<std::string> text_slots[text_count];
constinit Slot<Style> style_slots[3];
constinit Slot<Border> border_slots[2];

Border frame(const char* top_left, const char* top_right, const char* bottom_left,
             const char* bottom_right) {
  return Border{"\u2500", "\u2500", "\u2502", "\u2502", top_left, top_right,
                bottom_left, bottom_right, "\u251c", "\u2524", "\u253c", "\u252c", "\u2534"};
}

void build_constants() {
  for (size_t i = 0; i < text_count; ++i) new (&text_slots[i].value) std::string(text_values[i]);
  new (&style_slots[0].value) Style();
  new (&style_slots[1].value) Style(std::nullopt, std::nullopt, {SGR::Bold});
  new (&style_slots[2].value) Style(std::nullopt, std::nullopt, {SGR::Faint});
  new (&border_slots[0].value) Border(frame("\u250c", "\u2510", "\u2514", "\u2518"));
  new (&border_slots[1].value) Border(frame("\u256d", "\u256e", "\u2570", "\u256f"));
}

}  // namespace

Startup::Startup() {
  static const bool built = [] {
    build_constants();
    return true;
  }();
  (void)built;
}

namespace key {
constinit const std::string& ENTER = text_slots[0].value;
constinit const std::string& ESC = text_slots[1].value;
constinit const std::string& DEL = text_slots[2].value;
constinit const std::string& U_ARROW = text_slots[3].value;
constinit const std::string& D_ARROW = text_slots[4].value;
constinit const std::string& R_ARROW = text_slots[5].value;
constinit const std::string& L_ARROW = text_slots[6].value;
constinit const std::string& SHIFT_U_ARROW = text_slots[7].value;
constinit const std::string& SHIFT_D_ARROW = text_slots[8].value;
constinit const std::string& SHIFT_R_ARROW = text_slots[9].value;
constinit const std::string& SHIFT_L_ARROW = text_slots[10].value;
}  // namespace key

namespace unicode {
constinit const std::string& TICK = text_slots[11].value;
constinit const std::string& DOT = text_slots[12].value;
constinit const std::string& VERTICAL = text_slots[13].value;
constinit const std::string& VERTICAL_WIDE = text_slots[14].value;
constinit const std::string& ELLIPSIS = text_slots[15].value;
constinit const std::string& L_ARROW = text_slots[16].value;
constinit const std::string& R_ARROW = text_slots[17].value;
constinit const std::string& U_ARROW = text_slots[18].value;
constinit const std::string& D_ARROW = text_slots[19].value;
constinit const std::string& ENTER = text_slots[20].value;
constinit const std::string& TAB = text_slots[21].value;
constinit const std::string& ESC = text_slots[22].value;
constinit const std::string& FULL_SHADE = text_slots[23].value;
constinit const std::string& DARK_SHADE = text_slots[24].value;
constinit const std::string& MEDIUM_SHADE = text_slots[25].value;
constinit const std::string& LIGHT_SHADE = text_slots[26].value;
}  // namespace unicode

namespace term {
constinit const std::string& CLEAR_CONSOLE = text_slots[27].value;
constinit const std::string& CLEAR_SCROLLBACK = text_slots[28].value;
constinit const std::string& CURSOR_HOME = text_slots[29].value;
constinit const std::string& HIDE_CURSOR = text_slots[30].value;
constinit const std::string& SHOW_CURSOR = text_slots[31].value;
constinit const std::string& ALT_BUFFER = text_slots[32].value;
constinit const std::string& PRIMARY_BUFFER = text_slots[33].value;
constinit const std::string& SAVE_CURSOR = text_slots[34].value;
constinit const std::string& RESTORE_CURSOR = text_slots[35].value;
constinit const std::string& ENABLE_MOUSE_REPORTING = text_slots[36].value;
constinit const std::string& DISABLE_MOUSE_REPORTING = text_slots[37].value;
}  // namespace term

namespace Styles {
constinit const Style& none = style_slots[0].value;
constinit const Style& bold = style_slots[1].value;
constinit const Style& faint = style_slots[2].value;
}  // namespace Styles

namespace Borders {
constinit const Border& square = border_slots[0].value;
constinit const Border& rounded = border_slots[1].value;
}  // namespace Borders

}  // namespace vexilo
