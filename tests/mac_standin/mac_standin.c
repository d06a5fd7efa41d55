/* Preloaded into the processes under test by a Linux build of the Mac's branches, so that
 * they meet two things of macOS's that Linux lacks:
 *
 * - poll() does not serve terminals: a terminal (its child side, or /dev/tty) in the set is
 *   answered at once with POLLNVAL, whatever the time-out, beside what the other descriptors
 *   have now. The parent side of a pseudo-terminal, which the tests drive, is served as usual.
 * - There is no /proc: every path under it is absent.
 *
 * Only the calls through which the tests and the library reach these are taken over; each
 * passes everything else to the C library's own. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

/* The C library's own function of the same name. */
#define REAL(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

/* A terminal other than the parent side of a pseudo-terminal: only that side has a number. */
static int macos_refuses(int fd) {
  struct termios attributes;
  unsigned int number;
  if (fd < 0 || tcgetattr(fd, &attributes) != 0) return 0;
  return ioctl(fd, TIOCGPTN, &number) != 0;
}

int poll(struct pollfd* fds, nfds_t count, int timeout) {
  int refused = 0;
  for (nfds_t i = 0; i < count; ++i) refused += macos_refuses(fds[i].fd);
  if (refused == 0) return REAL(poll)(fds, count, timeout);
  int ready = REAL(poll)(fds, count, 0);
  if (ready < 0) return ready;
  ready = 0;
  for (nfds_t i = 0; i < count; ++i) {
    if (macos_refuses(fds[i].fd)) fds[i].revents = POLLNVAL;
    if (fds[i].revents != 0) ++ready;
  }
  return ready;
}

int __poll_chk(struct pollfd* fds, nfds_t count, int timeout, size_t size) {
  (void)size;
  return poll(fds, count, timeout);
}

/* ---- no /proc ---- */

static int under_proc(const char* path) {
  return path != NULL && strncmp(path, "/proc", 5) == 0 && (path[5] == '\0' || path[5] == '/');
}

#define ABSENT(path, failure) \
  do {                        \
    if (under_proc(path)) {   \
      errno = ENOENT;         \
      return failure;         \
    }                         \
  } while (0)

/* The mode argument of open() is there only when O_CREAT or O_TMPFILE asks for it. */
#define MODE_OF(flags, mode)                                  \
  do {                                                        \
    if (((flags) & O_CREAT) != 0 || ((flags) & O_TMPFILE) == O_TMPFILE) { \
      va_list rest;                                           \
      va_start(rest, flags);                                  \
      mode = va_arg(rest, mode_t);                            \
      va_end(rest);                                           \
    }                                                         \
  } while (0)

int open(const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_OF(flags, mode);
  ABSENT(path, -1);
  return REAL(open)(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_OF(flags, mode);
  ABSENT(path, -1);
  return REAL(open64)(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_OF(flags, mode);
  ABSENT(path, -1);
  return REAL(openat)(dir, path, flags, mode);
}

int openat64(int dir, const char* path, int flags, ...) {
  mode_t mode = 0;
  MODE_OF(flags, mode);
  ABSENT(path, -1);
  return REAL(openat64)(dir, path, flags, mode);
}

int __open_2(const char* path, int flags) {
  ABSENT(path, -1);
  return REAL(open)(path, flags);
}

int __open64_2(const char* path, int flags) {
  ABSENT(path, -1);
  return REAL(open64)(path, flags);
}

int __openat_2(int dir, const char* path, int flags) {
  ABSENT(path, -1);
  return REAL(openat)(dir, path, flags);
}

int __openat64_2(int dir, const char* path, int flags) {
  ABSENT(path, -1);
  return REAL(openat64)(dir, path, flags);
}

FILE* fopen(const char* path, const char* mode) {
  ABSENT(path, NULL);
  return REAL(fopen)(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  ABSENT(path, NULL);
  return REAL(fopen64)(path, mode);
}

DIR* opendir(const char* path) {
  ABSENT(path, NULL);
  return REAL(opendir)(path);
}

int stat(const char* path, struct stat* out) {
  ABSENT(path, -1);
  return REAL(stat)(path, out);
}

int stat64(const char* path, struct stat64* out) {
  ABSENT(path, -1);
  return REAL(stat64)(path, out);
}

int lstat(const char* path, struct stat* out) {
  ABSENT(path, -1);
  return REAL(lstat)(path, out);
}

int lstat64(const char* path, struct stat64* out) {
  ABSENT(path, -1);
  return REAL(lstat64)(path, out);
}

int fstatat(int dir, const char* path, struct stat* out, int flags) {
  ABSENT(path, -1);
  return REAL(fstatat)(dir, path, out, flags);
}

int fstatat64(int dir, const char* path, struct stat64* out, int flags) {
  ABSENT(path, -1);
  return REAL(fstatat64)(dir, path, out, flags);
}

int statx(int dir, const char* path, int flags, unsigned int mask, struct statx* out) {
  ABSENT(path, -1);
  return REAL(statx)(dir, path, flags, mask, out);
}

int access(const char* path, int mode) {
  ABSENT(path, -1);
  return REAL(access)(path, mode);
}

int faccessat(int dir, const char* path, int mode, int flags) {
  ABSENT(path, -1);
  return REAL(faccessat)(dir, path, mode, flags);
}

ssize_t readlink(const char* path, char* out, size_t size) {
  ABSENT(path, -1);
  return REAL(readlink)(path, out, size);
}

ssize_t readlinkat(int dir, const char* path, char* out, size_t size) {
  ABSENT(path, -1);
  return REAL(readlinkat)(dir, path, out, size);
}
