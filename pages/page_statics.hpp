#pragma once

// Each page class's named styles and hint line, usable from any static initialiser and any
// static destructor of any file. They live in a constant-initialised slot of the class, and
// the class's `styles` and hint are references bound to it at compile time. The slot is
// filled the first time anything needs it, by whichever of these comes first: the guard that
// every file including the page's header holds, constructed before that file's own statics,
// or a page object of the class, which builds them before its members. Filling it builds the
// core constants (colours, `Styles::faint`) and the terminal first, whatever file asked.
// Nothing tears them down: a page shown from a static destructor, in whatever order the files
// end, finds them as the last caller left them.
//
// So a page object at namespace scope in a program's own file finds them ready, and so does
// a page built in the static initialiser or destructor of a file that includes nothing of
// the library, through a function of another file. What can still come too early is code of
// a file that names `styles` or the hint directly, called from another file before its own
// statics and before any page of the class was built: build a page of the class first.

#include <new>

#include "core/style_map.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/text.hpp"

namespace vexilo::page {

struct Statics {
  StyleMap styles;
  Text hint;  // the class's control_strip or control_banner
};

// `Page` keeps `static Slot<Statics> statics` and `static Statics make_statics()`, both
// private, with this guard as a friend, and derives from the guard.
template <class Page>
class StaticsGuard {
 public:
  StaticsGuard() { build(); }

 private:
  // Once per process, whichever thread comes first; the others wait for it.
  static void build() {
    static const bool built = [] {
      const TerminalStartup core;
      new (&Page::statics.value) Statics(Page::make_statics());
      return true;
    }();
    (void)built;
  }
};

}  // namespace vexilo::page
