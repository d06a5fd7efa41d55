#pragma once

#include <string>

#include "core/startup.hpp"

namespace vexilo {

// The tokens Terminal::read returns for the keys pages react to.
namespace key {
extern const std::string& ENTER;  // line feed: the terminal runs with ICRNL, so Return reads as \n
extern const std::string& ESC;
extern const std::string& DEL;
extern const std::string& U_ARROW;
extern const std::string& D_ARROW;
extern const std::string& R_ARROW;
extern const std::string& L_ARROW;
extern const std::string& SHIFT_U_ARROW;
extern const std::string& SHIFT_D_ARROW;
extern const std::string& SHIFT_R_ARROW;
extern const std::string& SHIFT_L_ARROW;
}  // namespace key

// Glyphs drawn by widgets and hint lines, one code point each.
namespace unicode {
extern const std::string& TICK;
extern const std::string& DOT;
extern const std::string& VERTICAL;
extern const std::string& VERTICAL_WIDE;
extern const std::string& ELLIPSIS;
extern const std::string& L_ARROW;
extern const std::string& R_ARROW;
extern const std::string& U_ARROW;
extern const std::string& D_ARROW;
extern const std::string& ENTER;
extern const std::string& TAB;
extern const std::string& ESC;
extern const std::string& FULL_SHADE;
extern const std::string& DARK_SHADE;
extern const std::string& MEDIUM_SHADE;
extern const std::string& LIGHT_SHADE;
}  // namespace unicode

// Terminal control sequences for library users.
namespace term {
extern const std::string& CLEAR_CONSOLE;
extern const std::string& CLEAR_SCROLLBACK;
extern const std::string& CURSOR_HOME;
extern const std::string& HIDE_CURSOR;
extern const std::string& SHOW_CURSOR;
extern const std::string& ALT_BUFFER;
extern const std::string& PRIMARY_BUFFER;
extern const std::string& SAVE_CURSOR;     // both the DEC and the ANSI form, for older terminals
extern const std::string& RESTORE_CURSOR;  // likewise
extern const std::string& ENABLE_MOUSE_REPORTING;   // all motion, SGR report format
extern const std::string& DISABLE_MOUSE_REPORTING;
}  // namespace term

}  // namespace vexilo
