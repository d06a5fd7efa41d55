#pragma once

#include <cstdint>

#include "core/string.hpp"
#include "core/style_map.hpp"
#include "pages/dialog.hpp"
#include "pages/interface.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/box.hpp"
#include "widgets/button.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A message in a box centred on the screen: a title, up to four rows of text and a "Close"
// button that is always drawn focused. ESC or ENTER closes it.
class InfoBox : public Interface, private page::StaticsGuard<InfoBox> {
 public:
  InfoBox(const string& title, const string& content);

  void show();

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;      // "title", "button", "box"
  static Text& control_banner;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<InfoBox>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  string title;
  string content;  // shared with the caller and with `message_text`
  Box box;
  Text title_text;
  Text message_text;
  Button close_button;
  page::Dialog dialog;  // the box's size and place, from the latest frame
  bool redraw = false;
};

namespace {
const page::StaticsGuard<InfoBox> info_box_statics;
}  // namespace

}  // namespace vexilo
