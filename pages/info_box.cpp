#include "pages/info_box.hpp"

#include <algorithm>
#include <string>

#include "core/border.hpp"
#include "core/color.hpp"
#include "core/constants.hpp"

namespace vexilo {

constinit Slot<page::Statics> InfoBox::statics;
constinit StyleMap& InfoBox::styles = statics.value.styles;
constinit Text& InfoBox::control_banner = statics.value.hint;

page::Statics InfoBox::make_statics() {
  return {StyleMap({
              {"title", Style(Color(57), std::nullopt, {SGR::Bold})},
              {"button", Style(std::nullopt, Color(212))},
              {"box", Styles::faint},
          }),
          Text(string("[ESC] close  [\u21b5] close"), Styles::faint, 0, 0)};
}

InfoBox::InfoBox(const string& title_, const string& content_)
    : Interface(TermSetups::fullscreen),
      title(title_),
      content(content_),
      box(0, 0, Borders::rounded, styles.at("box")),
      title_text(title, styles.at("title"), 0, 0),
      message_text(content, Style(), 0, 0),
      close_button(string("Close"), styles.at("button"), Style()) {}

void InfoBox::show() { page::run(*this, page::until_closed); }

void InfoBox::update_size() {
  dialog = page::Dialog(10);
  page::fit_dialog(dialog, box, title_text, message_text, 4);
  close_button.width(8);
  close_button.focus();
  page::fit_hint(control_banner, 2);
}

void InfoBox::display() {
  update_size();
  page::begin_frame();
  page::draw_dialog(dialog, box, title_text, message_text);
  // Two columns left of the right border; in a box too narrow for that, on the first column.
  terminal.write(dialog.row + 8, std::max(dialog.right(), uint32_t{11}) - 10,
                 close_button.render());
  page::end_frame(control_banner);
}

void InfoBox::process_input() {
  page::dispatch(page::next_token(), {
      {page::is(key::ESC), [this] { state = EXIT; }},
      {page::is(key::ENTER), [this] { state = EXIT; }},
      // Anything else keeps the box open; the end of input is the loop's to handle.
      {[](const std::string&) { return true; }, [this] { state = CONTINUE; }},
  });
}

}  // namespace vexilo
