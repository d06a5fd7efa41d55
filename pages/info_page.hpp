#pragma once

#include <cstdint>

#include "core/string.hpp"
#include "core/style_map.hpp"
#include "pages/interface.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/pager.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A full-screen reader: a title bar and a long text that scrolls by line (arrows, wheel) or
// by five lines (shifted arrows). The text stays shared with the caller, so an edit made
// elsewhere shows in the next frame.
class InfoPage : public Interface, private page::StaticsGuard<InfoPage> {
 public:
  InfoPage(const string& title, const string& content);

  void show();

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;     // "header"
  static Text& control_strip;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<InfoPage>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  string title;
  string content;  // shared with the caller and with `pager`
  PaddedText title_text;
  Pager pager;
  uint32_t vertical_margin = 5;    // the text gets H - 5 rows
  uint32_t horizontal_margin = 4;  // and W - 4 columns
  bool redraw = false;
};

namespace {
const page::StaticsGuard<InfoPage> info_page_statics;
}  // namespace

}  // namespace vexilo
