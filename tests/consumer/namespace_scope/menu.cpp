/*
 * Builds a Menu before main and exits with 1 when its control_banner hint renders empty.
 */
#include "pages/menu.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::Menu page("Fruit", vexilo::strings{"apple", "pear"}, 1);
const std::string hint = draw(page, vexilo::Menu::control_banner);
}  // namespace

int main() { return finish(hint); }
