#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace vexilo {

// Standard output as a page and its signal handlers write it, without ever waiting inside a
// write: a handler must not be held up by a terminal that takes no output (flow control, a
// stalled connection), and the page writes its frames in pieces between which a handler may
// take the terminal. The file description of standard output is shared with the shell and
// every other program in the terminal, so its flags are never touched, not even for one call:
// a process that died in that moment would leave the terminal non-blocking for all of them.
// So when standard output is a terminal, it is opened once more as the outermost page opens,
// for a non-blocking description of our own. Otherwise (a pipe, a file, or a terminal that
// cannot be opened again) it is standard output itself, written only after poll() says it
// takes bytes, and no more at once than a pipe takes whole then.
class PageOutput {
 public:
  void open();   // as the outermost page opens
  void close();  // as it ends

  // One write of as much of `bytes` as the output takes now: the count, or -1 with errno
  // (EAGAIN when it takes nothing yet). Async-signal-safe.
  ssize_t write_some(const char* bytes, size_t size) const;
  // Until the output takes bytes again; false when it never will (in error, hung up). An
  // interrupted wait returns true, for the caller to try again.
  bool wait_writable() const;
  // As much of `bytes` as the output takes within `budget_ms`; nothing once it is in error or
  // hung up (a pipe whose reader has gone). Async-signal-safe.
  void write_within(const char* bytes, size_t size, int64_t budget_ms) const;

 private:
  int fd = 1;        // standard output, or the description of our own
  bool own = false;  // fd is that description: non-blocking, closed at the end
};

}  // namespace vexilo
