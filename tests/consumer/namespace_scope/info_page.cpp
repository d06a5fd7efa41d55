/*
 * Builds an InfoPage before main and exits with 1 when its control_strip hint renders empty.
 */
#include "pages/info_page.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::InfoPage page("About", "A long text");
const std::string hint = draw(page, vexilo::InfoPage::control_strip);
}  // namespace

int main() { return finish(hint); }
