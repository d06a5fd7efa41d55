#include "pages/spreadsheet.hpp"

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"

namespace vexilo {

constinit Slot<page::Statics> Spreadsheet::statics;
constinit StyleMap& Spreadsheet::styles = statics.value.styles;
constinit Text& Spreadsheet::control_strip = statics.value.hint;

page::Statics Spreadsheet::make_statics() {
  return {StyleMap({
              {"all", Style(Colors::White, Color(57), {SGR::Bold})},
          }),
          Text(string("[ESC] close  [\u2191/\u2193] scroll"), Styles::faint, 0, 0)};
}

Spreadsheet::Spreadsheet(const string& title_, const strings& cols,
                         const std::vector<strings>& data)
    : Interface(TermSetups::fullscreen),
      title(title_),
      title_text(title, styles.at("all"), PaddingStyle::none),
      table(cols, data, Table::TableStyle{}) {}

void Spreadsheet::show() { page::run(*this, page::until_closed); }

// Every column gets the same share of the window: one border or gap column beside each and
// one more for the right border come off first. A window too narrow for that gives width 0.
void Spreadsheet::update_size() {
  page::fit_title(title_text, title);
  const uint64_t n = table.colCount();
  if (n != 0) {
    const uint64_t taken = uint64_t{horizontal_margin} + 1 + n;
    const uint64_t w = page::W();
    const auto share = static_cast<uint32_t>(w > taken ? (w - taken) / n : 0);
    for (uint32_t i = 0; i < n; ++i) table.column_width(i, share);
  }
  table.table_height(minus_or_zero(page::H(), vertical_margin));
  page::fit_hint(control_strip, horizontal_margin);
}

void Spreadsheet::display() {
  update_size();
  page::begin_frame();
  terminal.write(2, 2, title_text.render());
  // The outline keeps off the last column, where a terminal holds the cursor instead of
  // moving it past: a table with more columns than fit loses its last ones instead.
  terminal.write(4, 2, table.render_within(minus_or_zero(page::W(), horizontal_margin)));
  page::end_frame(control_strip);
}

void Spreadsheet::process_input() {
  const page::Moves move{table, redraw};
  page::dispatch(page::next_token(), {
      {page::is(key::U_ARROW), move.up()},
      {page::is(key::D_ARROW), move.down()},
      {page::is(key::ESC), [this] { state = EXIT; }},
  });
}

}  // namespace vexilo
