#include "pages/input_box.hpp"

#include <string>

#include "core/border.hpp"
#include "core/color.hpp"
#include "core/constants.hpp"

namespace vexilo {

constinit Slot<page::Statics> InputBox::statics;
constinit StyleMap& InputBox::styles = statics.value.styles;
constinit Text& InputBox::control_strip = statics.value.hint;

page::Statics InputBox::make_statics() {
  return {StyleMap({
              {"header", Style(Color(201), std::nullopt, {SGR::Bold})},
              {"box", Styles::faint},
          }),
          Text(string("[ESC] close"), Styles::faint, 0, 0)};
}

InputBox::InputBox(const string& field_, const string& response_, const string& placeholder_)
    : Interface(TermSetups::fullscreen_with_cursor),
      field(field_),
      response(response_),
      placeholder(placeholder_),
      title_text(field, styles.at("header"), 0, 0),
      input(response, placeholder, Style(), Styles::faint),
      box(0, 0, Borders::rounded, styles.at("box")) {}

void InputBox::show() { page::run(*this, page::until_closed); }

void InputBox::update_size() {
  dialog = page::Dialog(6);
  page::fit_dialog(dialog, box, title_text, input, 2);
  page::fit_hint(control_strip, 2);
}

void InputBox::display() {
  update_size();
  page::begin_frame();
  // The input field goes last, so the cursor this page shows is left where typing goes on.
  page::write_hint(control_strip);
  page::draw_dialog(dialog, box, title_text, input);
  terminal.flush();
}

void InputBox::process_input() {
  const std::string token = page::next_token();
  page::dispatch(token, {
      {page::is(key::ESC), [this] { state = EXIT; }},
      {page::is(key::DEL), [this] { erase_last(); }},
      {page::printable, [&] { append(token); }},
  });
}

void InputBox::erase_last() {
  page::erase_last_character(*response);
  redraw = true;
}

void InputBox::append(const std::string& character) {
  *response += character;
  redraw = true;
}

}  // namespace vexilo
