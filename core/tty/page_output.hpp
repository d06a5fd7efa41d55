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
// takes bytes, and no more at once than a pipe takes whole then. A terminal may still take
// less than any write and make it wait for the rest: there the page writes with nothing held
// (signal_guard.cpp), in small pieces, and a handler one byte at a time.
class PageOutput {
 public:
  // The most write_some() writes at once where the write may wait.
  static constexpr size_t waiting_piece = 500;

  void open();   // as the outermost page opens
  void close();  // as it ends

  // Whether write_some() may wait for the output to take its bytes: standard output itself,
  // neither a pipe nor a file.
  bool waits() const { return waits_; }
  // One write of as much of `bytes` as the output takes now: the count, or -1 with errno
  // (EAGAIN when it takes nothing yet). Runs in a handler.
  ssize_t write_some(const char* bytes, size_t size) const;
  // Until the output takes bytes again; false when it never will (in error, hung up). An
  // interrupted wait returns true, for the caller to try again.
  bool wait_writable() const;
  // As much of `bytes` as the output takes within `budget_ms`; nothing once it is in error or
  // hung up (a pipe whose reader has gone). Runs in a handler.
  void write_within(const char* bytes, size_t size, int64_t budget_ms) const;

 private:
  // write_some() with no more than `most` bytes into standard output at once.
  ssize_t write_ready(const char* bytes, size_t size, size_t most) const;

  int fd = 1;           // standard output, or the description of our own
  bool own = false;     // fd is that description: non-blocking, closed at the end
  bool waits_ = false;  // see waits()
};

}  // namespace vexilo
