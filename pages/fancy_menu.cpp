#include "pages/fancy_menu.hpp"

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"

namespace vexilo {

constinit Slot<page::Statics> FancyMenu::statics;
constinit StyleMap& FancyMenu::styles = statics.value.styles;
constinit Text& FancyMenu::control_banner = statics.value.hint;

page::Statics FancyMenu::make_statics() {
  return {StyleMap({
              {"header", Style(Colors::White, Color(57), {SGR::Bold})},
              {"focus", Style(Color(212), std::nullopt, {SGR::Bold})},
              {"blur", Styles::none},
          }),
          Text(string("[ESC] close  [\u2191/\u2193] scroll [\u21b5] select"), Styles::faint, 0, 0)};
}

FancyMenu::FancyMenu(const string& title_, const std::vector<FancyList::Element>& rows,
                     uint32_t separation)
    : Interface(TermSetups::fullscreen),
      title(title_),
      title_text(title, styles.at("header"), PaddingStyle::label),
      list(rows, styles.at("focus"), styles.at("blur")),
      line_seperation(separation) {}

Interface::State FancyMenu::show() {
  page::run(*this, page::until_closed);
  return state;
}

uint32_t FancyMenu::cursor() { return list.get_cursor(); }

void FancyMenu::update_size() {
  page::fit_title(title_text, title);
  page::fit_list(list, horizontal_margin, vertical_margin, line_seperation);
  control_banner.width(minus_or_zero(page::W(), horizontal_margin)).height(1);
}

void FancyMenu::display() {
  update_size();
  page::draw_list_page(title_text, list, control_banner);
}

void FancyMenu::process_input() {
  const page::Moves move{list, redraw};
  page::dispatch(page::next_token(), {
      {page::is(key::U_ARROW), move.up()},
      {page::is(key::D_ARROW), move.down()},
      {page::is(key::ENTER), [this] { state = SELECT; }},
      {page::is(key::ESC), [this] { state = EXIT; }},
      {page::wheel_up, move.up()},
      {page::wheel_down, move.down()},
  });
}

}  // namespace vexilo
