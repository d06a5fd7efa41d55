#pragma once

#include <cstdint>

#include "core/tty/term_setup.hpp"

namespace vexilo {

// The base of every page: how the page was closed, and the terminal mode it runs in. Pages
// derive from it for these two members only; nothing is reached through the base.
class Interface {
 public:
  enum State : int32_t { EXIT = 0, CONTINUE = 1, SELECT = 2 };

  Interface() = default;
  explicit Interface(TermSetup page_setup) : setup(page_setup) {}

  State state = EXIT;
  TermSetup setup;
};

}  // namespace vexilo
