#include "pages/text_editor.hpp"

#include <cstddef>
#include <string>

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/padding.hpp"

namespace vexilo {
namespace {

// "{:>3}" then the bar: at least three columns, wider for larger numbers.
std::string line_number(int64_t n) {
  std::string digits = std::to_string(n);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
  return digits + unicode::VERTICAL;
}

}  // namespace

constinit Slot<page::Statics> TextEditor::statics;
constinit StyleMap& TextEditor::styles = statics.value.styles;
constinit Text& TextEditor::control_strip = statics.value.hint;

page::Statics TextEditor::make_statics() {
  return {StyleMap({
              {"title", Style(std::nullopt, Colors::Lavender, {SGR::Bold})},
          }),
          Text(string("[ESC] close  [\u2191/\u2193/\u2190/\u2192] reposition"), Styles::faint,
               0, 0)};
}

TextEditor::TextEditor(const string& title_, const string& content_)
    : Interface(TermSetups::fullscreen),
      title(title_),
      content(content_),
      title_text(title, styles.at("title"), PaddingStyle::label),
      pager(content, Style(), 0, 0) {}

void TextEditor::show() { page::run(*this, page::until_closed); }

void TextEditor::update_size() {
  page::fit_title(title_text, title);
  page::fit_body(pager, horizontal_margin, vertical_margin);
  page::fit_hint(control_strip, horizontal_margin);
}

// One number per row of the pager, counting its wrapped rows from the first one in view.
// They go after the text, so a number wider than the gutter covers the text's first columns.
// Column 0 is where terminals put column 1, so the numbers start on the screen's left edge.
void TextEditor::write_line_numbers() const {
  const int64_t first = int64_t{pager.get_cursor()} + 1;
  const uint32_t rows = minus_or_zero(page::H(), vertical_margin);
  for (uint32_t i = 0; i < rows; ++i) {
    terminal.write(i + 4, 0, renderer.render(line_number(first + i), Styles::faint));
  }
}

void TextEditor::display() {
  update_size();
  page::begin_frame();
  terminal.write(2, 2, title_text.render());
  // Rendered before the numbers are written: rendering pulls the cursor back onto the text.
  terminal.write(4, 5, pager.render());
  write_line_numbers();
  page::end_frame(control_strip);
}

void TextEditor::process_input() {
  const page::Moves move{pager, redraw};
  const auto append = [this](const std::string& bytes) {
    *content += bytes;
    redraw = true;
  };
  const std::string token = page::next_token();
  page::dispatch(token, {
      {page::is(key::DEL), [this] {
         page::erase_last_character(*content);
         redraw = true;
       }},
      {page::is(key::U_ARROW), move.up()},
      {page::is(key::D_ARROW), move.down()},
      // Edits happen only at the end and the pager has no column, so there is nowhere to
      // move sideways: the keys are taken, so that nothing else acts on them, and ignored.
      {page::is(key::L_ARROW), [] {}},
      {page::is(key::R_ARROW), [] {}},
      {page::wheel_up, move.up()},
      {page::wheel_down, move.down()},
      {page::is(key::ENTER), [&] { append("\n"); }},
      {page::printable, [&] { append(token); }},
      {page::is(key::ESC), [this] { state = EXIT; }},
  });
}

}  // namespace vexilo
