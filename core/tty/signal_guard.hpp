#pragma once

#include <sys/types.h>

#include <string_view>

#include "core/tty/platform.hpp"
#include "core/tty/term_setup.hpp"

namespace vexilo {

// While a page shows, a signal never leaves the terminal in the page's mode. SIGTERM, SIGHUP,
// SIGINT, SIGQUIT and SIGPIPE put the terminal back into line mode (its attributes, then the
// reset sequences), then end the process by the same signal, so its exit status still names
// it. SIGTSTP does the same, then really stops the process, and once it is continued puts the
// page's mode back and asks for a whole new frame; so does a continue after a stop the page
// could not take (SIGSTOP). Only signals whose disposition is the default when the guard is
// made are handled: a program's own handlers (Python's SIGINT among them, and the SIGPIPE it
// ignores) are left alone, and the guard's end puts back exactly the dispositions it replaced.
// No other signal, mask or thread of the program's is touched.
//
// A handler runs on whichever thread the kernel gives the signal to (mostly the main thread,
// never one that blocks it) and restarts the call it interrupted (SA_RESTART); where that thread is
// not the page's, the page's wait for input is woken through a pipe of its own. So at Ctrl-Z
// only the thread that takes the stop is interrupted, and there only a call that the kernel
// never restarts after a handler (poll, select, nanosleep, ...) fails with EINTR. The
// continue that ends the page's own stop runs no handler at all.
//
// A process in the background leaves the terminal to its shell. A page continued there (bg,
// or the SIGCONT that follows bash's kill %1 of a stopped page) neither takes its mode back
// nor draws: it waits for input, and stops when it reads, as any program does. Once in the
// foreground again it takes the terminal back and draws itself whole: continued there, or
// handed the terminal after its continue (POSIX fixes no order between a controller's
// tcsetpgrp() and its SIGCONT), which it looks for every tenth of a second. A signal that ends the
// process from the background leaves the terminal as the shell has it.
//
// A terminal that does not take output (flow control, a stalled connection) never holds a
// signal up: the attributes do not wait for output, and the sequences are written only as far
// as the terminal takes them within a tenth of a second, through a description of the
// library's own (page_output.hpp). Where the terminal cannot be opened again, the page writes
// to standard output itself with nothing held, in pieces of a few hundred bytes, so a handler
// on its thread interrupts the write, and one on another thread waits for the piece in flight
// within the same budget (if it has not ended by then, it sets the attributes without the
// sequences); a handler writes there one byte at a time, which a terminal with any room takes
// without waiting. A write of the program's own to such a terminal, from another thread, may
// still hold a handler's byte up. Output that has gone (a pipe whose reader has ended) gets no
// sequences at all.
//
// The page's output may stop anywhere, inside one of its escape sequences too: a piece is
// whatever one write took. So where the page has begun a write it has not finished, what a
// handler writes starts with CAN, on which a terminal drops the sequence it has begun, and is
// read as sent. A continue asks for a whole frame, and the rest of a frame begun before it is
// dropped, not written.
//
// Stops and continues in quick succession end as the last one asks. The kernel drops a stop
// still pending when a continue is sent, and a continue still pending when a stop is, and a
// handler blocks both while it runs. In a program of one thread (as it was when the outermost
// page opened; only that thread could start another, and it runs the page) every stop and
// continue sent while the handler runs therefore waits pending on that thread: the stop
// handler waits until none has come for 20 ms, and what is pending then says what the last
// one asked for. Only a continue sent in the moment after that wait, just before the stop is
// raised, would be dropped by it.
//
// Where other threads may take the continues, the handler hands its stop back to the kernel at
// once: its first act is to raise SIGTSTP again, pending on its own thread. It then waits
// until no stop or continue has come for 20 ms and no other stop handler is still raising its
// stop (meanwhile the ones that come wait pending, or go to other threads, which wait too),
// and stops the process only if its stop is still pending then. What remains is the moment
// between the kernel's handing a stop to a thread and that thread's raising it again: a
// continue sent then, and taken by another thread, cancels nothing, and the process stops
// after it. The moment is a few system calls long, more when the thread is preempted in it,
// so only stops and continues sent back to back, from a program, meet it. A thread preempted
// for longer than the 20 ms wait just after the kernel handed it a stop may also raise that
// stop after a later stop and continue have passed.
//
// Guards nest: a page shown from another page's code keeps its outer page's handlers and its
// own mode is the one a continue puts back while it shows. When it ends, the outer page's mode
// comes back and the outer page draws its whole frame again, as after a continue. Pages show on
// one thread at a time: a guard made on another thread while one is open throws
// std::logic_error "a page already shows on another thread", and the page that shows goes on.
//
// What runs inside a handler is marked so where it is defined ("Runs in a handler"): in
// signal_guard.cpp everything that on_signal() reaches; PreparedMode::apply(); PageOutput's
// write_some() and write_within(); the waits and raises of platform.hpp;
// TerminalHold; monotonic_ms() and pause_briefly(). They read only what the page prepared as
// it opened, allocate nothing, take no lock but TerminalHold, and make only calls that both
// systems list as async-signal-safe: sigaction, pthread_sigmask, sigpending and the sigset
// calls, raise, kill and pthread_kill (and Linux's tkill, gettid), getpid, getpgrp,
// tcgetpgrp, tcsetattr, read, write, poll, select, fstat, clock_gettime and nanosleep.
class SignalGuard {
 public:
  explicit SignalGuard(const TermSetup& mode);  // made before `mode` is configured
  ~SignalGuard();                               // and ended after it is reset
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // Called just before the page resets the terminal: a continue from then on leaves it in
  // line mode.
  void closing() const;

  // Writes `bytes` as a page on this thread writes its frames and modes: in pieces, between
  // which a handler may take the terminal, so that the page never writes while a handler holds
  // it (line mode while stopped, then the page's mode back), and none of it after a continue
  // that came meanwhile. False, with nothing written, when no page shows on this thread.
  static bool write_shown(std::string_view bytes);

  // Whether the process was continued after a stop since the last call: the screen may show
  // anything by now, so the page draws its whole frame again.
  static bool continued();

  // Whether a page shows on this thread: its wait for input is poll_input().
  static bool showing_here();

  // The page's read of its input once wait_input() has said bytes are there: -1 with EAGAIN,
  // for the page to wait again, when they have gone meanwhile (a Ctrl-Z discards what has
  // not been read), wherever the terminal can be opened again (page_input.hpp).
  static ssize_t read_ready(char* bytes, size_t size);

  // The page's wait for input, on the descriptor read_ready() reads, without a time-out: a
  // continue ends it as interrupted, whichever thread took the stop; and once the process has
  // been continued and continued() not asked since, it returns so at once. On other threads,
  // or with no page showing, a wait on standard input.
  static platform::InputReady wait_input();
};

}  // namespace vexilo
