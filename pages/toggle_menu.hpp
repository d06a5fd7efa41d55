#pragma once

#include <cstdint>

#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style_map.hpp"
#include "pages/interface.hpp"
#include "pages/list_menu.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/text.hpp"
#include "widgets/toggle_list.hpp"

namespace vexilo {

// A full-screen multiple choice: ENTER flips the item under the cursor and the page stays
// open; only ESC ends it. isSelected(i) tells afterwards which items were chosen.
class ToggleMenu : public Interface, private page::StaticsGuard<ToggleMenu> {
 public:
  ToggleMenu(const string& title, const strings& elements, uint32_t line_seperation);

  void show();
  uint32_t cursor();
  bool isSelected(int32_t i);  // std::out_of_range outside the items

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;      // "header", "focus", "blur"
  static Text& control_banner;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<ToggleMenu>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  string title;
  strings elements;  // shared with the caller
  PaddedText title_text;
  ToggleList list;  // holds the selection flags
  uint32_t line_seperation;
  uint32_t vertical_margin = 5;
  uint32_t horizontal_margin = 4;
  bool redraw = false;
};

namespace {
const page::StaticsGuard<ToggleMenu> toggle_menu_statics;
}  // namespace

}  // namespace vexilo
