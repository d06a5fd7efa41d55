#pragma once

#include <cstdint>
#include <vector>

#include "core/string.hpp"
#include "core/style_map.hpp"
#include "pages/interface.hpp"
#include "pages/list_menu.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/fancy_list.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A full-screen choice among items of a title and a description. show() returns SELECT
// after ENTER or EXIT after ESC; cursor() then tells which item was under the cursor.
class FancyMenu : public Interface, private page::StaticsGuard<FancyMenu> {
 public:
  FancyMenu(const string& title, const std::vector<FancyList::Element>& rows,
            uint32_t line_seperation);

  Interface::State show();
  uint32_t cursor();

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;      // "header", "focus", "blur"
  static Text& control_banner;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<FancyMenu>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  string title;
  PaddedText title_text;
  FancyList list;  // holds its own copy of the rows; their texts stay shared
  uint32_t line_seperation;
  uint32_t vertical_margin = 5;
  uint32_t horizontal_margin = 4;
  bool redraw = false;
};

namespace {
const page::StaticsGuard<FancyMenu> fancy_menu_statics;
}  // namespace

}  // namespace vexilo
