#pragma once

// What each program in this folder does with its page at namespace scope, in a static
// initialiser of its own file, before main and before any file of the library may have
// started: it builds the page, draws a frame (standard output is no terminal, so the frame
// is sized 0 by 0), then renders the class's hint line at 60 columns, which main prints. A
// page class whose static styles or hint line were not built by then crashes the program
// before main, or leaves the hint empty.

#include <cstdio>
#include <string>

template <class Page, class Hint>
std::string draw(Page& page, Hint& hint) {
  page.display();
  return hint.width(60).height(1).render();
}

inline int finish(const std::string& hint) {
  std::printf("\nhint: %s\n", hint.c_str());
  return hint.empty() ? 1 : 0;
}
