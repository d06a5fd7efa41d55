#pragma once

#include <signal.h>

namespace vexilo::job_control_threads {

// While a page shows, stops and continues are taken by the page's thread alone, so that it
// takes them in the order the kernel keeps them. A thread other than the page's that takes one
// (the main thread, waiting for the page's thread to end) blocks SIGTSTP and SIGCONT from the
// return of that handler on, until the page ends: the kernel then hands every later one to the
// page's thread. At the end each such thread unblocks them again, told by a real-time signal
// that is handled meanwhile (the highest one below SIGRTMAX left at its default; without one,
// no thread blocks anything). Threads that such a thread starts meanwhile start with the
// signals blocked too. All of it is async-signal-safe but begin() and end(), which one thread
// calls, as the outermost guard opens and after it has put back the dispositions.
void begin(const sigset_t& handler_mask);
// In a handler of SIGTSTP or SIGCONT on another thread than the page's; `context` is the
// handler's third argument.
void keep_from_this_thread(void* context);
void end();

}  // namespace vexilo::job_control_threads
