/*
 * Builds a FancyMenu before main and exits with 1 when its control_banner hint renders empty.
 */
#include "pages/fancy_menu.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::FancyMenu page("Fruit", {{"apple", "red"}, {"pear", "green"}}, 1);
const std::string hint = draw(page, vexilo::FancyMenu::control_banner);
}  // namespace

int main() { return finish(hint); }
