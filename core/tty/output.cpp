#include "core/tty/output.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/tty/clock.hpp"
#include "core/tty/platform.hpp"
#include "core/tty/signal_guard.hpp"

namespace vexilo {
namespace {

// Until the descriptor takes bytes again; false when it never will (hung up, in error). Where
// it cannot be waited on, a brief pause, and the next write tells.
bool wait_writable() {
  for (;;) {
    switch (platform::wait_writable(STDOUT_FILENO, -1)) {
      case platform::Ready::yes:
        return true;
      case platform::Ready::failed:
        pause_briefly();
        return true;
      case platform::Ready::interrupted:
      case platform::Ready::timed_out:
        continue;
      case platform::Ready::gone:
        return false;
    }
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
