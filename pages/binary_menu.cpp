#include "pages/binary_menu.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "core/border.hpp"
#include "core/color.hpp"
#include "core/constants.hpp"
#include "core/mouse.hpp"

namespace vexilo {
namespace {

constexpr uint32_t button_width = 8;

// A left-button event of the given kind, no modifier held, on one of the area's cells.
bool left_button(const std::string& token, const BinaryMenu::Area& area, EventType kind) {
  return MouseInteraction(token).match(area.first, area.last, area.row, area.row, kind,
                                       MouseButton::Left, Modifiers::None_);
}

std::function<bool(const std::string&)> pressed_on(const BinaryMenu::Area& area) {
  return [&area](const std::string& token) {
    return left_button(token, area, EventType::ButtonPress);
  };
}

// The cells of a button drawn from column `first` of `row`.
BinaryMenu::Area button_area(uint64_t first, uint64_t row) {
  return {first, first + button_width - 1, row};
}

void draw_button(Button& button, const BinaryMenu::Area& area) {
  terminal.write(static_cast<uint32_t>(area.row), static_cast<uint32_t>(area.first),
                 button.render());
}

}  // namespace

constinit Slot<page::Statics> BinaryMenu::statics;
constinit StyleMap& BinaryMenu::styles = statics.value.styles;
constinit Text& BinaryMenu::control_strip = statics.value.hint;

page::Statics BinaryMenu::make_statics() {
  return {StyleMap({
              {"title", Style(Color(57), std::nullopt, {SGR::Bold})},
              {"focus", Style(std::nullopt, Color(219), {SGR::Bold})},
              {"blur", Style(std::nullopt, Color(238))},
              {"box", Styles::faint},
          }),
          Text(string("[" + unicode::L_ARROW + "/" + unicode::R_ARROW + "] move [" +
                      unicode::ENTER + "] select"),
               Styles::faint, 0, 0)};
}

BinaryMenu::BinaryMenu(const string& title_, const string& text_, const string& affirmative_,
                       const string& negative_)
    : Interface(TermSetups::fullscreen),
      title(title_),
      text(text_),
      affirmative(affirmative_),
      negative(negative_),
      title_text(title, styles.at("title"), 0, 0),
      message_text(text, Style(), 0, 0),
      affirmative_button(affirmative, styles.at("focus"), styles.at("blur")),
      negative_button(negative, styles.at("focus"), styles.at("blur")),
      box(0, 0, Borders::rounded, styles.at("box")) {}

// Only a choice (ENTER or a click) says yes. The page also closes when its input ends, and a
// dropped connection must not confirm whatever the focus stood on: that answers no.
bool BinaryMenu::show() {
  page::run(*this, page::until_closed);
  return state == SELECT && selection;
}

void BinaryMenu::update_size() {
  dialog = page::Dialog(8);
  page::fit_dialog(dialog, box, title_text, message_text, 2);
  affirmative_button.width(button_width);
  negative_button.width(button_width);
  // The buttons stand on the row above the bottom border, the negative one ending two columns
  // left of the right border and the affirmative one a column before it. In a box too narrow
  // for that the affirmative button starts on the first column and the negative one keeps its
  // distance, so the two never overlap and a click always hits the button drawn under it.
  const uint64_t right = dialog.right();
  const uint64_t row = uint64_t{dialog.row} + dialog.height - 2;
  affirmative_area = button_area(std::max<uint64_t>(right, 20) - 19, row);
  negative_area = button_area(affirmative_area.first + button_width + 1, row);
  if (selection) {
    affirmative_button.focus();
    negative_button.blur();
  } else {
    affirmative_button.blur();
    negative_button.focus();
  }
  page::fit_hint(control_strip, 2);
}

void BinaryMenu::display() {
  update_size();
  page::begin_frame();
  page::draw_dialog(dialog, box, title_text, message_text);
  draw_button(affirmative_button, affirmative_area);
  draw_button(negative_button, negative_area);
  page::end_frame(control_strip);
}

void BinaryMenu::process_input() {
  page::dispatch(page::next_token(), {
      {page::is(key::ENTER), [this] { state = SELECT; }},
      {page::is(key::L_ARROW), [this] { move_focus(true); }},
      {page::is(key::R_ARROW), [this] { move_focus(false); }},
      {pressed_on(affirmative_area), [this] { click(affirmative_area, true); }},
      {pressed_on(negative_area), [this] { click(negative_area, false); }},
  });
}

void BinaryMenu::move_focus(bool to_affirmative) {
  if (selection == to_affirmative) return;
  selection = to_affirmative;
  redraw = true;
}

void BinaryMenu::click(const Area& area, bool answer) {
  // A press chooses nothing by itself: the very next token must release the same button.
  // Whatever comes instead is dropped, so sliding off a button before letting go cancels.
  if (!left_button(page::next_token(), area, EventType::ButtonRelease)) return;
  selection = answer;
  state = SELECT;
  display();
  // The frame with the chosen button stays up long enough to be seen before the page goes.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

}  // namespace vexilo
