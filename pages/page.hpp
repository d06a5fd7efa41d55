#pragma once

// What every page has in common: the loop of show(), the frame around its widgets, and the
// input tests beyond plain key matches. A page states only its members, its layout and its
// table of inputs; it calls these from its own show(), display() and process_input().

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "core/tty/signal_guard.hpp"
#include "core/size.hpp"
#include "core/string.hpp"
#include "core/tty/terminal.hpp"
#include "pages/interface.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/text.hpp"

namespace vexilo::page {

// The terminal's size now; 0 when it cannot be read.
inline uint32_t W() { return terminal.width(); }
inline uint32_t H() { return terminal.height(); }

// The first row or column of a block of `size` cells centred in `room` cells, rounded down;
// a block that does not fit starts on the first cell instead of before it.
inline uint32_t centred(uint32_t room, uint32_t size) {
  const uint32_t at = minus_or_zero(room, size) / 2;
  return at == 0 ? 1 : at;
}

// One token from the terminal. A read that found the end of input brings no token, nor would
// the next: that is recorded for the loop of show(). A read that was only interrupted, or
// found nothing yet, is an ordinary empty token.
std::string next_token();
// Whether a token since the last call was missing because the input had ended; asking
// clears the record.
bool take_end_of_input();

// The loop of show(): the page's terminal mode, then a frame whenever the redraw flag is set
// and one input per pass, while `running(state)` holds; then the terminal back to line mode.
// A pass whose input ended closes the page as ESC would, whatever the page's own table did
// with the empty token, instead of spinning on empty reads.
// The signal guard spans the whole page, from before configure() to after reset(); after a
// stop and a continue the next pass draws a whole frame. An error leaves at once, the
// terminal still in the page's mode, but without the frame it interrupted: half a frame must
// not reach the screen with whatever the caller flushes next.
template <class Page>
void run(Page& p, bool (*running)(Interface::State)) {
  const SignalGuard signals(p.setup);
  p.setup.configure();
  p.state = Interface::CONTINUE;
  p.redraw = true;
  take_end_of_input();  // a record left by a read before this page is not this page's
  try {
    do {
      if (SignalGuard::continued()) p.redraw = true;
      if (p.redraw) {
        p.display();
        p.redraw = false;
      }
      p.process_input();
      if (take_end_of_input()) p.state = Interface::EXIT;
    } while (running(p.state));
  } catch (...) {
    terminal.discard();
    throw;
  }
  signals.closing();
  p.setup.reset();
}

inline bool until_closed(Interface::State s) { return s == Interface::CONTINUE; }
inline bool until_exit(Interface::State s) { return s != Interface::EXIT; }

// Clears screen and scroll-back into the frame buffer, so the user never sees a blank screen
// between two frames.
void begin_frame();
// The hint line one row high and W - margin wide.
void fit_hint(Text& hint, uint32_t margin);
// The hint line on the bottom row, from column 2.
void write_hint(Text& hint);
// The hint line, then the whole frame in one write.
void end_frame(Text& hint);

// A plain wheel step: a valid report, no button, no modifier held.
bool wheel_up(const std::string& token);
bool wheel_down(const std::string& token);
// DEL on a text-entry page: takes back the last character. A complete multi-byte character
// goes whole, since half of one would leave a text that is no longer UTF-8 (Python could not
// even read it back); a byte that belongs to no complete character goes alone.
void erase_last_character(std::string& text);

// One character a text-entry page appends: " " <= token <= "~", compared byte-wise.
bool printable(const std::string& token);

// One row of a page's input table: a test of the token, and what a match does.
struct Input {
  std::function<bool(const std::string&)> test;
  std::function<void()> act;
};

// The test for one key: the token equals its bytes exactly, so "\e[1;2A" is not "\e[A".
std::function<bool(const std::string&)> is(const std::string& key);

// Runs the action of the first row whose test matches the token; nothing when none does.
void dispatch(const std::string& token, std::initializer_list<Input> table);

// The actions that scroll a widget (a list, a pager, a table) for the arrow keys and the
// wheel: each moves the widget's cursor by `n` and asks for a frame. An action refers to its
// Moves, so it is used while that lives (a page's input table, rebuilt for every token); this
// keeps it small enough for std::function to hold without allocating.
template <class Widget>
struct Moves {
  Widget& widget;
  bool& redraw;

  auto up(uint32_t n = 1) const {
    return [this, n] {
      widget.cursor_up(n);
      redraw = true;
    };
  }
  auto down(uint32_t n = 1) const {
    return [this, n] {
      widget.cursor_down(n);
      redraw = true;
    };
  }
};
template <class Widget>
Moves(Widget&, bool&) -> Moves<Widget>;

// A title bar as wide as its text and margins, but no wider than the window minus 2.
void fit_title(PaddedText& title_text, const string& title);

// A page's scrolling widget W - horizontal_margin wide and H - vertical_margin high.
template <class Widget>
auto& fit_body(Widget& widget, uint32_t horizontal_margin, uint32_t vertical_margin) {
  return widget.width(minus_or_zero(W(), horizontal_margin))
      .height(minus_or_zero(H(), vertical_margin));
}

}  // namespace vexilo::page
