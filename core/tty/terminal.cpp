#include "core/tty/terminal.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/ansi.hpp"
#include "core/constants.hpp"
#include "core/tty/output.hpp"

namespace vexilo {
namespace {

constinit Slot<Terminal> terminal_slot;

bool equals(const char* value, const char* expected) {
  return value != nullptr && std::strcmp(value, expected) == 0;
}

bool window_size(winsize& ws) { return ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0; }

}  // namespace

constinit const Terminal& terminal = terminal_slot.value;
constinit const Renderer& renderer = terminal_slot.value.GetRenderer();

ColorMode detect_color_mode(const char* colorterm, const char* term) {
  if (equals(colorterm, "24bit") || equals(colorterm, "truecolor")) return ColorMode::TRUECOLOR;
  if (equals(term, "xterm-256color")) return ColorMode::ANSI256;
  return ColorMode::ASCII;
}

Terminal::Terminal()
    : capability(detect_color_mode(std::getenv("COLORTERM"), std::getenv("TERM"))),
      renderer_(capability) {}

TerminalStartup::TerminalStartup() {
  const Startup constants;
  Terminal::instance();
}

Terminal& Terminal::instance() {
  // Built in its slot so that `terminal` and `renderer` are bound before any code runs, and
  // never destroyed, so a page shown from any static destructor still has it. Whatever was
  // never flushed is dropped at exit.
  static Terminal* const built = new (&terminal_slot.value) Terminal();
  return *built;
}

void Terminal::write(const std::string& s) const { output_buffer += s; }

void Terminal::write(uint32_t row, uint32_t column, const std::string& s) const {
  MoveCursor(row, column);
  output_buffer += s;
}

void Terminal::MoveCursor(uint32_t row, uint32_t column) const {
  output_buffer += "\x1b[";
  output_buffer += std::to_string(row);
  output_buffer += ';';
  output_buffer += std::to_string(column);
  output_buffer += 'H';
}

void Terminal::CursorUp(uint32_t n) const { append_move(output_buffer, n, 'A'); }
void Terminal::CursorDown(uint32_t n) const { append_move(output_buffer, n, 'B'); }
void Terminal::CursorForward(uint32_t n) const { append_move(output_buffer, n, 'C'); }
void Terminal::CursorBack(uint32_t n) const { append_move(output_buffer, n, 'D'); }
void Terminal::ClearScreen() const { output_buffer += term::CLEAR_CONSOLE; }
void Terminal::ClearScrollback() const { output_buffer += term::CLEAR_SCROLLBACK; }
void Terminal::ShowCursor() const { output_buffer += term::SHOW_CURSOR; }
void Terminal::HideCursor() const { output_buffer += term::HIDE_CURSOR; }

void Terminal::flush() const {
  write_stdout(output_buffer);
  output_buffer.clear();  // keeps its storage for the next frame
}

void Terminal::discard() const { output_buffer.clear(); }

uint32_t Terminal::width() const {
  winsize ws{};
  return window_size(ws) ? ws.ws_col : 0;
}

uint32_t Terminal::height() const {
  winsize ws{};
  return window_size(ws) ? ws.ws_row : 0;
}

}  // namespace vexilo
