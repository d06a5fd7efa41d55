/*
 * Builds a ToggleMenu before main and exits with 1 when its control_banner hint renders empty.
 */
#include "pages/toggle_menu.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::ToggleMenu page("Fruit", vexilo::strings{"apple", "pear"}, 1);
const std::string hint = draw(page, vexilo::ToggleMenu::control_banner);
}  // namespace

int main() { return finish(hint); }
