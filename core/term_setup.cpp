#include "core/term_setup.hpp"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace vexilo {
namespace {

// Each flag is read, changed and applied on its own, so a failure to read the attributes
// (standard input is no terminal) changes nothing and the sequences still go out.
void set_local_flag(tcflag_t flag, bool on) {
  termios attributes{};
  if (tcgetattr(STDIN_FILENO, &attributes) != 0) return;
  if (on) {
    attributes.c_lflag |= flag;
  } else {
    attributes.c_lflag &= ~flag;
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &attributes);
}

void apply(bool canonical, bool echo, bool cursor, bool alternate, bool mouse) {
  set_local_flag(ICANON, canonical);
  set_local_flag(ECHO, echo);
  std::string out = cursor ? "\x1b[?25h" : "\x1b[?25l";
  out += alternate ? "\x1b[?1049h" : "\x1b[?1049l";
  out += mouse ? "\x1b[?1003h\x1b[?1006h" : "\x1b[?1003l\x1b[?1006l";
  // The same stream Terminal::flush writes to, so the two never overtake each other.
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fflush(stdout);
}

}  // namespace

void TermSetup::configure() const {
  apply(input_buffering, input_echoing, show_cursor, alternate_output_buffer,
        enable_mouse_reporting);
}

void TermSetup::reset() const { apply(true, true, true, false, false); }

}  // namespace vexilo
