#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdint>

#include "core/tty/page_output.hpp"
#include "core/tty/term_setup.hpp"

namespace vexilo {

// A terminal mode made ready for a signal handler while a page opens, and applied with
// async-signal-safe calls only: standard input's attributes, then the cursor, screen and
// mouse sequences. A terminal that does not take output never holds the handler up: the
// attributes do not wait for output, and the sequences go out only as far as the terminal
// takes them within `budget_ms` (page_output.hpp).
class PreparedMode {
 public:
  static constexpr int64_t budget_ms = 100;  // a slow terminal still takes them

  void prepare(const TermSetup& mode);  // from standard input's attributes now
  // The attributes, then the sequences unless `sequences` is false. Where the page's output may
  // have stopped inside one of its sequences (`cut`), they follow a CAN, on which a terminal
  // drops a sequence it has begun, so that they are read as sent and not as the rest of it.
  // Runs in a handler.
  void apply(const PageOutput& out, bool sequences = true, bool cut = false) const;

 private:
  static constexpr size_t room = 64;  // the longest sequences a set-up writes, and to spare

  bool has_attributes = false;  // standard input is a terminal
  termios attributes{};
  char bytes[room] = {'\x18'};  // CAN, then the sequences
  size_t size = 1;
};

}  // namespace vexilo
