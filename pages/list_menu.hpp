#pragma once

// What the three list menus (Menu, FancyMenu, ToggleMenu) share: their named styles and hint
// line, the layout of a title bar over a list, and the keys of a list. Each menu states only
// its list widget, its margins and what ENTER does.

#include <cstdint>
#include <functional>
#include <string>

#include "core/constants.hpp"
#include "core/size.hpp"
#include "core/string.hpp"
#include "core/style.hpp"
#include "core/tty/terminal.hpp"
#include "pages/interface.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/text.hpp"

namespace vexilo::page {

// "header" white on palette colour 57 in bold, "focus" for the item under the cursor, "blur"
// plain; the hint offers ESC, the arrows, and ENTER to do `enter` ("select", "toggle").
Statics list_menu_statics(const Style& focus, const std::string& enter);

// The title as wide as its text and padding up to W - 2, and the list W - horizontal_margin
// by H - vertical_margin with its items `line_seperation` rows apart.
template <class List>
void fit_list_page(PaddedText& title_text, const string& title, List& list,
                   uint32_t horizontal_margin, uint32_t vertical_margin,
                   uint32_t line_seperation) {
  fit_title(title_text, title);
  fit_body(list, horizontal_margin, vertical_margin).line_seperation(line_seperation);
}

// The frame of a list menu: the title at (2, 2), the list at (4, 2), the hint.
template <class List>
void draw_list_page(PaddedText& title_text, List& list, Text& hint) {
  begin_frame();
  terminal.write(2, 2, title_text.render());
  terminal.write(4, 2, list.render());
  end_frame(hint);
}

// One token for a list menu without shifted moves: the arrows and the plain wheel move the
// cursor by one, ENTER does `enter`, ESC closes the page.
template <class List>
void dispatch_list_keys(const std::string& token, Interface& menu, const Moves<List>& move,
                        const std::function<void()>& enter) {
  dispatch(token, {
      {is(key::U_ARROW), move.up()},
      {is(key::D_ARROW), move.down()},
      {is(key::ENTER), enter},
      {is(key::ESC), [&menu] { menu.state = Interface::EXIT; }},
      {wheel_up, move.up()},
      {wheel_down, move.down()},
  });
}

}  // namespace vexilo::page
