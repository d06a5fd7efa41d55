/*
 * Builds an InputPage from two string lists before main and exits with 1 when its control_strip
 * hint renders empty.
 */
#include "pages/input_page.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::InputPage page("Sign up", vexilo::strings{"Name", "City"}, vexilo::strings{"", ""}, 1);
const std::string hint = draw(page, vexilo::InputPage::control_strip);
}  // namespace

int main() { return finish(hint); }
