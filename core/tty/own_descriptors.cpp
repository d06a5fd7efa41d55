#include "core/tty/own_descriptors.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "core/tty/platform.hpp"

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

// `fd` where `same(fd)` says it is the terminal wanted; else it is closed, and -1.
template <class Same>
int kept_if(int fd, const Same& same) {
  if (fd >= 0 && same(fd)) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

int open_by_name(int standard, int flags) {
  char name[PATH_MAX];
  if (ttyname_r(standard, name, sizeof name) != 0) return -1;
  return kept_if(open_own(name, flags), [standard](int fd) {
    struct stat ours {}, theirs {};
    return fstat(fd, &ours) == 0 && fstat(standard, &theirs) == 0 &&
           ours.st_rdev == theirs.st_rdev;
  });
}

// The process's controlling terminal, which it may open whoever owns the terminal (under
// sudo -u, say). It is the one `standard` is when both are the terminal of the same session:
// a session has only one.
int open_controlling(int standard, int flags) {
  const pid_t session = tcgetsid(standard);
  if (session < 0) return -1;
  return kept_if(open_own("/dev/tty", flags),
                 [session](int fd) { return tcgetsid(fd) == session; });
}

}  // namespace

int open_own(const char* path, int flags) {
  return clear_of_standard(::open(path, flags | O_CLOEXEC));
}

int reopen_terminal(int standard, int flags) {
  const int by_name = open_by_name(standard, flags | O_NOCTTY);
  return by_name >= 0 ? by_name : open_controlling(standard, flags | O_NOCTTY);
}

bool open_own_pipe(int ends[2]) {
  if (!platform::open_pipe(ends)) return false;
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
