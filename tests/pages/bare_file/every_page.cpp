// Shows every page class once, its input at its end, and prints a line naming the caller and
// what each page left: show()'s answer and the class's hint line at 60 columns. The other
// file of the program calls this from one of its statics, and main calls it too, so a test can
// compare the lines. Nothing here is a static of its own: whatever this file's statics would
// hold could be gone, or not there yet, when the other file calls in.
#include <cstdio>
#include <string>
#include <vector>

#include "pages/binary_menu.hpp"
#include "pages/fancy_menu.hpp"
#include "pages/info_box.hpp"
#include "pages/info_page.hpp"
#include "pages/input_box.hpp"
#include "pages/input_page.hpp"
#include "pages/menu.hpp"
#include "pages/spreadsheet.hpp"
#include "pages/text_editor.hpp"
#include "pages/toggle_menu.hpp"

int show_every_page(const char* caller);

namespace {

using vexilo::string;
using vexilo::strings;

// One page's part of the line: its name, what show() answered, its class's hint line.
std::string shown(const char* name, const std::string& answer, vexilo::Text& hint) {
  return std::string(" | ") + name + " " + answer + " " + hint.width(60).height(1).render();
}

template <class Page>
std::string answer(Page& page) {
  return std::to_string(static_cast<int>(page.show()));
}

template <class Page>
std::string no_answer(Page& page) {
  page.show();
  return "-";
}

std::string every_page() {
  std::string line;
  vexilo::BinaryMenu binary(string("Quit?"), string("Unsaved work is lost"), string("Yes"),
                            string("No"));
  line += shown("BinaryMenu", answer(binary), vexilo::BinaryMenu::control_strip);
  vexilo::FancyMenu fancy(string("Fruit"), {{string("apple"), string("red")}}, 1);
  line += shown("FancyMenu", answer(fancy), vexilo::FancyMenu::control_banner);
  vexilo::InfoBox box(string("Note"), string("Saved."));
  line += shown("InfoBox", no_answer(box), vexilo::InfoBox::control_banner);
  vexilo::InfoPage info(string("About"), string("A long text"));
  line += shown("InfoPage", no_answer(info), vexilo::InfoPage::control_strip);
  vexilo::InputBox input(string("Name"), string(""), string("Type here"));
  line += shown("InputBox", no_answer(input), vexilo::InputBox::control_strip);
  vexilo::InputPage form(string("Sign up"), strings{"Name"}, strings{""}, 1);
  line += shown("InputPage", no_answer(form), vexilo::InputPage::control_strip);
  vexilo::Menu menu(string("Fruit"), strings{"apple", "pear"}, 1);
  line += shown("Menu", answer(menu), vexilo::Menu::control_banner);
  vexilo::Spreadsheet sheet(string("Stock"), strings{"Item"}, {strings{"apple"}});
  line += shown("Spreadsheet", no_answer(sheet), vexilo::Spreadsheet::control_strip);
  vexilo::TextEditor editor(string("Notes"), string("first line"));
  line += shown("TextEditor", no_answer(editor), vexilo::TextEditor::control_strip);
  vexilo::ToggleMenu toggle(string("Fruit"), strings{"apple"}, 1);
  line += shown("ToggleMenu", no_answer(toggle), vexilo::ToggleMenu::control_banner);
  return line;
}

}  // namespace

int show_every_page(const char* caller) {
  const std::string line = every_page();
  std::printf("\nreport %s%s\n", caller, line.c_str());
  std::fflush(stdout);
  return 0;
}

int main() { return show_every_page("main"); }
