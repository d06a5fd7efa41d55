#include "core/tty/term_setup.hpp"

#include <termios.h>
#include <unistd.h>

#include <string>

#include "core/constants.hpp"
#include "core/tty/output.hpp"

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

void apply(const TermSetup& mode) {
  set_local_flag(ICANON, mode.input_buffering);
  set_local_flag(ECHO, mode.input_echoing);
  // The same way Terminal::flush writes, so the two never overtake each other.
  write_stdout(mode.sequences());
}

}  // namespace

void TermSetup::configure() const { apply(*this); }

void TermSetup::reset() const { apply(TermSetup()); }

std::string TermSetup::sequences() const {
  std::string out = show_cursor ? term::SHOW_CURSOR : term::HIDE_CURSOR;
  out += alternate_output_buffer ? term::ALT_BUFFER : term::PRIMARY_BUFFER;
  out += enable_mouse_reporting ? term::ENABLE_MOUSE_REPORTING : term::DISABLE_MOUSE_REPORTING;
  return out;
}

}  // namespace vexilo
