#pragma once

#include <cstdint>
#include <string>

#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style_map.hpp"
#include "pages/interface.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A full-screen form: a title, then one line per field with its label and an input box of
// its response. ENTER switches editing on and off; while editing, typed characters and DEL
// change the focused response in the caller's own list, which is where the answers are read
// after show().
class InputPage : public Interface, private page::StaticsGuard<InputPage> {
 public:
  InputPage(const string& title, const strings& fields, const strings& responses,
            uint32_t line_seperation);

  void show();  // leaves edit mode first: every show() starts by moving, not typing

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;     // "header", "focus"
  static Text& control_strip;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<InputPage>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  bool has_focus() const;            // the focused field exists (a form may have none)
  bool in_view(uint32_t i) const;    // field i has a line in this frame
  uint64_t row_of(uint32_t i) const; // the screen row of field i's line
  std::string field_line(uint32_t i, bool focused) const;
  void place_cursor();
  void focus_up();
  void focus_down();
  void type(const std::string& token);
  void erase();

  string title;
  strings fields;     // labels, shared with the caller
  strings responses;  // shared with the caller, who reads the edits here; one per field
  Text title_text;
  uint32_t focused_field = 0;
  bool editing = false;
  uint32_t visible = 0;  // field lines that fit
  uint32_t offset = 0;   // first field in view
  uint32_t line_seperation;
  uint32_t vertical_margin = 5;  // the fields get H - 5 rows; title and hint W - 5 columns
  bool redraw = false;
};

namespace {
const page::StaticsGuard<InputPage> input_page_statics;
}  // namespace

}  // namespace vexilo
