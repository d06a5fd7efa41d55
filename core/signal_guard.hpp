#pragma once

#include <poll.h>
#include <sys/types.h>

#include <cstddef>

#include "core/term_setup.hpp"

namespace vexilo {

// While a page shows, a signal never leaves the terminal in the page's mode. SIGTERM, SIGHUP,
// SIGINT, SIGQUIT and SIGPIPE put the terminal back into line mode (its attributes, then the
// reset sequences), then end the process by the same signal, so its exit status still names
// it. SIGTSTP does the same, then really stops the process; SIGCONT puts the page's mode back
// and asks for a whole new frame. Only signals whose disposition is the default when the
// guard is made are handled: a program's own handlers (Python's SIGINT among them, and the
// SIGPIPE it ignores) are left alone, and the guard's end puts back exactly the dispositions
// it replaced.
//
// A terminal that does not take output (flow control, a stalled connection) never holds a
// signal up: the attributes do not wait for output, and the sequences are written only as far
// as the terminal takes them within a tenth of a second. Output that has gone (a pipe whose
// reader has ended) gets no sequences at all.
//
// A handler runs with every handled signal blocked on its thread, and stops and continues are
// taken on the page's thread, one at a time: the kernel keeps only the last of a stop and a
// continue pending, so after a burst of them the process ends up as the last one asks. (As the
// kernel drops a continue still pending when a stop is sent, one that comes in the very
// microsecond the handler raises its stop is lost with it.) A stop or continue that lands on
// another thread is sent on to the page's thread (unless that thread blocks it), and that
// thread then blocks both until the page ends (job_control_threads.hpp), so that the page's
// thread takes all the later ones; one sent in the same moments as the first one another
// thread takes may reach the page's thread before it. The handlers restart nothing, so a
// thread blocked in another system call may see it fail with EINTR at SIGTSTP or SIGCONT.
// Guards nest: a page shown from another page's code keeps its outer page's handlers and gives
// SIGCONT its own mode while it shows. One thread at a time makes and ends guards, as one page
// at a time shows.
class SignalGuard {
 public:
  explicit SignalGuard(const TermSetup& mode);  // made before `mode` is configured
  ~SignalGuard();                               // and ended after it is reset
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // Called just before the page resets the terminal: a continue from then on leaves it in
  // line mode.
  void closing() const;

  // Whether the process was continued after a stop since the last call: the screen may show
  // anything by now, so the page draws its whole frame again.
  static bool continued();

  // The page's waits for input: one read of standard input, or one poll() of `input` without
  // a time-out. Once the process has been continued and continued() not asked since, they
  // return at once, as interrupted (-1, EINTR). A continue that lands as the wait begins makes
  // it return at once too: the read finds standard input non-blocking for that one call, the
  // poll finds a byte in a pipe the outermost guard holds. So the page never waits with its
  // frame not drawn again.
  static ssize_t read_input(char* bytes, size_t size);
  static int poll_input(pollfd& input);
};

}  // namespace vexilo
