/*
 * Builds a Spreadsheet from a string list and a list of rows before main, and exits with 1 when
 * its control_strip hint renders empty.
 */
#include "pages/spreadsheet.hpp"

#include "namespace_scope.hpp"

namespace {
vexilo::Spreadsheet page("Stock", vexilo::strings{"Item", "Count"},
                         {vexilo::strings{"apple", "3"}});
const std::string hint = draw(page, vexilo::Spreadsheet::control_strip);
}  // namespace

int main() { return finish(hint); }
