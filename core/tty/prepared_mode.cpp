#include "core/tty/prepared_mode.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace vexilo {
namespace {

void set_flag(tcflag_t& flags, tcflag_t flag, bool on) {
  flags = on ? flags | flag : flags & ~flag;
}

}  // namespace

void PreparedMode::prepare(const TermSetup& mode) {
  has_attributes = tcgetattr(STDIN_FILENO, &attributes) == 0;
  set_flag(attributes.c_lflag, ICANON, mode.input_buffering);
  set_flag(attributes.c_lflag, ECHO, mode.input_echoing);
  const std::string sequences = mode.sequences();
  size = std::min(sequences.size(), room);
  std::memcpy(bytes, sequences.data(), size);
}

void PreparedMode::apply(const PageOutput& out, bool sequences) const {
  if (has_attributes) tcsetattr(STDIN_FILENO, TCSANOW, &attributes);
  if (sequences) out.write_within(bytes, size, budget_ms);
}

}  // namespace vexilo
