#include "core/own_descriptors.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace vexilo {
namespace {

constexpr int first_free = 3;  // after standard input, output and error

// `fd` itself when it is clear of the standard descriptors, else a close-on-exec copy above
// them, the original closed; -1 when there is none.
int clear_of_standard(int fd) {
  if (fd < 0 || fd >= first_free) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, first_free);
  ::close(fd);
  return moved;
}

}  // namespace

int open_own(const char* path, int flags) {
  return clear_of_standard(::open(path, flags | O_CLOEXEC));
}

bool open_own_pipe(int ends[2]) {
#ifdef __APPLE__
  // No pipe2() here: the flags follow at once, in a moment a fork on another thread may see.
  const bool made = pipe(ends) == 0;
  for (int i = 0; made && i < 2; ++i) {
    fcntl(ends[i], F_SETFD, FD_CLOEXEC);
    fcntl(ends[i], F_SETFL, O_NONBLOCK);
  }
#else
  const bool made = pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0;
#endif
  if (!made) {
    ends[0] = ends[1] = -1;
    return false;
  }
  ends[0] = clear_of_standard(ends[0]);
  ends[1] = clear_of_standard(ends[1]);
  if (ends[0] >= 0 && ends[1] >= 0) return true;
  for (int i = 0; i < 2; ++i) {
    if (ends[i] >= 0) ::close(ends[i]);
    ends[i] = -1;
  }
  return false;
}

}  // namespace vexilo
