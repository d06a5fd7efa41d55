// Draws a box with a text inside and builds a menu without showing it: enough to need all
// three archives and their start-up order, and to run without a terminal.
#include <iostream>

#include "core/border.hpp"
#include "core/string.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "pages/menu.hpp"
#include "widgets/box.hpp"
#include "widgets/text.hpp"

int main() {
  vexilo::Box box(12, 3, vexilo::Borders::rounded, vexilo::Styles::none);
  vexilo::Text text(vexilo::string("consumer"), vexilo::Styles::none, 10, 1);
  vexilo::Menu menu(vexilo::string("Fruit"), vexilo::strings{"apple", "pear"}, 1);
  std::cout << box.render() << "\n" << text.render() << "\n";
  std::cout << "menu status " << static_cast<int>(menu.status()) << "\n";
  return menu.cursor() == 0 ? 0 : 1;
}
