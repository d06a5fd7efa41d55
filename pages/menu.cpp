#include "pages/menu.hpp"

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"

namespace vexilo {

constinit Slot<page::Statics> Menu::statics;
constinit StyleMap& Menu::styles = statics.value.styles;
constinit Text& Menu::control_banner = statics.value.hint;

page::Statics Menu::make_statics() {
  return page::list_menu_statics(Style(Color(57), std::nullopt), "select");
}

Menu::Menu(const string& title_, const strings& elements_, uint32_t separation)
    : Interface(TermSetups::fullscreen),
      title(title_),
      elements(elements_),
      title_text(title, styles.at("header"), PaddingStyle::none),
      list(elements, styles.at("focus"), styles.at("blur")),
      line_seperation(separation) {}

int32_t Menu::show() {
  page::run(*this, page::until_closed);
  return state == SELECT ? static_cast<int32_t>(list.get_cursor()) : -1;
}

uint32_t Menu::cursor() { return list.get_cursor(); }

Interface::State Menu::status() { return state; }

void Menu::update_size() {
  page::fit_list_page(title_text, title, list, horizontal_margin, vertical_margin,
                      line_seperation);
  page::fit_hint(control_banner, 2);
}

void Menu::display() {
  update_size();
  page::draw_list_page(title_text, list, control_banner);
}

void Menu::process_input() {
  const page::Moves move{list, redraw};
  page::dispatch(page::next_token(), {
      {page::is(key::U_ARROW), move.up()},
      {page::is(key::D_ARROW), move.down()},
      {page::is(key::SHIFT_U_ARROW), move.up(5)},
      {page::is(key::SHIFT_D_ARROW), move.down(5)},
      {page::is(key::ENTER), [this] { state = SELECT; }},
      {page::is(key::ESC), [this] { state = EXIT; }},
      {page::wheel_up, move.up()},
      {page::wheel_down, move.down()},
  });
}

}  // namespace vexilo
