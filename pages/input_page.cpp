#include "pages/input_page.hpp"

#include <algorithm>

#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/renderer.hpp"
#include "core/size.hpp"
#include "core/tty/terminal.hpp"
#include "widgets/input.hpp"
#include "widgets/list.hpp"

namespace vexilo {
namespace {

// An input box that ends in column W - 2 when its label starts in column 4.
uint32_t box_width(size_t label_bytes) {
  const uint64_t taken = uint64_t{label_bytes} + 7;
  const uint64_t w = page::W();
  return w > taken ? clamp_extent(w - taken) : 0;
}

}  // namespace

constinit Slot<page::Statics> InputPage::statics;
constinit StyleMap& InputPage::styles = statics.value.styles;
constinit Text& InputPage::control_strip = statics.value.hint;

page::Statics InputPage::make_statics() {
  return {StyleMap({
              {"header", Style(Color(212), std::nullopt, {SGR::Bold})},
              {"focus", Style(Color(212), std::nullopt, {SGR::Bold})},
          }),
          Text(string("[ESC] close  [\u21b5] close"), Styles::faint, 0, 0)};
}

InputPage::InputPage(const string& title_, const strings& fields_, const strings& responses_,
                     uint32_t separation)
    : Interface(TermSetups::fullscreen),
      title(title_),
      fields(fields_),
      responses(responses_),
      title_text(title, styles.at("header"), 0, 0),
      line_seperation(separation) {}

void InputPage::show() {
  editing = false;
  page::run(*this, page::until_closed);
}

void InputPage::update_size() {
  title_text.width(minus_or_zero(page::W(), vertical_margin)).height(1);
  page::fit_hint(control_strip, vertical_margin);
  visible = fit_count(minus_or_zero(page::H(), vertical_margin), 1, line_seperation);
}

bool InputPage::has_focus() const { return focused_field < fields.size(); }

bool InputPage::in_view(uint32_t i) const {
  return i >= offset && i < fields.size() && uint64_t{i} < uint64_t{offset} + visible;
}

uint64_t InputPage::row_of(uint32_t i) const {
  return uint64_t{i - offset} * (uint64_t{line_seperation} + 1) + 4;
}

// The label (after "> " in the focus style when focused), ": ", then the box of the response.
std::string InputPage::field_line(uint32_t i, bool focused) const {
  const std::string& label = *fields.at(i);
  Input box(responses.at(i), string("Start typing..."), Style(), Styles::faint);
  box.size(box_width(label.size()), 1);
  const std::string lead = focused ? renderer.render("> " + label, styles.at("focus")) : label;
  return lead + ": " + box.render();
}

void InputPage::display() {
  update_size();
  page::begin_frame();
  terminal.write(2, 2, title_text.render());
  for (uint32_t i = offset; in_view(i); ++i) {
    const bool focused = i == focused_field;
    terminal.write(clamp_extent(row_of(i)), focused ? 2 : 4, field_line(i, focused));
  }
  page::write_hint(control_strip);
  place_cursor();
  terminal.flush();
}

// While editing, the cursor stands where typing goes on: after the focused response, or on
// the box's last column when the response is longer than the box. It shows only on a line
// this frame drew, so a form without fields, or a window too low for the focused line, has
// no cursor standing where nothing can be typed.
void InputPage::place_cursor() {
  if (!editing || !has_focus() || !in_view(focused_field)) {
    terminal.HideCursor();
    return;
  }
  const uint64_t after =
      uint64_t{fields.at(focused_field)->size()} + 6 + responses.at(focused_field)->size();
  const uint64_t column = std::min<uint64_t>(after, minus_or_zero(page::W(), 2));
  terminal.write(clamp_extent(row_of(focused_field)), clamp_extent(column), "");
  terminal.ShowCursor();
}

void InputPage::focus_up() {
  if (focused_field > 0) --focused_field;
  if (focused_field < offset) --offset;
}

void InputPage::focus_down() {
  if (uint64_t{focused_field} + 1 < fields.size()) ++focused_field;
  if (uint64_t{focused_field} >= uint64_t{offset} + visible) ++offset;
}

void InputPage::type(const std::string& token) {
  if (editing && has_focus()) *responses.at(focused_field) += token;
}

void InputPage::erase() {
  if (!editing || !has_focus()) return;
  std::string& response = *responses.at(focused_field);
  page::erase_last_character(response);
}

void InputPage::process_input() {
  const std::string token = page::next_token();
  const auto move = [this](void (InputPage::*focus)()) {
    if (!editing) (this->*focus)();
    redraw = true;
  };
  const auto up = [&] { move(&InputPage::focus_up); };
  const auto down = [&] { move(&InputPage::focus_down); };
  page::dispatch(token, {
      {page::is(key::ENTER), [this] {
         editing = !editing;
         redraw = true;
       }},
      {page::is(key::ESC), [this] { if (!editing) state = EXIT; }},
      {page::is(key::U_ARROW), up},
      {page::is(key::D_ARROW), down},
      {page::wheel_up, up},
      {page::wheel_down, down},
      {page::is(key::DEL), [this] {
         erase();
         redraw = true;
       }},
      {page::printable, [&] {
         type(token);
         redraw = true;
       }},
  });
}

}  // namespace vexilo
