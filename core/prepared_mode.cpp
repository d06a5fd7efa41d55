#include "core/prepared_mode.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/clock.hpp"

namespace vexilo {
namespace {

// One write of what fits at once.
ssize_t write_without_waiting(const char* data, size_t size) {
  const bool changed = set_nonblocking(STDOUT_FILENO);
  const ssize_t n = ::write(STDOUT_FILENO, data, size);
  const int write_errno = errno;
  if (changed) clear_nonblocking(STDOUT_FILENO);
  errno = write_errno;
  return n;
}

bool must_wait(ssize_t n) {
  return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

// As much of the bytes as standard output takes before `end`.
void write_until(const char* bytes, size_t size, int64_t end) {
  size_t done = 0;
  while (done < size) {
    const int64_t left = std::max<int64_t>(end - monotonic_ms(), 0);
    pollfd out{STDOUT_FILENO, POLLOUT, 0};
    if (poll(&out, 1, static_cast<int>(left)) <= 0) return;
    if ((out.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) return;
    const ssize_t n = write_without_waiting(bytes + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (!must_wait(n) || left == 0) {
      return;
    }
  }
}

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

void PreparedMode::apply() const {
  if (has_attributes) tcsetattr(STDIN_FILENO, TCSANOW, &attributes);
  write_until(bytes, size, monotonic_ms() + budget_ms);
}

bool set_nonblocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 && (flags & O_NONBLOCK) == 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

void clear_nonblocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

}  // namespace vexilo
