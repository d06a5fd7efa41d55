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

// A full-screen text with numbered rows that the user extends at its end: printable ASCII
// and ENTER append, DEL takes the last character back. The edits are made in the caller's
// own text, so whoever holds `content` reads them after show().
class TextEditor : public Interface, private page::StaticsGuard<TextEditor> {
 public:
  TextEditor(const string& title, const string& content);

  void show();

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;     // "title"
  static Text& control_strip;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<TextEditor>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  void write_line_numbers() const;

  string title;
  string content;  // edited in place; shared with the caller and with `pager`
  PaddedText title_text;
  Pager pager;
  uint32_t title_margin = 2;       // the title is at most W - 2 wide
  uint32_t vertical_margin = 5;    // the text gets H - 5 rows
  uint32_t horizontal_margin = 5;  // and W - 5 columns, right of the numbers
  bool redraw = false;
};

namespace {
const page::StaticsGuard<TextEditor> text_editor_statics;
}  // namespace

}  // namespace vexilo
