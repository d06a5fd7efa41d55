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
  size = 1 + std::min(sequences.size(), room - 1);
  std::memcpy(bytes + 1, sequences.data(), size - 1);
}

void PreparedMode::apply(const PageOutput& out, bool sequences, bool cut) const {
  if (has_attributes) tcsetattr(STDIN_FILENO, TCSANOW, &attributes);
  const size_t from = cut ? 0 : 1;
  if (sequences) out.write_within(bytes + from, size - from, budget_ms);
}

}  // namespace vexilo
