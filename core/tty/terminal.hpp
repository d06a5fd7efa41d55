#pragma once

#include <cstdint>
#include <string>

#include "core/color.hpp"
#include "core/renderer.hpp"
#include "core/startup.hpp"

namespace vexilo {

// The one process-wide terminal: the colour capability detected from the environment at
// load, its renderer, and one output buffer that reaches the screen only through flush().
// Every operation is const so that the library-wide `terminal` can be a read-only name.
class Terminal {
 public:
  static Terminal& instance();  // built on the first call; never copied, moved or destroyed

  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  constexpr const Renderer& GetRenderer() const { return renderer_; }

  void write(const std::string& s) const;
  void write(uint32_t row, uint32_t column, const std::string& s) const;
  void MoveCursor(uint32_t row, uint32_t column) const;  // 1-based, passed through unchecked
  void CursorUp(uint32_t n) const;                        // nothing for 0
  void CursorDown(uint32_t n) const;
  void CursorForward(uint32_t n) const;
  void CursorBack(uint32_t n) const;
  void ClearScreen() const;
  void ClearScrollback() const;
  void ShowCursor() const;
  void HideCursor() const;
  void flush() const;    // the whole buffer in one write, then an empty buffer
  void discard() const;  // an empty buffer, nothing written: drops a frame left half-built

  std::string read() const;  // one input token, or "" when none is complete
  bool input_ended() const;  // the latest read found the end of input, or failed for good

  uint32_t width() const;   // 0 when standard output is not a terminal
  uint32_t height() const;

 private:
  Terminal();
  ~Terminal() = default;

  ColorMode capability = ColorMode::ASCII;
  Renderer renderer_{ColorMode::ASCII};
  mutable std::string output_buffer;
};

// The capability that COLORTERM and TERM select; a pure function of the two values, which
// may be null (unset).
ColorMode detect_color_mode(const char* colorterm, const char* term);

extern const Terminal& terminal;
extern const Renderer& renderer;

// The terminal reads the environment once, when the first of these is made, after the
// constants it draws with; `terminal` and `renderer` are bound to its slot at compile time.
// Every file that can name them holds one, built before that file's own statics, as with
// `Startup`; code that can run before its own file's statics makes one itself first.
struct TerminalStartup {
  TerminalStartup();  // the first one builds the constants, then the terminal; any thread
  TerminalStartup(const TerminalStartup&) = delete;
  TerminalStartup& operator=(const TerminalStartup&) = delete;
};

namespace {
const TerminalStartup terminal_startup;
}  // namespace

}  // namespace vexilo
