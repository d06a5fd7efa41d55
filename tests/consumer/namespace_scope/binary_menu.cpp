/*
 * Builds a BinaryMenu before main and exits with 1 when its control_strip hint renders empty.
 */
#include "pages/binary_menu.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::BinaryMenu page("Quit?", "Unsaved work is lost", "Yes", "No");
const std::string hint = draw(page, vexilo::BinaryMenu::control_strip);
}  // namespace

int main() { return finish(hint); }
