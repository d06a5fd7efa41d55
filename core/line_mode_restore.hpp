#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdint>

namespace vexilo {

// What a signal handler needs to put the terminal back into line mode, prepared while a page
// opens and applied with async-signal-safe calls only. A terminal that does not take output
// (flow control, a stalled connection) never holds the handler up: the attributes do not wait
// for output, and the reset sequences go out only as far as the terminal takes them within
// `budget_ms`.
class LineModeRestore {
 public:
  static constexpr int64_t budget_ms = 100;  // a slow terminal still takes them

  void prepare();      // standard input's attributes now, with canonical input and echo on
  void apply() const;  // the attributes, then the reset sequences

 private:
  static constexpr size_t room = 64;  // the reset sequences, and to spare

  bool has_attributes = false;  // standard input is a terminal
  termios line{};
  char bytes[room] = {};
  size_t size = 0;
};

// O_NONBLOCK on the open file description of `fd`. Another process may share the
// description, so the flag is set only for as long as a call needs it. Whether it was set
// here, not already.
bool set_nonblocking(int fd);
void clear_nonblocking(int fd);

}  // namespace vexilo
