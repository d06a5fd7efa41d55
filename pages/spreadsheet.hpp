#pragma once

#include <cstdint>
#include <vector>

#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style_map.hpp"
#include "pages/interface.hpp"
#include "pages/page.hpp"
#include "pages/page_statics.hpp"
#include "widgets/padded_text.hpp"
#include "widgets/table.hpp"
#include "widgets/text.hpp"

namespace vexilo {

// A full-screen, read-only view of a table: a title, then the rows under their column
// titles, the columns sharing the window's width. The arrows move the cursor row; ESC closes.
// Titles and rows stay shared with the caller, so later changes show in the next frame.
class Spreadsheet : public Interface, private page::StaticsGuard<Spreadsheet> {
 public:
  Spreadsheet(const string& title, const strings& cols, const std::vector<strings>& data);

  void show();

  void display();
  void process_input();
  void update_size();

  static StyleMap& styles;     // "all"
  static Text& control_strip;  // the hint line

 private:
  template <class Page>
  friend void page::run(Page&, bool (*)(Interface::State));
  friend class page::StaticsGuard<Spreadsheet>;

  static Slot<page::Statics> statics;  // where `styles` and the hint line live
  static page::Statics make_statics();

  string title;
  PaddedText title_text;
  Table table;
  uint32_t vertical_margin = 5;    // the table gets H - 5 rows
  uint32_t horizontal_margin = 2;  // and at most W - 2 columns
  bool redraw = false;
};

namespace {
const page::StaticsGuard<Spreadsheet> spreadsheet_statics;
}  // namespace

}  // namespace vexilo
