// vexilo from C++: a menu of fruit, then a yes/no question about the choice, then a styled
// line printed at the cursor like any widget.

#include <cstdio>
#include <string>

#include "core/color.hpp"
#include "core/strings.hpp"
#include "core/style.hpp"
#include "core/tty/terminal.hpp"
#include "pages/binary_menu.hpp"
#include "pages/menu.hpp"
#include "widgets/text.hpp"

int main() {
  using namespace vexilo;
  const strings fruit{"apple", "banana", "cherry", "damson", "elderberry"};
  Menu menu("Pick a fruit", fruit, 1);
  const int32_t choice = menu.show();
  if (choice < 0) return 0;

  const std::string picked = *fruit.at(static_cast<size_t>(choice));
  BinaryMenu confirm("Your choice", "Take the " + picked + "?", "Take it", "Leave it");
  const bool taken = confirm.show();

  // Widgets render to strings: print them wherever the cursor stands.
  Text line(taken ? "You took the " + picked + "." : "You left the " + picked + ".",
            Style(Colors::Green, std::nullopt, {SGR::Bold}), 40, 1);
  std::printf("%s\n", line.render().c_str());
  return 0;
}
