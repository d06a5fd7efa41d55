/*
 * Builds an InfoBox before main and exits with 1 when its control_banner hint renders empty.
 */
#include "pages/info_box.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::InfoBox page("Note", "Saved.");
const std::string hint = draw(page, vexilo::InfoBox::control_banner);
}  // namespace

int main() { return finish(hint); }
