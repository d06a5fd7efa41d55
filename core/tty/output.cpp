#include "core/tty/output.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/tty/signal_guard.hpp"

namespace vexilo {
namespace {

// Until the descriptor takes bytes again. A descriptor that can never take any (hung up, in
// error) reports no POLLOUT, and the write gives up.
bool wait_writable() {
  pollfd out{STDOUT_FILENO, POLLOUT, 0};
  for (;;) {
    const int n = poll(&out, 1, -1);
    if (n > 0) return (out.revents & POLLOUT) != 0;
    if (n < 0 && errno != EINTR) return false;
  }
}

bool would_block(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

}  // namespace

void write_stdout(std::string_view bytes) {
  std::fflush(stdout);
  if (SignalGuard::write_shown(bytes)) return;
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n == 0 || (errno != EINTR && !(would_block(errno) && wait_writable()))) {
      return;
    }
  }
}

}  // namespace vexilo
