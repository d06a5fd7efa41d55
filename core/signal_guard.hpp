#pragma once

#include "core/term_setup.hpp"

namespace vexilo {

// While a page shows, a signal never leaves the terminal in the page's mode. SIGTERM, SIGHUP,
// SIGINT and SIGQUIT put the terminal back into line mode (its attributes, then the reset
// sequences), then end the process by the same signal, so its exit status still names it.
// SIGTSTP does the same, then really stops the process; SIGCONT puts the page's mode back and
// asks for a whole new frame. Only signals whose disposition is the default when the guard is
// made are handled: a program's own handlers (Python's SIGINT among them) are left alone, and
// the guard's end puts back exactly the dispositions it replaced.
//
// The handlers are process-wide and run on the page's thread (a signal that lands on another
// thread is sent on to it), so the page's read is the call interrupted. They restart nothing,
// so a thread blocked in another system call may see it fail with EINTR at SIGTSTP or
// SIGCONT. Guards nest: a page shown from another page's code keeps its outer page's
// handlers and gives SIGCONT its own mode while it shows. One thread at a time makes and ends
// guards, as one page at a time shows.
class SignalGuard {
 public:
  explicit SignalGuard(const TermSetup& mode);  // made before `mode` is configured
  ~SignalGuard();                               // and ended after it is reset
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // Whether the process was continued after a stop since the last call: the screen may show
  // anything by now, so the page draws its whole frame again.
  static bool continued();
  // The same without taking it. The handler interrupts the page's read, but a continue that
  // lands just before the read begins has nothing to interrupt: the read asks this first.
  static bool continued_pending();
};

}  // namespace vexilo
