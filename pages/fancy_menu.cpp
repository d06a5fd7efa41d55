#include "pages/fancy_menu.hpp"

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"

namespace vexilo {

constinit Slot<page::Statics> FancyMenu::statics;
constinit StyleMap& FancyMenu::styles = statics.value.styles;
constinit Text& FancyMenu::control_banner = statics.value.hint;

page::Statics FancyMenu::make_statics() {
  return page::list_menu_statics(Style(Color(212), std::nullopt, {SGR::Bold}), "select");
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
  page::fit_list_page(title_text, title, list, horizontal_margin, vertical_margin,
                      line_seperation);
  page::fit_hint(control_banner, horizontal_margin);
}

void FancyMenu::display() {
  update_size();
  page::draw_list_page(title_text, list, control_banner);
}

void FancyMenu::process_input() {
  page::dispatch_list_keys(page::next_token(), *this, page::Moves{list, redraw},
                          [this] { state = SELECT; });
}

}  // namespace vexilo
