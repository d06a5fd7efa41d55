#include "pages/page.hpp"

#include <algorithm>
#include <utility>

#include "core/ansi.hpp"
#include "core/mouse.hpp"
#include "core/text_scan.hpp"

namespace vexilo::page {
namespace {

bool plain_wheel(const std::string& token, EventType direction) {
  return MouseInteraction(token).match(direction, MouseButton::None, Modifiers::None_);
}

// Set by next_token, read and cleared by the page loop; one page runs at a time.
bool input_ended = false;

}  // namespace

std::string next_token() {
  std::string token = terminal.read();
  if (token.empty() && terminal.input_ended()) input_ended = true;
  return token;
}

bool take_end_of_input() { return std::exchange(input_ended, false); }

void begin_frame() {
  terminal.ClearScreen();
  terminal.ClearScrollback();
}

void fit_hint(Text& hint, uint32_t margin) { hint.width(minus_or_zero(W(), margin)).height(1); }

void write_hint(Text& hint) { terminal.write(H(), 2, hint.render()); }

void end_frame(Text& hint) {
  write_hint(hint);
  terminal.flush();
}

std::function<bool(const std::string&)> is(const std::string& key) {
  return [&key](const std::string& token) { return token == key; };
}

void dispatch(const std::string& token, std::initializer_list<Input> table) {
  for (const Input& row : table) {
    if (row.test(token)) {
      row.act();
      return;
    }
  }
}

void fit_title(PaddedText& title_text, const string& title) {
  const uint64_t wanted = uint64_t{visible_length(*title)} + title_text.hPadding();
  const uint64_t room = minus_or_zero(W(), 2);
  title_text.width(static_cast<uint32_t>(std::min(wanted, room))).height(1);
}

bool wheel_up(const std::string& token) { return plain_wheel(token, EventType::ScrollUp); }
bool wheel_down(const std::string& token) { return plain_wheel(token, EventType::ScrollDown); }

void erase_last_character(std::string& text) {
  if (!text.empty()) text.erase(scan::last_character_start(text));
}

bool printable(const std::string& token) {
  // std::string compares its bytes as unsigned values, as the rule asks.
  return token >= " " && token <= "~";
}

}  // namespace vexilo::page
