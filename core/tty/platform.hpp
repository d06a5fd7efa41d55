#pragma once

// The calls in which Linux and macOS differ, behind a few names, so that the rest of the
// terminal's code calls only what both systems have. Each branch is chosen by VEXILO_MAC_CALLS
// (core/platform.hpp); both are built and tested on Linux.
//
// - Waits on a descriptor that may be a terminal: poll() on Linux. macOS's poll() does not
//   serve devices (it answers POLLNVAL at once for /dev/tty, and for terminals on some
//   versions), so there a wait on a device is select(), with descriptor sets sized for the
//   descriptor rather than FD_SETSIZE: a program holding thousands of descriptors still gets
//   its waits. Pipes and files keep poll(), which alone tells that a pipe's reader has gone.
// - A pipe that is close-on-exec and non-blocking from its birth: pipe2() on Linux; pipe() and
//   two fcntl() calls on macOS, which has no pipe2().
// - A signal raised on one thread by its kernel id (tkill) on Linux; pthread_kill() on macOS.
// - Whether the process has one thread: /proc on Linux, proc_pidinfo() on macOS. A Linux build
//   of the Mac's branches answers "cannot tell", as a Mac without that call would.
//
// The waits and raises below run in handlers too: each makes async-signal-safe calls only.

#include <pthread.h>
#include <sys/types.h>

#include "core/platform.hpp"

namespace vexilo::platform {

// What a wait on a descriptor found.
enum class Ready {
  yes,          // the call waited for would not wait now: bytes or room, or a state it reports
  gone,         // it never will take bytes again: in error, or a pipe whose reader has gone
  timed_out,    // none of that within the time given
  interrupted,  // a signal handler ran meanwhile
  failed,       // this descriptor cannot be waited on (closed, or beyond what the wait holds):
                // the call itself tells what state it is in
};

// Until `fd` takes bytes without waiting, at most `timeout_ms` (-1: no limit; 0: a look).
// Runs in a handler.
Ready wait_writable(int fd, int timeout_ms);

// What the page's wait for input found.
struct InputReady {
  Ready ready = Ready::failed;  // of `input`; interrupted also when woken
  bool woken = false;           // the wake descriptor holds a byte
  bool hung_up = false;         // `input` is known to be hung up (where the wait can tell)
};

// Until `input` has bytes (or its end, or an error), or `wake` has a byte (-1: none), at most
// `timeout_ms` (-1: no limit). A handler that runs meanwhile ends it as interrupted.
InputReady wait_input(int input, int wake, int timeout_ms);

// A pipe whose two ends are close-on-exec and non-blocking; false, with both ends -1, when
// there is none.
bool open_pipe(int ends[2]);

enum class Threads { one, more, unknown };

// Whether the process has one thread now, or cannot tell.
Threads thread_count();

// A thread as a signal is raised on it. Its id is taken before the check that precedes a raise,
// so that the raise is a single call and the moment between the two as short as can be.
#if VEXILO_MAC_CALLS
using ThreadId = pthread_t;
#else
using ThreadId = pid_t;
#endif

ThreadId this_thread();                 // runs in a handler
void raise_on(ThreadId thread, int number);  // runs in a handler

}  // namespace vexilo::platform
