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

// A yes/no question in a box centred on the screen: a title, a message of up to two rows and
// two buttons. The arrows move the focus, ENTER accepts it, a left click on a button chooses
// that button. There is no way out without an answer: show() returns true for the
// affirmative button, false for the negative one, and false when the input ends.
class BinaryMenu : public Interface, private page::StaticsGuard<BinaryMenu> {
 public:
  // The cells a button covers: columns first..last of one row, both ends included.
  struct Area {
    uint64_t first = 0;
    uint64_t last = 0;
    uint64_t row = 0;
  };

  BinaryMenu(const string& title, const string& text, const string& affirmative,
             const string& negative);

  bool show();  // the answer chosen; false when the input ended first

  void display();
  void process_input();  // after a click also draws the chosen frame and pauses
  void update_size();

  static StyleMap& styles;     // "title", "focus", "blur", "box"
  static Text& control_strip;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<BinaryMenu>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  void move_focus(bool to_affirmative);  // redraws only when the focus changes
  void click(const Area& area, bool answer);

  string title;
  string text;
  string affirmative;
  string negative;
  Text title_text;
  Text message_text;
  Button affirmative_button;
  Button negative_button;
  Box box;
  page::Dialog dialog;  // the box's size and place, from the latest frame
  Area affirmative_area;
  Area negative_area;
  bool selection = true;  // the affirmative button has the focus
  bool redraw = false;
};

namespace {
const page::StaticsGuard<BinaryMenu> binary_menu_statics;
}  // namespace

}  // namespace vexilo
