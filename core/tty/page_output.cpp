#include "core/tty/page_output.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/tty/clock.hpp"
#include "core/tty/own_descriptors.hpp"
#include "core/tty/platform.hpp"

namespace vexilo {
namespace {

bool may_try_again(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace

void PageOutput::open() {
  const int reopened = reopen_terminal(STDOUT_FILENO, O_WRONLY | O_NONBLOCK);
  own = reopened >= 0;
  fd = own ? reopened : STDOUT_FILENO;
  struct stat out {};
  waits_ = !own && !(fstat(fd, &out) == 0 && (S_ISFIFO(out.st_mode) || S_ISREG(out.st_mode)));
}

void PageOutput::close() {
  if (own) ::close(fd);
  fd = STDOUT_FILENO;
  own = false;
  waits_ = false;
}

// Where the write may wait, the page makes it with nothing held (signal_guard.cpp), in pieces
// that a terminal taking a few kilobytes a second still takes within a handler's budget: a
// handler on another thread waits for the piece in flight before it writes.
ssize_t PageOutput::write_some(const char* bytes, size_t size) const {
  return write_ready(bytes, size, waits_ ? waiting_piece : PIPE_BUF);
}

// Standard output itself is written only once a look says it takes bytes, and never once it
// has gone (a pipe whose reader has ended: the write would raise SIGPIPE). Where it cannot be
// looked at, the write goes ahead: it may wait, but it is never left out.
ssize_t PageOutput::write_ready(const char* bytes, size_t size, size_t most) const {
  if (!own) {
    const platform::Ready ready = platform::wait_writable(fd, 0);
    if (ready == platform::Ready::interrupted) {
      errno = EINTR;
      return -1;
    }
    if (ready == platform::Ready::timed_out || ready == platform::Ready::gone) {
      errno = ready == platform::Ready::gone ? EPIPE : EAGAIN;
      return -1;
    }
    size = std::min(size, most);
  }
  return ::write(fd, bytes, size);
}

bool PageOutput::wait_writable() const {
  const platform::Ready ready = platform::wait_writable(fd, -1);
  if (ready == platform::Ready::gone) return false;
  if (ready == platform::Ready::failed) pause_briefly();  // the write tells what it is
  return true;
}

// Tries at once, and waits only while the output is full, never past the budget. Where a write
// may wait, one byte at a time: a terminal that says it takes bytes has room for one at least.
// Where the wait cannot be done, the tries come after brief pauses instead, within the same
// budget.
void PageOutput::write_within(const char* bytes, size_t size, int64_t budget_ms) const {
  const int64_t end = monotonic_ms() + budget_ms;
  const size_t most = waits_ ? 1 : PIPE_BUF;
  size_t done = 0;
  while (done < size) {
    const ssize_t n = write_ready(bytes + done, size - done, most);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n == 0 || !may_try_again(errno)) return;
    const int64_t left = end - monotonic_ms();
    if (left <= 0) return;
    const platform::Ready ready = platform::wait_writable(fd, static_cast<int>(left));
    if (ready == platform::Ready::timed_out || ready == platform::Ready::gone) return;
    if (ready == platform::Ready::failed) pause_briefly();
  }
}

}  // namespace vexilo
