// macOS's select() refuses more than FD_SETSIZE descriptors unless this is defined before any
// system header; elsewhere it means nothing.
#define _DARWIN_UNLIMITED_SELECT 1

#include "core/tty/platform.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#if VEXILO_MAC_CALLS
#include <sys/select.h>

#include <bit>
#include <cstdint>
#include <cstring>
#else
#include <sys/syscall.h>
#endif

#if defined(__APPLE__)
#include <libproc.h>
#include <sys/proc_info.h>
#endif

namespace vexilo::platform {
namespace {

Ready failure(int error) { return error == EINTR ? Ready::interrupted : Ready::failed; }

Ready poll_writable(int fd, int timeout_ms) {
  pollfd out{fd, POLLOUT, 0};
  const int n = poll(&out, 1, timeout_ms);
  if (n < 0) return failure(errno);
  if (n == 0) return Ready::timed_out;
  if ((out.revents & POLLOUT) != 0) return Ready::yes;
  return (out.revents & POLLNVAL) != 0 ? Ready::failed : Ready::gone;
}

#if VEXILO_MAC_CALLS

// A descriptor set on the stack, sized for the descriptors in it rather than FD_SETSIZE. Both
// systems lay a set out as one bit per descriptor, in words whose low bits come first; on a
// little-endian machine that is bit (fd % 8) of byte (fd / 8), whatever the word's width.
static_assert(std::endian::native == std::endian::little, "descriptor sets are laid out by byte");

class DescriptorSet {
 public:
  // Holds 0 to `most` - 1; a wait on any other descriptor cannot be done.
  static constexpr int most = 1 << 16;

  static bool fits(int fd) { return fd >= 0 && fd < most; }

  // Empty, for descriptors below `count`.
  explicit DescriptorSet(int count) : used(bytes_for(count)) { std::memset(bits, 0, used); }
  DescriptorSet(const DescriptorSet&) = delete;
  DescriptorSet& operator=(const DescriptorSet&) = delete;

  void add(int fd) { bits[fd / 8] = static_cast<uint8_t>(bits[fd / 8] | (1u << (fd % 8))); }
  bool has(int fd) const { return (bits[fd / 8] & (1u << (fd % 8))) != 0; }
  fd_set* get() { return reinterpret_cast<fd_set*>(bits); }

 private:
  // Whole 64-bit words: the kernel reads the set in words.
  static size_t bytes_for(int count) { return (static_cast<size_t>(count) + 63) / 64 * 8; }

  alignas(8) uint8_t bits[most / 8];
  size_t used;
};

timeval* as_timeval(int timeout_ms, timeval& storage) {
  if (timeout_ms < 0) return nullptr;
  storage.tv_sec = timeout_ms / 1000;
  storage.tv_usec = (timeout_ms % 1000) * 1000;
  return &storage;
}

int larger(int a, int b) { return a > b ? a : b; }

bool a_device(int fd) {
  struct stat file {};
  return fstat(fd, &file) == 0 && S_ISCHR(file.st_mode);
}

#endif

}  // namespace

#if VEXILO_MAC_CALLS

Ready wait_writable(int fd, int timeout_ms) {
  if (!a_device(fd)) return poll_writable(fd, timeout_ms);
  if (!DescriptorSet::fits(fd)) return Ready::failed;
  DescriptorSet out(fd + 1);
  out.add(fd);
  timeval storage{};
  const int n = select(fd + 1, nullptr, out.get(), nullptr, as_timeval(timeout_ms, storage));
  if (n < 0) return failure(errno);
  return n == 0 ? Ready::timed_out : Ready::yes;
}

InputReady wait_input(int input, int wake, int timeout_ms) {
  InputReady found;
  if (!DescriptorSet::fits(input) || (wake >= 0 && !DescriptorSet::fits(wake))) return found;
  const int count = larger(input, wake) + 1;
  DescriptorSet in(count);
  in.add(input);
  if (wake >= 0) in.add(wake);
  timeval storage{};
  const int n = select(count, in.get(), nullptr, nullptr, as_timeval(timeout_ms, storage));
  if (n < 0) {
    found.ready = failure(errno);
    return found;
  }
  if (n == 0) {
    found.ready = Ready::timed_out;
    return found;
  }
  found.woken = wake >= 0 && in.has(wake);
  found.ready = found.woken ? Ready::interrupted : Ready::yes;
  return found;
}

bool open_pipe(int ends[2]) {
  // The flags follow at once, in a moment that a fork on another thread may see.
  if (pipe(ends) != 0) {
    ends[0] = ends[1] = -1;
    return false;
  }
  for (int i = 0; i < 2; ++i) {
    fcntl(ends[i], F_SETFD, FD_CLOEXEC);
    fcntl(ends[i], F_SETFL, O_NONBLOCK);
  }
  return true;
}

Threads thread_count() {
#if defined(__APPLE__)
  proc_taskinfo task{};
  if (proc_pidinfo(getpid(), PROC_PIDTASKINFO, 0, &task, sizeof task) != sizeof task) {
    return Threads::unknown;
  }
  return task.pti_threadnum == 1 ? Threads::one : Threads::more;
#else
  return Threads::unknown;
#endif
}

ThreadId this_thread() { return pthread_self(); }

void raise_on(ThreadId thread, int number) { pthread_kill(thread, number); }

#else

bool hung_up(short revents) { return (revents & (POLLHUP | POLLERR)) != 0; }

Ready wait_writable(int fd, int timeout_ms) { return poll_writable(fd, timeout_ms); }

InputReady wait_input(int input, int wake, int timeout_ms) {
  InputReady found;
  pollfd both[] = {{input, POLLIN, 0}, {wake, POLLIN, 0}};
  const int n = poll(both, wake >= 0 ? 2 : 1, timeout_ms);
  if (n < 0) {
    found.ready = failure(errno);
    return found;
  }
  if (n == 0) {
    found.ready = Ready::timed_out;
    return found;
  }
  found.woken = wake >= 0 && both[1].revents != 0;
  found.hung_up = hung_up(both[0].revents);
  if (found.woken) {
    found.ready = Ready::interrupted;
  } else {
    found.ready = (both[0].revents & POLLNVAL) != 0 ? Ready::failed : Ready::yes;
  }
  return found;
}

bool open_pipe(int ends[2]) {
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) return true;
  ends[0] = ends[1] = -1;
  return false;
}

// Linux's /proc counts the links of the directory of the process's threads: two, and one per
// thread.
Threads thread_count() {
  struct stat threads {};
  if (stat("/proc/self/task", &threads) != 0) return Threads::unknown;
  return threads.st_nlink == 3 ? Threads::one : Threads::more;
}

ThreadId this_thread() { return gettid(); }

void raise_on(ThreadId thread, int number) { syscall(SYS_tkill, thread, number); }

#endif

}  // namespace vexilo::platform
