#pragma once

#include <cstdint>

#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style_map.hpp"
#include "pages/interface.hpp"
#include "pages/list_menu.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/list.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A full-screen single choice: a title, a scrolling list of entries, a hint line. show()
// returns the chosen entry's index, or -1 when the page was closed with ESC.
class Menu : public Interface, private page::StaticsGuard<Menu> {
 public:
  Menu(const string& title, const strings& elements, uint32_t line_seperation);

  int32_t show();
  uint32_t cursor();         // the highlighted entry, whatever the state
  Interface::State status();  // SELECT after a choice, EXIT after ESC or before any show()

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;      // "header", "focus", "blur"
  static Text& control_banner;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<Menu>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  string title;
  strings elements;  // shared with the caller and with `list`
  PaddedText title_text;
  List list;
  uint32_t line_seperation;
  uint32_t vertical_margin = 5;    // the list gets H - 5 rows
  uint32_t horizontal_margin = 4;  // and W - 4 columns
  bool redraw = false;
};

namespace {
const page::StaticsGuard<Menu> menu_statics;
}  // namespace

}  // namespace vexilo
