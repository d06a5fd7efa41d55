#pragma once

#include <cstdint>

#include "core/string.hpp"
#include "core/style_map.hpp"
#include "pages/dialog.hpp"
#include "pages/interface.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/box.hpp"
#include "widgets/input.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// Asks for one line of text in a box centred on the screen. Printable characters are
// appended to the response and DEL takes back the last character; ESC closes the box. The
// response is the caller's own text, edited in place, and the terminal cursor stays at the
// typing position.
class InputBox : public Interface, private page::StaticsGuard<InputBox> {
 public:
  InputBox(const string& field, const string& response, const string& placeholder);

  void show();

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;     // "header", "box"
  static Text& control_strip;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<InputBox>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  void erase_last();
  void append(const std::string& character);

  string field;
  string response;  // shared with the caller and with `input`: the edits land there
  string placeholder;
  Text title_text;
  Input input;
  Box box;
  page::Dialog dialog;  // the box's size and place, from the latest frame
  bool redraw = false;
};

namespace {
const page::StaticsGuard<InputBox> input_box_statics;
}  // namespace

}  // namespace vexilo
