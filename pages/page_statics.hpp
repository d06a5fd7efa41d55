#pragma once

// Each page class's named styles and hint line, safe to use from any static initialiser of
// any file. They live in a constant-initialised slot of the class, and the class's `styles`
// and hint are references bound to it at compile time. Every file that includes a page's
// header holds a guard, constructed before that file's own statics; the first guard of a
// class to run builds them and the last to go tears them down. So a page object at namespace
// scope in a program's own file finds them ready, whatever order the files start in, and the
// class's constants (colours, `Styles::faint`) are built before them by the start-up guard
// of the same file.

#include <memory>
#include <new>

#include "core/startup.hpp"
#include "core/style_map.hpp"
#include "widgets/text.hpp"

namespace vexilo::page {

struct Statics {
  StyleMap styles;
  Text hint;  // the class's control_strip or control_banner
};

// `Page` keeps `static Slot<Statics> statics` and `static Statics make_statics()`, both
// private, with this guard as a friend.
template <class Page>
class StaticsGuard {
 public:
  StaticsGuard() {
    if (guards++ == 0) new (&Page::statics.value) Statics(Page::make_statics());
  }
  ~StaticsGuard() {
    if (--guards == 0) std::destroy_at(&Page::statics.value);
  }
  StaticsGuard(const StaticsGuard&) = delete;
  StaticsGuard& operator=(const StaticsGuard&) = delete;

 private:
  static inline constinit int guards = 0;  // alive for this class
};

}  // namespace vexilo::page
