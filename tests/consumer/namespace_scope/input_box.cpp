/*
 * Builds an InputBox before main and exits with 1 when its control_strip hint renders empty.
 */
#include "pages/input_box.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::InputBox page("Name", "", "Type here");
const std::string hint = draw(page, vexilo::InputBox::control_strip);
}  // namespace

int main() { return finish(hint); }
