#include "pages/toggle_menu.hpp"

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"

namespace vexilo {

constinit Slot<page::Statics> ToggleMenu::statics;
constinit StyleMap& ToggleMenu::styles = statics.value.styles;
constinit Text& ToggleMenu::control_banner = statics.value.hint;

page::Statics ToggleMenu::make_statics() {
  return page::list_menu_statics(Style(Color(212), std::nullopt, {SGR::Bold}), "toggle");
}

ToggleMenu::ToggleMenu(const string& title_, const strings& elements_, uint32_t separation)
    : Interface(TermSetups::fullscreen),
      title(title_),
      elements(elements_),
      title_text(title, styles.at("header"), PaddingStyle::label),
      list(elements, styles.at("focus"), styles.at("blur")),
      line_seperation(separation) {}

// SELECT, set by every toggle, keeps the page open: only ESC (EXIT) ends it.
void ToggleMenu::show() { page::run(*this, page::until_exit); }

uint32_t ToggleMenu::cursor() { return list.get_cursor(); }

bool ToggleMenu::isSelected(int32_t i) { return list.getSelection(i); }

void ToggleMenu::update_size() {
  page::fit_list_page(title_text, title, list, horizontal_margin, vertical_margin,
                      line_seperation);
  page::fit_hint(control_banner, horizontal_margin);
}

void ToggleMenu::display() {
  update_size();
  page::draw_list_page(title_text, list, control_banner);
}

void ToggleMenu::process_input() {
  // With no items there is no flag to flip; toggle() then changes nothing.
  page::dispatch_list_keys(page::next_token(), *this, page::Moves{list, redraw}, [this] {
    list.toggle();
    redraw = true;
    state = SELECT;
  });
}

}  // namespace vexilo
