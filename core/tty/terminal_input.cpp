#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "core/input_tokens.hpp"
#include "core/tty/signal_guard.hpp"
#include "core/tty/terminal.hpp"

namespace vexilo {
namespace {

// The bytes read from standard input and not yet handed out belong to the process, not to
// a Terminal object: created by the first read and never destroyed, so a page shown from a
// static destructor of any file finds them as the last page left them.
InputTokens& pending_input() {
  static InputTokens& tokens = *new InputTokens;
  return tokens;
}

// What the latest read of standard input found. Every read says it anew, so input that ends
// and comes back (another descriptor put in its place, a file that grows) serves the pages
// shown after that as it served the first.
bool input_over = false;

constexpr size_t read_size = 64;

// Between two reads where the descriptor cannot be waited on: long enough to cost nothing,
// short enough that a key is not felt to wait.
void pause_for_input() {
  const timespec pause{0, 10 * 1000 * 1000};
  nanosleep(&pause, nullptr);
}

enum class Outcome { bytes, interrupted, nothing_yet, ended };

// A terminal in non-canonical mode with a minimum of 0 bytes answers a read at once, with
// nothing when no byte waits: a read that did not wait, not the end of the input.
bool answers_without_waiting() {
  termios attributes{};
  return tcgetattr(STDIN_FILENO, &attributes) == 0 && (attributes.c_lflag & ICANON) == 0 &&
         attributes.c_cc[VMIN] == 0;
}

// One read: a page's of what its poll saw, elsewhere one that waits as standard input waits.
Outcome read_once(InputTokens& pending, bool page) {
  char bytes[read_size];
  const ssize_t n = page ? SignalGuard::read_ready(bytes, sizeof bytes)
                         : ::read(STDIN_FILENO, bytes, sizeof bytes);
  if (n > 0) {
    pending.append(std::string_view(bytes, static_cast<size_t>(n)));
    return Outcome::bytes;
  }
  if (n < 0 && errno == EINTR) return Outcome::interrupted;
  const bool would_block = n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  if (would_block || (n == 0 && answers_without_waiting())) return Outcome::nothing_yet;
  return Outcome::ended;  // end of file, or a read that failed for good (a hang-up among them)
}

// One read that waits, whatever the descriptor's settings. A page waits first and reads only
// what is there, without waiting: a signal handler restarts an interrupted read, while a wait
// is never restarted, so a continue ends the wait and the page draws itself again; and bytes
// a Ctrl-Z discarded after the wait saw them send the page back to its wait. Elsewhere the
// read itself waits. A descriptor that would not wait is waited on and read again, so the
// caller never spins on empty answers. A hang-up still lets the bytes before it be read; once
// nothing is left after one, it is the end. What the read finds is what counts: a wait that
// cannot be done on the descriptor (a closed one, say) is no end of its own, and where the
// read then finds nothing yet, the next try comes after a pause instead of at once.
Outcome fill(InputTokens& pending) {
  const bool page = SignalGuard::showing_here();
  bool wait_first = page;
  bool hung_up = false;
  bool blind = false;  // the last wait could not be done
  for (;;) {
    if (wait_first) {
      const platform::InputReady ready = SignalGuard::wait_input();
      if (ready.ready == platform::Ready::interrupted) return Outcome::interrupted;
      blind = ready.ready == platform::Ready::failed;
      hung_up = ready.hung_up;
    }
    const Outcome outcome = read_once(pending, page);
    if (outcome != Outcome::nothing_yet || hung_up) {
      return outcome == Outcome::nothing_yet ? Outcome::ended : outcome;
    }
    if (blind) pause_for_input();
    wait_first = true;
  }
}

}  // namespace

std::string Terminal::read() const {
  InputTokens& pending = pending_input();
  if (!pending.complete()) input_over = fill(pending) == Outcome::ended;
  return pending.take();
}

bool Terminal::input_ended() const { return input_over; }

}  // namespace vexilo
