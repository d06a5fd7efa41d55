#include "pages/info_page.hpp"

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"

namespace vexilo {

constinit Slot<page::Statics> InfoPage::statics;
constinit StyleMap& InfoPage::styles = statics.value.styles;
constinit Text& InfoPage::control_strip = statics.value.hint;

page::Statics InfoPage::make_statics() {
  return {StyleMap({
              {"header", Style(Colors::White, Color(57), {SGR::Bold})},
          }),
          Text(string("[ESC] close  [\u2191\u2193] navigate  [shift + \u2191\u2193] fast navigate"),
               Styles::faint, 0, 0)};
}

InfoPage::InfoPage(const string& title_, const string& content_)
    : Interface(TermSetups::fullscreen),
      title(title_),
      content(content_),
      title_text(title, styles.at("header"), PaddingStyle::none),
      pager(content, Styles::none, 0, 0) {}

void InfoPage::show() { page::run(*this, page::until_closed); }

void InfoPage::update_size() {
  page::fit_title(title_text, title);
  page::fit_body(pager, horizontal_margin, vertical_margin);
  page::fit_hint(control_strip, 2);
}

void InfoPage::display() {
  update_size();
  page::begin_frame();
  terminal.write(2, 2, title_text.render());
  terminal.write(4, 3, pager.render());
  page::end_frame(control_strip);
}

void InfoPage::process_input() {
  const page::Moves move{pager, redraw};
  page::dispatch(page::next_token(), {
      {page::is(key::U_ARROW), move.up()},
      {page::is(key::SHIFT_U_ARROW), move.up(5)},
      {page::is(key::D_ARROW), move.down()},
      {page::is(key::SHIFT_D_ARROW), move.down(5)},
      {page::wheel_up, move.up()},
      {page::wheel_down, move.down()},
      {page::is(key::ESC), [this] { state = EXIT; }},
  });
}

}  // namespace vexilo
