#pragma once

// Process-wide constants that need run-time construction live in constant-initialised
// slots; their public names are references bound to the slots at compile time. The first
// `Startup` object constructed in the process fills every slot in a fixed order, so a
// constant is ready before any other static of any file that can name it, whatever the
// link order. This header is included by every header that declares such a constant.
//
// Nothing is torn down: the constants stay until the process is gone, so the static
// destructors of every file, run in whatever order, can still use them. Code that can run
// before its own file's statics (a page called from another file's initialiser) constructs a
// `Startup` itself first. The terminal follows the same rule one target up (tty/terminal.hpp).

namespace vexilo {

// Raw storage whose lifetime the start-up code controls; constant-initialised, so its
// address is fixed before any code runs.
template <class T>
union Slot {
  constexpr Slot() : none{} {}
  ~Slot() {}
  char none;
  T value;
};

struct Startup {
  Startup();  // the first one builds the constants; safe from any thread
  Startup(const Startup&) = delete;
  Startup& operator=(const Startup&) = delete;
};

namespace {
// One per translation unit; constructed before that unit's own statics.
const Startup startup;
}  // namespace

}  // namespace vexilo
