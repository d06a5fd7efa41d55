#include "core/tty/page_output.hpp"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "core/tty/clock.hpp"
#include "core/tty/own_descriptors.hpp"

namespace vexilo {
namespace {

bool gone(short revents) { return (revents & (POLLERR | POLLHUP | POLLNVAL)) != 0; }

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

// Where the write may wait, the page makes it with nothing held (signal_guard.cpp), so it may
// as well be whole.
ssize_t PageOutput::write_some(const char* bytes, size_t size) const {
  return write_ready(bytes, size, waits_ ? size : PIPE_BUF);
}

ssize_t PageOutput::write_ready(const char* bytes, size_t size, size_t most) const {
  if (!own) {
    pollfd out{fd, POLLOUT, 0};
    const int ready = poll(&out, 1, 0);
    if (ready < 0) return -1;
    if (ready == 0 || (out.revents & POLLOUT) == 0) {
      errno = gone(out.revents) ? EPIPE : EAGAIN;
      return -1;
    }
    size = std::min(size, most);
  }
  return ::write(fd, bytes, size);
}

bool PageOutput::wait_writable() const {
  pollfd out{fd, POLLOUT, 0};
  const int n = poll(&out, 1, -1);
  if (n < 0) return errno == EINTR;
  return (out.revents & POLLOUT) != 0;
}

// Tries at once, and waits in poll() only while the output is full, never past the budget.
// Where a write may wait, one byte at a time: a terminal that poll() says takes bytes has room
// for one at least.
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
    pollfd out{fd, POLLOUT, 0};
    if (left <= 0 || poll(&out, 1, static_cast<int>(left)) <= 0 || gone(out.revents)) return;
  }
}

}  // namespace vexilo
