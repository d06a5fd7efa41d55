#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>

#include "core/input_tokens.hpp"
#include "core/terminal.hpp"

namespace vexilo {
namespace {

// The bytes read from standard input and not yet handed out belong to the process, not to
// a Terminal object: created by the first read, gone at exit.
InputTokens& pending_input() {
  static InputTokens tokens;
  return tokens;
}

// Set by a read that found the end of input or failed for good; an interrupted read only
// returns early and says nothing about the input.
bool input_over = false;

constexpr size_t read_size = 64;

}  // namespace

std::string Terminal::read() const {
  InputTokens& pending = pending_input();
  if (!pending.complete()) {
    char bytes[read_size];
    const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (n > 0) {
      pending.append(std::string_view(bytes, static_cast<size_t>(n)));
    } else if (n == 0 || errno != EINTR) {
      input_over = true;
    }
  }
  return pending.take();
}

bool Terminal::input_ended() const { return input_over; }

}  // namespace vexilo
