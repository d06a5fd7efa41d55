// Force-included into every file of a Linux build of the Mac's branches (VEXILO_MACOS_PATHS),
// so that a call macOS does not have fails that build at once instead of a Mac user's.
// The system headers that declare those calls come first, so that their own declarations and
// the inline code of the standard library that use them are read before the names are
// poisoned; after that, any mention of one is an error. <ucontext.h> is refused by a header
// of the same name ahead on the include path (include/ucontext.h).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#ifdef __cplusplus
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#endif

// Signals: macOS has no queued or waited-for signals, nor signal descriptors.
#pragma GCC poison sigtimedwait sigwaitinfo sigqueue pthread_sigqueue signalfd
// Descriptors: no pipe2, dup3, accept4, ppoll, epoll, eventfd or timerfd.
#pragma GCC poison pipe2 dup3 accept4 ppoll epoll_create epoll_create1 epoll_ctl epoll_wait
#pragma GCC poison epoll_pwait eventfd eventfd_read eventfd_write timerfd_create memfd_create
// Threads and time: no kernel thread ids, no clock_nanosleep.
#pragma GCC poison gettid tkill tgkill clock_nanosleep
// Bytes: glibc's own string calls.
#pragma GCC poison memrchr rawmemchr strchrnul mempcpy

// Linux's system call numbers, undefined and poisoned one by one (generated at configure time
// from this machine's <sys/syscall.h>).
#include "linux_syscall_names.hpp"
